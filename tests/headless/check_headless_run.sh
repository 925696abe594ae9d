#!/usr/bin/env bash
# The headless run saves the window after a draw and ends with status 0; when a step
# fails, one line names it and the status is 1. With the test font the window has the
# layout's own size, and the saved pixels are checked where it puts the picture box.
set -euo pipefail
run=$1
pestrol=$2
check_shot=$3
fonts_5x13=$4
# The emulator a cross build's programs run under, none for a native build.
read -ra emulator <<<"${PESTROL_EMULATOR:-}"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

FONTCONFIG_FILE=$fonts_5x13 "${emulator[@]}" "$run" "$pestrol" "$out/shot.png" >/dev/null
"${emulator[@]}" "$check_shot" "$out/shot.png"

status=0
"${emulator[@]}" "$run" /bin/true "$out/none.png" >/dev/null 2>"$out/said" || status=$?
said=$(grep '^pestrol-headless-run:' "$out/said" || true)
[[ $status == 1 ]] || { echo "a program that shows no window gave status $status"; exit 1; }
[[ $said == "pestrol-headless-run: failed at starting Pestrol: it ended with status 0 before it showed a window" ]] \
    || { printf 'the failure was reported as:\n%s\n' "$said"; exit 1; }
[[ ! -e $out/none.png ]] || { echo "a screenshot was saved from a failed run"; exit 1; }
echo "the headless run reports success and failure as they are"
