#!/usr/bin/env bash
# Cross-builds Pestrol.exe for Windows: build-windows/Pestrol.exe for x86-64, and
# build-windows-i686/Pestrol.exe for 32-bit x86, which is built but not run here. The
# icons' PNGs come from a native build (build/, made here when missing). Further
# arguments go to CMake. PESTROL_WERROR=ON makes every warning an error.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

native=${PESTROL_NATIVE_BUILD:-$root/build}
[[ -f $native/CMakeCache.txt ]] || "$root/scripts/build.sh" "$native"
cmake --build "$native" --target pestrol_icons >/dev/null

for arch in x86_64 i686; do
    build_dir=$root/build-windows
    [[ $arch == x86_64 ]] || build_dir=$root/build-windows-$arch
    # Running the 32-bit program under Wine would take the 32-bit Wine and i386 system
    # libraries: it is built without its tests.
    testing=ON
    [[ $arch == x86_64 ]] || testing=OFF
    cmake -S "$root" -B "$build_dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$arch-w64-mingw32.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$testing -DPESTROL_ICON_PNG_DIR="$native/resources/icons" \
        -DCMAKE_COMPILE_WARNING_AS_ERROR="${PESTROL_WERROR:-OFF}" "$@" >/dev/null
    cmake --build "$build_dir" --parallel "$(nproc)"
done
