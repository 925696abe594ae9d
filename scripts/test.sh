#!/usr/bin/env bash
# Sets up, builds and runs every test: once as built, once under AddressSanitizer and
# UndefinedBehaviorSanitizer. The window tests start X servers of their own. The Windows
# build's tests run once, with the plain build's: MinGW has no sanitizers.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${PESTROL_JOBS:-$(nproc)}
"$root/scripts/install-deps.sh"

"$root/scripts/build.sh" "$root/build" -DPESTROL_WINDOWS_BUILD="$root/build-windows"
PESTROL_NATIVE_BUILD=$root/build "$root/scripts/build-windows.sh" -DPESTROL_WINE_PREFIXES="$root/build/wine"
ctest --test-dir "$root/build" --no-tests=error --output-on-failure --parallel "$jobs"
ctest --test-dir "$root/build-windows" --no-tests=error --output-on-failure --parallel "$jobs"

"$root/scripts/build.sh" "$root/build-sanitize" -DPESTROL_SANITIZE=ON
# Qt 6.8 asks the desktop portal for its settings as it starts, and leaks the pending
# call's watcher when no portal has answered by the time the program ends; no portal runs
# here, and the question is not asked.
QT_NO_XDG_DESKTOP_PORTAL=1 ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
LSAN_OPTIONS=suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$root/build-sanitize" --no-tests=error --output-on-failure --parallel "$jobs"
