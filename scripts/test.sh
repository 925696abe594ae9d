#!/usr/bin/env bash
# Sets up, builds and runs every test, in legs: linux, the Linux build's tests, once as
# built and once under AddressSanitizer and UndefinedBehaviorSanitizer; windows-x86_64 and
# windows-i686, each Windows build's own tests and the tests that run its programs under
# Wine, once: MinGW has no sanitizers. PESTROL_LEGS names the legs to run; by default the
# release's (scripts/lib/legs.sh). The window tests start X servers of their own.
#
# The 32-bit leg needs Wine's 32-bit half (Debian's wine32:i386). Where this system has
# none, the leg runs in a root of this release that has it, made by
# scripts/lib/suite_in_root.sh (as root, or through sudo): this system's own architectures
# and libraries stay as they are. Its tests run in build-i686/, a build of the Linux side
# whose tests under Wine run build-windows-i686/'s programs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${PESTROL_JOBS:-$(nproc)}
. /etc/os-release
. "$root/scripts/lib/legs.sh"
legs=" ${PESTROL_LEGS:-$(default_legs "${VERSION_CODENAME:-}")} "
has() { [[ $legs == *" $1 "* ]]; }
"$root/scripts/install-deps.sh"

i686_in_a_root=no
if has windows-i686 && ! dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q 'install ok installed'; then
    i686_in_a_root=yes
    legs=${legs/ windows-i686 / }
fi
arches=()
has windows-x86_64 && arches+=(x86_64)
has windows-i686 && arches+=(i686)

# build/ is the Linux build, whose tests under Wine run build-windows/'s programs.
native=
if has linux || has windows-x86_64; then
    windows_build=
    has windows-x86_64 && windows_build=$root/build-windows
    "$root/scripts/build.sh" "$root/build" -DPESTROL_WINDOWS_BUILD="$windows_build"
    native=$root/build
fi
if has windows-i686; then
    PESTROL_BUILD_TARGETS="pestrol_icons wine_tests" "$root/scripts/build.sh" "$root/build-i686" \
        -DPESTROL_WINDOWS_BUILD="$root/build-windows-i686"
    native=${native:-$root/build-i686}
fi
if ((${#arches[@]})); then
    PESTROL_WINDOWS_ARCHES="${arches[*]}" PESTROL_NATIVE_BUILD=$native "$root/scripts/build-windows.sh" \
        -DPESTROL_WINE_PREFIXES="$native/wine"
fi

if has linux; then
    ctest --test-dir "$root/build" --no-tests=error --output-on-failure --parallel "$jobs"
elif has windows-x86_64; then
    ctest --test-dir "$root/build" --no-tests=error --output-on-failure --parallel "$jobs" --label-regex '^wine$'
fi
if has windows-x86_64; then
    ctest --test-dir "$root/build-windows" --no-tests=error --output-on-failure --parallel "$jobs"
fi
if has windows-i686; then
    ctest --test-dir "$root/build-i686" --no-tests=error --output-on-failure --parallel "$jobs" --label-regex '^wine$'
    ctest --test-dir "$root/build-windows-i686" --no-tests=error --output-on-failure --parallel "$jobs"
fi
if [[ $i686_in_a_root == yes ]]; then
    as_root=()
    ((EUID == 0)) || as_root=(sudo --preserve-env=PESTROL_ROOT_CACHE,PESTROL_WERROR,PESTROL_JOBS)
    "${as_root[@]}" "$root/scripts/lib/suite_in_root.sh" --i386 "$VERSION_CODENAME" PESTROL_LEGS=windows-i686
fi

if has linux; then
    "$root/scripts/build.sh" "$root/build-sanitize" -DPESTROL_SANITIZE=ON
    # Qt 6.8 asks the desktop portal for its settings as it starts, and leaks the pending
    # call's watcher when no portal has answered by the time the program ends; no portal runs
    # here, and the question is not asked.
    QT_NO_XDG_DESKTOP_PORTAL=1 ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
    LSAN_OPTIONS=suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir "$root/build-sanitize" --no-tests=error --output-on-failure --parallel "$jobs"
fi
