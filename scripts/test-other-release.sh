#!/usr/bin/env bash
# Runs the test command, scripts/test.sh, on the other of the two Debian releases Pestrol
# supports: on Debian 12 (bookworm) in a root of Debian 13 (trixie), and the other way
# round. Needs root, and asks sudo for it when not run as root.
#
# The root is one of scripts/lib/debian_root.sh's. Each run tests a fresh copy of the tree
# inside the root, in a mount, PID and network namespace of its own.
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
if ((EUID != 0)); then
    exec sudo --preserve-env=PESTROL_ROOT_CACHE,PESTROL_WERROR "$0" "$@"
fi

. /etc/os-release
case ${VERSION_CODENAME:-} in
    bookworm) other=trixie ;;
    trixie) other=bookworm ;;
    *) echo "the other release is known only on Debian 12 or 13, not on ${PRETTY_NAME:-this system}" >&2; exit 1 ;;
esac

"$tree/scripts/install-deps.sh" mmdebstrap
. "$tree/scripts/lib/debian_root.sh"
root=$(debian_root "$other" "$other" "$tree" "$0")

copy=$root/work/pestrol
rm -rf "$copy"
mkdir -p "$copy"
tar -C "$tree" --exclude-vcs --exclude='./build*' -cf - . | tar -C "$copy" -xf -
echo "Running the suite on Debian $other"
debian_root_run --own-network "$root" CI="${CI:-}" PESTROL_WERROR="${PESTROL_WERROR:-}" bash -c 'cd /work/pestrol && scripts/test.sh'
