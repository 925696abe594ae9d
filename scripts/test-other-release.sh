#!/usr/bin/env bash
# Runs the test command, scripts/test.sh, on the other of the two Debian releases Pestrol
# supports: on Debian 12 (bookworm) in a root of Debian 13 (trixie), and the other way
# round, made and run by scripts/lib/suite_in_root.sh. The root has what the suite's cross
# legs need (scripts/lib/debian_root.sh), and runs the legs PESTROL_LEGS names, else the
# release's. Needs root, and asks sudo for it when not run as root.
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
if ((EUID != 0)); then
    exec sudo --preserve-env=PESTROL_ROOT_CACHE,PESTROL_WERROR,PESTROL_JOBS,PESTROL_LEGS "$0" "$@"
fi

. /etc/os-release
case ${VERSION_CODENAME:-} in
    bookworm) other=trixie ;;
    trixie) other=bookworm ;;
    *) echo "the other release is known only on Debian 12 or 13, not on ${PRETTY_NAME:-this system}" >&2; exit 1 ;;
esac
exec "$tree/scripts/lib/suite_in_root.sh" "$other" ${PESTROL_LEGS:+PESTROL_LEGS="$PESTROL_LEGS"}
