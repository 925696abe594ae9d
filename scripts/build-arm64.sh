#!/usr/bin/env bash
# Cross-builds Pestrol for arm64 Linux into build-arm64/: the program build-arm64/src/Pestrol,
# where the native build puts it, and the Debian package build-arm64/pestrol_VERSION_arm64.deb.
# It builds with Debian's cross toolchain and the arm64 Qt: where this system has no arm64
# libraries, in a root of this release that scripts/lib/debian_root.sh makes, which has
# arm64 as a second architecture and sees this tree as its own, so that this system's own
# architectures and libraries stay as they are (as root, or through sudo). The build's
# programs that the build runs, the icon's maker among them, run under the user-mode
# emulator that cmake/aarch64-linux-gnu.cmake names. Further arguments go to CMake.
# PESTROL_WERROR=ON makes every warning an error.
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
build() {
    cmake -S "$tree" -B "$tree/build-arm64" -DCMAKE_TOOLCHAIN_FILE="$tree/cmake/aarch64-linux-gnu.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DPESTROL_BUILD_HEADLESS_RUN=OFF \
        -DCMAKE_COMPILE_WARNING_AS_ERROR="${PESTROL_WERROR:-OFF}" "$@" >/dev/null
    cmake --build "$tree/build-arm64" --parallel "${PESTROL_JOBS:-$(nproc)}"
    (cd "$tree/build-arm64" && cpack -B . >/dev/null)
    ls "$tree"/build-arm64/pestrol_*_arm64.deb
}

if dpkg-query -W -f='${Status}' qt6-base-dev:arm64 2>/dev/null | grep -q 'install ok installed'; then
    build "$@"
    exit
fi
if ((EUID != 0)); then
    exec sudo --preserve-env=PESTROL_ROOT_CACHE,PESTROL_WERROR,PESTROL_JOBS,SOURCE_DATE_EPOCH "$0" "$@"
fi
"$tree/scripts/install-deps.sh" mmdebstrap
. "$tree/scripts/lib/debian_root.sh"
root=$(debian_root "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" "$tree" arm64)
debian_root_run --tree "$tree" "$root" PESTROL_WERROR="${PESTROL_WERROR:-}" PESTROL_JOBS="${PESTROL_JOBS:-}" \
    ${SOURCE_DATE_EPOCH:+SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH} /work/pestrol/scripts/build-arm64.sh "$@"
# The build is the tree's owner's, as one made without the root would be.
chown -R --reference="$tree" "$tree/build-arm64"
