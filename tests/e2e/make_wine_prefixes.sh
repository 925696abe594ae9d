#!/usr/bin/env bash
# Usage: make_wine_prefixes.sh FOLDER
# Makes the Wine prefixes the tests under Wine run in, once: FOLDER/prefix-96 with Wine's
# own settings, and beside it prefix-120, -144, -168 and -192, the same at that dpi (Wine's
# LogPixels), sharing its files through hard links but with registries of their own.
# Neither Mono nor Gecko is installed: the program needs neither.
set -euo pipefail
folder=$1
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$folder"
# Tests that start at once wait for the one that makes them.
exec 9>"$folder/.lock"
flock 9

base=$folder/prefix-96
if [[ ! -f $base/system.reg ]]; then
    rm -rf "$base.new"
    WINEPREFIX=$base.new wineboot --init
    WINEPREFIX=$base.new wineserver --wait
    mv "$base.new" "$base"
fi

for dpi in 120 144 168 192; do
    prefix=$folder/prefix-$dpi
    [[ ! -f $prefix/system.reg ]] || continue
    rm -rf "$prefix.new"
    cp -al "$base" "$prefix.new"
    for registry in "$prefix.new"/*.reg; do
        cp --remove-destination "$base/${registry##*/}" "$registry"
    done
    WINEPREFIX=$prefix.new wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
    WINEPREFIX=$prefix.new wineserver --wait
    mv "$prefix.new" "$prefix"
done
