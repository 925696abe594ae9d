#!/usr/bin/env bash
# Usage: check_resources.sh PESTROL.EXE ICON VERSION
# The executable's icon is the one made from the XPM sources, in its two images of 16
# colours; its manifest asks for Common Controls 6 and per-monitor DPI awareness; the
# version is in it, and no version resource.
set -euo pipefail
exe=$1 icon=$2 version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "$1"; status=1; }

# Each image as a PNG, from the resource and from the icon the build made.
mkdir "$work/resource" "$work/made"
wrestool --extract --type=group_icon --name=1 --output="$work/resource/pestrol.ico" "$exe"
cp "$icon" "$work/made/pestrol.ico"
for images in "$work/resource" "$work/made"; do
    icotool --extract --output="$images" "$images/pestrol.ico"
    rm "$images/pestrol.ico"
done
diff -r "$work/resource" "$work/made" >/dev/null || fail "the icon resource is not the icon made from the XPM sources"
listed=$(icotool --list "$icon")
for size in 32 16; do
    grep -q -- "--width=$size --height=$size --bit-depth=4 --palette-size=16" <<<"$listed" ||
        fail "no $size x $size image in 16 colours: $listed"
done
(($(wc -l <<<"$listed") == 2)) || fail "images other than the two: $listed"

manifest=$(wrestool --extract --raw --type=24 --name=1 "$exe")
grep -q 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' <<<"$manifest" || fail "the manifest asks for no Common Controls 6"
grep -q '<dpiAwareness[^>]*>PerMonitorV2' <<<"$manifest" || fail "the manifest makes the program no per-monitor DPI aware one"

wrestool --list "$exe" | grep -q -- '--type=16' && fail "there is a version resource"
strings --encoding=l "$exe" | grep -qx "Pestrol $version" || fail "the version $version is not in the executable"
exit $status
