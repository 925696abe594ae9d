#!/usr/bin/env bash
# Builds Pestrol and its baselines optimised, and prints the two tables of bench/README.md.
# Usage: bench/run.sh [REPEATS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" time valgrind dbus-daemon dbus-bin at-spi2-core
"$root/scripts/build.sh" "$root/build-bench" -DCMAKE_BUILD_TYPE=Release -DPESTROL_BUILD_BENCH=ON -DBUILD_TESTING=OFF
"$root/build-bench/bench/pestrol-bench" "${1:-10}"
