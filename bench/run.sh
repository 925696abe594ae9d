#!/usr/bin/env bash
# Builds Pestrol and its baselines optimised, for Linux and, cross-built, for Windows (x86-64
# and 32-bit x86), and prints the four tables of bench/README.md.
# Usage: bench/run.sh [REPEATS [TABLE...]], a TABLE being x11, wayland, wine or wine-i686
# (all four when none is named).
# The wine-i686 table needs Wine's 32-bit half (Debian's wine32, of the i386 architecture).
# Where this system has not got it, that table is measured in a root of this release that
# has it, made by scripts/lib/debian_root.sh (as root, or through sudo), on a copy of this
# tree: this system's own architectures and libraries stay as they are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
repeats=${1:-10}
tables=("${@:2}")
((${#tables[@]})) || tables=(x11 wayland wine wine-i686)
extras=(time valgrind dbus-daemon dbus-bin at-spi2-core)

here=()
in_a_root=no
for table in "${tables[@]}"; do
    if [[ $table == wine-i686 ]] && ! dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q 'install ok installed'; then
        in_a_root=yes
    else
        here+=("$table")
    fi
done

if ((${#here[@]})); then
    "$root/scripts/install-deps.sh" "${extras[@]}"
    "$root/scripts/build.sh" "$root/build-bench" -DCMAKE_BUILD_TYPE=Release -DPESTROL_BUILD_BENCH=ON -DBUILD_TESTING=OFF \
        -DPESTROL_WINDOWS_BUILD="$root/build-windows"
    # Each Pestrol.exe as the tests and the installer take it, and the Windows table's floor beside it.
    PESTROL_NATIVE_BUILD=$root/build-bench "$root/scripts/build-windows.sh" -DPESTROL_BUILD_BENCH=ON
    # The Wine prefixes, made once as the tests under Wine make theirs.
    i686_program=()
    [[ " ${here[*]} " != *" wine-i686 "* ]] || i686_program=("$root/build-windows-i686/Pestrol.exe")
    bash "$root/tests/e2e/make_wine_prefixes.sh" "$root/build-bench/wine" "${i686_program[@]}"
    "$root/build-bench/bench/pestrol-bench" "$repeats" "${here[@]}"
fi

if [[ $in_a_root == yes ]]; then
    ((${#here[@]} == 0)) || echo
    as_root=()
    ((EUID == 0)) || as_root=(sudo --preserve-env=PESTROL_ROOT_CACHE,PESTROL_JOBS)
    "${as_root[@]}" bash -euo pipefail -c '
        tree=$1 repeats=$2
        shift 2
        "$tree/scripts/install-deps.sh" mmdebstrap
        . "$tree/scripts/lib/debian_root.sh"
        root=$(debian_root "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" "$tree" i386)
        debian_root_copy_tree "$tree" "$root/work/pestrol"
        echo "Measuring the wine-i686 table in $root" >&2
        # The packages first, over the network; then the bench, on a network of its own, so
        # that its X servers meet none of this system'"'"'s under their display numbers.
        debian_root_run "$root" /work/pestrol/scripts/install-deps.sh "$@"
        debian_root_run --own-network "$root" PESTROL_JOBS="${PESTROL_JOBS:-}" /work/pestrol/bench/run.sh "$repeats" wine-i686
    ' bench_in_root "$root" "$repeats" "${extras[@]}"
fi
