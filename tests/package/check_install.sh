#!/usr/bin/env bash
# cmake --install to a fresh prefix lays down exactly the program, its desktop entry and
# its two icon images, and the desktop entry is valid.
set -euo pipefail
build_dir=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
expected="bin/Pestrol
share/applications/pestrol.desktop
share/icons/hicolor/16x16/apps/pestrol.png
share/icons/hicolor/32x32/apps/pestrol.png"
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
if [[ $installed != "$expected" ]]; then
    printf 'installed:\n%s\nexpected:\n%s\n' "$installed" "$expected"
    exit 1
fi
[[ -x $prefix/bin/Pestrol ]] || { echo "bin/Pestrol is not executable"; exit 1; }
desktop-file-validate "$prefix/share/applications/pestrol.desktop"
grep -qx 'Icon=pestrol' "$prefix/share/applications/pestrol.desktop"
grep -qx 'Exec=Pestrol' "$prefix/share/applications/pestrol.desktop"
echo "install layout as expected"
