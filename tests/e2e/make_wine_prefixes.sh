#!/usr/bin/env bash
# Usage: make_wine_prefixes.sh FOLDER [PROGRAM.EXE]
# Makes the Wine prefixes the tests under Wine run in, once: FOLDER/prefix-96 with Wine's
# own settings, and beside it prefix-120, -144, -168 and -192, the same at that dpi (Wine's
# LogPixels), sharing its files through hard links but with registries of their own.
# Neither Mono nor Gecko is installed: the program needs neither. The prefixes are 64-bit
# ones, which run 32-bit programs too where Wine has its 32-bit half (Debian's wine32, of
# the i386 architecture). Given a program of 32-bit x86, it fails, saying so, where this
# Wine cannot run one: such a Wine would start it, show nothing, and end with status 0.
set -euo pipefail
folder=$1 program=${2:-}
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

# A 32-bit program of the prefix, the command processor, run to end with a status of its
# own choosing, which a Wine without its 32-bit half cannot give.
if [[ -n $program && $(file -b "$program") == "PE32 executable"* && ! -f $folder/.runs-32-bit ]]; then
    status=0
    WINEPREFIX=$base wine 'C:\windows\syswow64\cmd.exe' /c exit 7 >/dev/null 2>&1 || status=$?
    WINEPREFIX=$base wineserver --wait
    ((status == 7)) || { echo "this Wine cannot run a 32-bit program: it needs wine32 (Debian's wine32:i386, with i386 as a second architecture)"; exit 1; }
    touch "$folder/.runs-32-bit"
fi
