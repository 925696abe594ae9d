#!/usr/bin/env bash
# Usage: suite_in_root.sh RELEASE [NAME=VALUE]...
# Runs the test command, scripts/test.sh, with the given settings, on a fresh copy of the
# tree in a root of the given Debian release (bookworm or trixie) made by
# scripts/lib/debian_root.sh, with the architectures that the legs it runs need: those of
# PESTROL_LEGS when the settings give it, else the release's (scripts/lib/legs.sh). The
# suite runs in a mount, PID and network namespace of its own. Run as root;
# scripts/test.sh and scripts/test-other-release.sh start it.
set -euo pipefail
tree=$(cd "$(dirname "$0")/../.." && pwd)
release=$1
shift

. "$tree/scripts/lib/legs.sh"
legs=$(default_legs "$release")
for setting in "$@"; do
    [[ $setting != PESTROL_LEGS=* ]] || legs=${setting#PESTROL_LEGS=}
done
"$tree/scripts/install-deps.sh" mmdebstrap
. "$tree/scripts/lib/debian_root.sh"
root=$(debian_root "$release" "$tree" $(foreign_architectures_of $legs))

debian_root_copy_tree "$tree" "$root/work/pestrol"
echo "Running the suite on Debian $release${*:+ with $*}"
debian_root_run --own-network "$root" CI="${CI:-}" PESTROL_WERROR="${PESTROL_WERROR:-}" PESTROL_JOBS="${PESTROL_JOBS:-}" "$@" \
    bash -c 'cd /work/pestrol && scripts/test.sh'
