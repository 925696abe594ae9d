#!/usr/bin/env bash
# Usage: stage_files.sh FOLDER EPOCH FILE...
# Copies the files into FOLDER, from which the installer and the archive take them, with
# what they would take from the build fixed: each file is stamped with EPOCH and has one
# mode, so that the same files give the same installer and archive.
set -euo pipefail
folder=$1 epoch=$2
shift 2
mkdir -p "$folder"
for file in "$@"; do
    staged=$folder/${file##*/}
    cp "$file" "$staged"
    chmod 644 "$staged"
    touch --date="@$epoch" "$staged"
done
