#!/usr/bin/env bash
# Usage: run_under_wine.sh PREFIXES PROGRAM.EXE [ARGUMENT]...
# Runs a Windows program of the cross build under Wine, in the suite's prefix (made once
# when missing, and found able to run the program's architecture), with no display, and
# passes its exit status on.
set -euo pipefail
prefixes=$1
shift
bash "$(dirname "$0")/../e2e/make_wine_prefixes.sh" "$prefixes" "$1"
unset DISPLAY WAYLAND_DISPLAY
WINEPREFIX=$prefixes/prefix-96 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d" exec wine "$@"
