#!/usr/bin/env bash
# Installs the Debian packages Pestrol needs to build, run and be tested, where missing.
# Further package names, for other tasks, may follow as arguments.
# PESTROL_FOREIGN_ARCHITECTURES names the system's further architectures whose legs of the
# suite it sets up too (scripts/lib/debian_root.sh makes roots with them): i386, Wine's
# 32-bit half; arm64, the libraries in their arm64 form, the cross compilers, and the
# user-mode emulator that runs the arm64 build's programs.
set -euo pipefail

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

packages=("${tools[@]}" "${libraries[@]}" "${windows[@]}")
for architecture in ${PESTROL_FOREIGN_ARCHITECTURES:-}; do
    case $architecture in
        i386) packages+=(wine32:i386) ;;
        arm64) packages+=("${libraries[@]/%/:arm64}" crossbuild-essential-arm64 qemu-user-static) ;;
        *) echo "no leg of the suite runs on $architecture" >&2; exit 1 ;;
    esac
done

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
