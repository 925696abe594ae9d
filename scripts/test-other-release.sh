#!/usr/bin/env bash
# Runs the test command, scripts/test.sh, on the other of the two Debian releases Pestrol
# supports: on Debian 12 (bookworm) in a root of Debian 13 (trixie), and the other way
# round, made and run by scripts/lib/suite_in_root.sh, with that release's legs
# (scripts/lib/legs.sh). Where those take in the 32-bit Windows leg, the root has what it
# needs: i386 as a second architecture and wine32:i386. Needs root, and asks sudo for it
# when not run as root.
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
if ((EUID != 0)); then
    exec sudo --preserve-env=PESTROL_ROOT_CACHE,PESTROL_WERROR,PESTROL_JOBS "$0" "$@"
fi

. /etc/os-release
case ${VERSION_CODENAME:-} in
    bookworm) other=trixie ;;
    trixie) other=bookworm ;;
    *) echo "the other release is known only on Debian 12 or 13, not on ${PRETTY_NAME:-this system}" >&2; exit 1 ;;
esac
. "$tree/scripts/lib/legs.sh"
i386=()
[[ " $(default_legs "$other") " != *" windows-i686 "* ]] || i386=(--i386)
exec "$tree/scripts/lib/suite_in_root.sh" "${i386[@]}" "$other"
