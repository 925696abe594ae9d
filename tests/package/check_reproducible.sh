#!/usr/bin/env bash
# Two builds of the same sources with the same SOURCE_DATE_EPOCH, in two different folders,
# give the same program and the same package, byte for byte. Both are packagers' builds,
# without the tests, which need neither XTest nor Xvfb; a cross build's with its toolchain
# file, when one is given.
set -euo pipefail
source_dir=$1
toolchain=()
[[ -z ${2:-} ]] || toolchain=(-DCMAKE_TOOLCHAIN_FILE="$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }
export SOURCE_DATE_EPOCH=1700000000

for copy in first second-copy; do
    mkdir -p "$work/$copy/source"
    tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$work/$copy/source" -xf -
    cmake -S "$work/$copy/source" -B "$work/$copy/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF "${toolchain[@]}" >/dev/null
    ! grep -q '^X11_Xtst_LIB:' "$work/$copy/build/CMakeCache.txt" || fail "a build without tests looks for XTest"
    cmake --build "$work/$copy/build" --parallel "$(nproc)" >/dev/null
    (cd "$work/$copy/build" && cpack -B "$work/$copy/package" >/dev/null)
done

cmp "$work/first/build/src/Pestrol" "$work/second-copy/build/src/Pestrol" || fail "the two programs differ"
first_deb=$(ls "$work"/first/package/*.deb)
second_deb=$(ls "$work"/second-copy/package/*.deb)
cmp "$first_deb" "$second_deb" || fail "the two packages differ"
echo "two builds in two folders gave the same program and package"
