#!/usr/bin/env bash
# Installs the Debian packages Pestrol needs to build, run and be tested, where missing.
# Further package names, for other tasks, may follow as arguments. With
# PESTROL_TARGET_ARCH (arm64, say), it installs what a cross build for that architecture
# needs instead: its libraries in that architecture's form, with the cross compilers and
# the user-mode emulator that runs the build's programs, and no Windows build. That
# architecture must already be one of the system's (dpkg --add-architecture).
set -euo pipefail
target=${PESTROL_TARGET_ARCH:-}

tools=(
    "$@"
    g++ cmake pkg-config wayland-protocols
    fonts-dejavu-core
    xvfb xauth
    sway grim util-linux
    desktop-file-utils dpkg-dev file lintian appstream man-db python3-debian
    dbus at-spi2-core libglib2.0-bin x11-utils python3 python3-gi gir1.2-atspi-2.0
)
libraries=(qt6-base-dev qt6-wayland libxcb-render0-dev libx11-dev libxtst-dev libxcb-res0-dev libwayland-dev)
# Debian 12's Qt 6.4 hands out the Wayland display only through a private header; Qt 6.5
# and later have a public interface for it.
. /etc/os-release
[[ ${VERSION_CODENAME:-} != bookworm ]] || libraries+=(qt6-base-private-dev)
windows=(
    # The Windows build and its tests: the cross compilers in the posix thread model, the
    # icon's maker, the unit tests' harness, Wine to run them and a window manager for it.
    g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix icoutils doctest-dev wine wine64 openbox
    # The Windows installer and archive: wixl makes the MSI, msitools reads it back, zip and
    # unzip make and read the archive.
    wixl msitools zip unzip
)

if [[ -n $target ]]; then
    packages=("${tools[@]}" "${libraries[@]/%/:$target}" "crossbuild-essential-$target" qemu-user-static)
else
    packages=("${tools[@]}" "${libraries[@]}" "${windows[@]}")
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
# sudo clears the environment, so the variable is given as part of the command.
as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
