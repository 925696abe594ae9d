#!/usr/bin/env bash
# Cross-builds Pestrol.exe for Windows, with its installer and archive: build-windows/ for
# x86-64 and build-windows-i686/ for 32-bit x86 (PESTROL_WINDOWS_ARCHES, "x86_64 i686" by
# default, names the ones to build). The icons' PNGs come from a native build (build/, made
# here when missing). Further arguments go to CMake. PESTROL_WERROR=ON makes every warning
# an error; PESTROL_JOBS is how many compilers run at once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

native=${PESTROL_NATIVE_BUILD:-$root/build}
[[ -f $native/CMakeCache.txt ]] || "$root/scripts/build.sh" "$native"
cmake --build "$native" --target pestrol_icons >/dev/null

# The version is taken when a build is configured: both architectures take it at one
# moment, SOURCE_DATE_EPOCH's when it is set, so that they are one version.
moment=${SOURCE_DATE_EPOCH:-$(date +%s)}
versions=()
for arch in ${PESTROL_WINDOWS_ARCHES:-x86_64 i686}; do
    build_dir=$root/build-windows
    [[ $arch == x86_64 ]] || build_dir=$root/build-windows-$arch
    SOURCE_DATE_EPOCH=$moment cmake -S "$root" -B "$build_dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$arch-w64-mingw32.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DPESTROL_ICON_PNG_DIR="$native/resources/icons" \
        -DCMAKE_COMPILE_WARNING_AS_ERROR="${PESTROL_WERROR:-OFF}" "$@" >/dev/null
    cmake --build "$build_dir" --parallel "${PESTROL_JOBS:-$(nproc)}"
    versions+=("$(strings --encoding=l "$build_dir/Pestrol.exe" | grep -x 'Pestrol 1\.0\.[0-9]*\.[0-9]*')")
done
[[ $(printf '%s\n' "${versions[@]}" | sort -u | wc -l) == 1 ]] || { echo "the architectures' versions differ: ${versions[*]}" >&2; exit 1; }
