#!/usr/bin/env bash
# Usage: make_archive.sh ARCHIVE.zip EPOCH FILE...
# Makes the portable archive of the files, side by side at its top, in the order given.
# What zip would take from the build (the files' times, owners and modes, the time zone)
# is fixed first: each file is stamped with EPOCH, in UTC, and given one mode, so that
# the same files give the same archive.
set -euo pipefail
archive=$(realpath -m "$1") epoch=$2
shift 2
staging=$archive.files
rm -rf "$staging" "$archive"
mkdir "$staging"
names=()
for file in "$@"; do
    name=${file##*/}
    cp "$file" "$staging/$name"
    chmod 644 "$staging/$name"
    touch --date="@$epoch" "$staging/$name"
    names+=("$name")
done
(cd "$staging" && TZ=UTC zip --quiet -X -D "$archive" "${names[@]}")
rm -rf "$staging"
