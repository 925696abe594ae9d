#!/usr/bin/env bash
# Usage: check_imports.sh OBJDUMP PESTROL.EXE
# The executable is of the windows subsystem and imports only DLLs that every Windows has:
# everything else, the C++ runtime among it, is linked in.
set -euo pipefail
objdump=$1 exe=$2
headers=$("$objdump" -p "$exe")
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || { echo "not of the windows subsystem"; exit 1; }
every_windows='^(kernel32|user32|gdi32|msimg32|winmm|ole32|msvcrt)\.dll$'
status=0
while read -r dll; do
    [[ ${dll,,} =~ $every_windows ]] || { echo "imports $dll, which not every Windows has"; status=1; }
done <<<"$(sed -n 's/^\s*DLL Name: //p' <<<"$headers")"
grep -qi 'DLL Name: user32.dll' <<<"$headers" || { echo "no import table read"; status=1; }
exit $status
