#!/usr/bin/env bash
# Usage: check_reproducible.sh SOURCE_DIR ICON_PNG_DIR OBJDUMP PROCESSOR ARCH
# Two cross builds for PROCESSOR (x86_64 or i686; ARCH, x64 or x86, in the packages' names)
# of the same sources with the same SOURCE_DATE_EPOCH, in two different folders, give the
# same Pestrol.exe, stamped with that moment, the same debugging information beside it and
# the same archive, byte for byte. Their installers differ only where wixl 0.101 (Debian
# 12's) writes what the source cannot set: the package code and the times it was made and
# saved, in the summary information (its stream, named with a leading \005). Every other
# table and stream is equal.
set -euo pipefail
source_dir=$1 icon_png_dir=$2 objdump=$3 processor=$4 arch=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*"; exit 1; }
# Set only when the builds are configured: the build takes every moment it stamps from then.
epoch=1700000000

for copy in first second-copy; do
    mkdir -p "$work/$copy/source"
    tar -C "$source_dir" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$work/$copy/source" -xf -
    SOURCE_DATE_EPOCH=$epoch cmake -S "$work/$copy/source" -B "$work/$copy/build" -DCMAKE_TOOLCHAIN_FILE="$work/$copy/source/cmake/$processor-w64-mingw32.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DPESTROL_ICON_PNG_DIR="$icon_png_dir" >/dev/null
    cmake --build "$work/$copy/build" --parallel "${PESTROL_JOBS:-$(nproc)}" >/dev/null 2>"$work/$copy/build.log" || { cat "$work/$copy/build.log"; exit 1; }
done
first=$work/first/build second=$work/second-copy/build

cmp "$first/Pestrol.exe" "$second/Pestrol.exe" || fail "the two programs differ"
cmp "$first/Pestrol.exe.debug" "$second/Pestrol.exe.debug" || fail "the two programs' debugging information differs"
stamp=$(TZ=UTC "$objdump" -p "$first/Pestrol.exe" | sed -n 's/^Time\/Date\s*//p')
[[ $(date -u -d "$stamp" +%s) == "$epoch" ]] || fail "the program's header is stamped $stamp"
zips=("$first"/pestrol-*-$arch.zip "$second"/pestrol-*-$arch.zip)
((${#zips[@]} == 2)) || fail "not one archive in each build: ${zips[*]}"
cmp "${zips[@]}" || fail "the two archives differ"

msis=("$first"/pestrol-*-$arch.msi "$second"/pestrol-*-$arch.msi)
((${#msis[@]} == 2)) || fail "not one installer in each build: ${msis[*]}"
for i in 0 1; do
    # msidump writes the tables' binary data into the folder it runs in.
    mkdir "$work/dump-$i"
    (cd "$work/dump-$i" && msidump --tables --streams --directory . "${msis[i]}" >/dev/null)
done
diff -r --exclude='*SummaryInformation' --exclude=_SummaryInformation.idt "$work/dump-0" "$work/dump-1" ||
    fail "the installers' tables or streams differ"
# The summary information's properties, by id, that differ: 9 is the package code, which
# differs always, 12 and 13 the times it was created and last saved, to the second.
differing=$({ diff <(sort "$work/dump-0/_SummaryInformation.idt") <(sort "$work/dump-1/_SummaryInformation.idt") || true; } |
    sed -n 's/^[<>] \([0-9]*\)\t.*/\1/p' | sort -un | paste -sd' ')
[[ $differing =~ ^9( 12 13)?$ ]] || fail "the installers' summary information differs in the properties $differing, not in 9, 12 and 13 alone"
echo "two builds in two folders gave the same program and archive, and installers that differ in their package code and times alone"
