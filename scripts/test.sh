#!/usr/bin/env bash
# Sets up, builds and runs every test, in legs (PESTROL_LEGS names those to run; by
# default the release's, scripts/lib/legs.sh):
# - linux: the Linux build's tests, once as built and once under AddressSanitizer and
#   UndefinedBehaviorSanitizer;
# - linux-arm64: the arm64 cross build's tests (build-arm64/), once, with every program of
#   the build run under the emulator that cmake/aarch64-linux-gnu.cmake names; the
#   sanitizers are not run under emulation;
# - windows-x86_64 and windows-i686: each Windows build's own tests and the tests that run
#   its programs under Wine, once: MinGW has no sanitizers.
# The window tests start X servers of their own.
#
# The cross legs need what this system may not have: linux-arm64 the arm64 libraries,
# windows-i686 Wine's 32-bit half (Debian's wine32, of the i386 architecture). Where it has
# not, those legs run in a root of this release that has them, made by
# scripts/lib/debian_root.sh (as root, or through sudo): this system's own architectures
# and libraries stay as they are. The i686 leg's tests run in build-i686/, a build of the
# Linux side whose tests under Wine run build-windows-i686/'s programs. On a machine that is
# not amd64 the Linux leg is that machine's own, and Debian's Wine there runs only its own
# architecture's programs: the Windows programs are built, and not run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${PESTROL_JOBS:-$(nproc)}
. /etc/os-release
. "$root/scripts/lib/legs.sh"
legs=" ${PESTROL_LEGS:-$(default_legs "${VERSION_CODENAME:-}")} "
has() { [[ $legs == *" $1 "* ]]; }
drop() { legs=${legs/ $1 / }; }
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
"$root/scripts/install-deps.sh"

machine=$(dpkg --print-architecture)
windows_built_only=no
if [[ $machine != amd64 ]]; then
    drop linux-arm64
    if has windows-x86_64 || has windows-i686; then
        echo "Debian's Wine on $machine runs only $machine programs: the tests that run Pestrol.exe under Wine are skipped, and the Windows programs only built."
        windows_built_only=yes
        drop windows-x86_64
        drop windows-i686
    fi
fi
in_a_root=()
if has windows-i686 && ! installed wine32:i386; then
    in_a_root+=(windows-i686)
    drop windows-i686
fi
if has linux-arm64 && ! installed qt6-base-dev:arm64; then
    in_a_root+=(linux-arm64)
    drop linux-arm64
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
elif [[ $windows_built_only == yes ]]; then
    PESTROL_NATIVE_BUILD=$root/build "$root/scripts/build-windows.sh"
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
if has linux-arm64; then
    "$root/scripts/build.sh" "$root/build-arm64" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake"
    ctest --test-dir "$root/build-arm64" --no-tests=error --output-on-failure --parallel "$jobs"
fi
if ((${#in_a_root[@]})); then
    as_root=()
    ((EUID == 0)) || as_root=(sudo --preserve-env=PESTROL_ROOT_CACHE,PESTROL_WERROR,PESTROL_JOBS)
    "${as_root[@]}" "$root/scripts/lib/suite_in_root.sh" "$VERSION_CODENAME" PESTROL_LEGS="${in_a_root[*]}"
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
