#!/usr/bin/env bash
# Cross-builds Pestrol for arm64 Linux into build-arm64/: the program build-arm64/src/Pestrol,
# where the native build puts it, and the Debian package build-arm64/pestrol_VERSION_arm64.deb.
# It builds with Debian's cross toolchain and the arm64 Qt in a root of this machine's
# Debian release that has arm64 as a second architecture (scripts/lib/debian_root.sh), so
# that the host's own architectures and libraries stay as they are; the root sees this
# tree as its own. The build's programs that the build runs, the icon's maker among them,
# run under the user-mode emulator that cmake/aarch64-linux-gnu.cmake names. Further
# arguments go to CMake. PESTROL_WERROR=ON makes every warning an error. Needs root, and
# asks sudo for it when not run as root.
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
if ((EUID != 0)); then
    exec sudo --preserve-env=PESTROL_ROOT_CACHE,PESTROL_WERROR,SOURCE_DATE_EPOCH "$0" "$@"
fi
"$tree/scripts/install-deps.sh" mmdebstrap
. "$tree/scripts/lib/debian_root.sh"

release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
root=$(debian_root "$release-arm64" "$release" "$tree" "$0" arm64)
debian_root_run --tree "$tree" "$root" ${SOURCE_DATE_EPOCH:+SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH} \
    bash -euo pipefail -c '
    cd /work/pestrol
    cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
        -DCMAKE_COMPILE_WARNING_AS_ERROR="$1" "${@:2}" >/dev/null
    cmake --build build-arm64 --parallel "$(nproc)"
    (cd build-arm64 && cpack -B . >/dev/null)
    ls build-arm64/*.deb
' build-arm64 "${PESTROL_WERROR:-OFF}" "$@"
# The build is the tree's owner's, as a build made without the root would be.
chown -R --reference="$tree" "$tree/build-arm64"
