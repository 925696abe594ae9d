#!/usr/bin/env bash
# Builds Pestrol and its baselines optimised, for Linux and, cross-built, for Windows, and
# prints the three tables of bench/README.md.
# Usage: bench/run.sh [REPEATS [TABLE...]], a TABLE being x11, wayland or wine (all three
# when none is named).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" time valgrind dbus-daemon dbus-bin at-spi2-core
"$root/scripts/build.sh" "$root/build-bench" -DCMAKE_BUILD_TYPE=Release -DPESTROL_BUILD_BENCH=ON -DBUILD_TESTING=OFF \
    -DPESTROL_WINDOWS_BUILD="$root/build-windows"
# Pestrol.exe as the tests and the installer take it, and the Windows table's floor beside it.
PESTROL_NATIVE_BUILD=$root/build-bench "$root/scripts/build-windows.sh" -DPESTROL_BUILD_BENCH=ON
# The Wine prefixes, made once as the tests under Wine make theirs.
bash "$root/tests/e2e/make_wine_prefixes.sh" "$root/build-bench/wine"
"$root/build-bench/bench/pestrol-bench" "${1:-10}" "${@:2}"
