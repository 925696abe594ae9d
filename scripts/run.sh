#!/usr/bin/env bash
# Sets up, builds and starts Pestrol. Where there is no display, it runs Pestrol on a
# virtual one instead, clicks "kresli2" and saves a screenshot of the result.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"

if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
    exec "$root/build/src/Pestrol"
fi
echo "No display here: running Pestrol on a virtual X server."
"$root/build/tools/headless_run/pestrol-headless-run" "$root/build/src/Pestrol" "$root/build/pestrol-after-kresli2.png"
