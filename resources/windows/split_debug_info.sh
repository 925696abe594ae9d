#!/usr/bin/env bash
# Usage: split_debug_info.sh OBJCOPY PROGRAM.EXE LINK-COMMAND...
# Links PROGRAM.EXE with the link command, then moves its debugging information and symbol
# table into PROGRAM.EXE.debug beside it, which the program names in its debug link for a
# debugger to find: what ships is the stripped program.
set -euo pipefail
objcopy=$1 program=$2
shift 2
"$@"
rm -f "$program.debug"
"$objcopy" --only-keep-debug "$program" "$program.debug"
# The debug link names the file without its folder, and a debugger looks for it beside the program.
(cd "$(dirname "$program")" && "$objcopy" --strip-all --add-gnu-debuglink="${program##*/}.debug" "${program##*/}")
