#!/usr/bin/env bash
# cmake --install to a fresh prefix lays down exactly the program, its desktop entry, its
# AppStream metadata, its two icon images, its manual page and its licence and changelog,
# all in the standard places; the desktop entry and the metadata are valid and agree.
set -euo pipefail
build_dir=$1
version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "$*"; exit 1; }

cmake --install "$build_dir" --prefix "$prefix" >/dev/null
expected="bin/Pestrol
share/applications/pestrol.desktop
share/doc/pestrol/changelog.gz
share/doc/pestrol/copyright
share/icons/hicolor/16x16/apps/pestrol.png
share/icons/hicolor/32x32/apps/pestrol.png
share/man/man1/Pestrol.1.gz
share/metainfo/pestrol.metainfo.xml"
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
[[ $installed == "$expected" ]] || fail "installed:"$'\n'"$installed"$'\n'"expected:"$'\n'"$expected"
[[ -x $prefix/bin/Pestrol ]] || fail "bin/Pestrol is not executable"

desktop=$prefix/share/applications/pestrol.desktop
desktop-file-validate "$desktop"
grep -qx 'Icon=pestrol' "$desktop" || fail "the desktop entry does not name the icon pestrol"
grep -qx 'Exec=Pestrol' "$desktop" || fail "the desktop entry does not start Pestrol"

metainfo=$prefix/share/metainfo/pestrol.metainfo.xml
# The project has no domain to name itself by, so its id is not a reversed domain name.
# The homepage and the developer's id are the build's settings, and may be unset while the
# project has none; only then is their absence accepted.
accepted=cid-desktopapp-is-not-rdns
if [[ -z ${PESTROL_HOMEPAGE:-} ]]; then
    accepted+='|url-homepage-missing'
    echo "no homepage is set: url-homepage-missing is accepted"
else
    grep -qF "<url type=\"homepage\">${PESTROL_HOMEPAGE//&/&amp;}</url>" "$metainfo" || fail "the metadata lacks the homepage $PESTROL_HOMEPAGE"
fi
if [[ -z ${PESTROL_DEVELOPER_ID:-} ]]; then
    accepted+='|developer-id-missing'
    echo "no developer id is set: developer-id-missing is accepted"
else
    grep -qF "<developer id=\"$PESTROL_DEVELOPER_ID\">" "$metainfo" || fail "the metadata lacks the developer id $PESTROL_DEVELOPER_ID"
fi
report=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1 || true)
problems=$(grep -E '^[EW]:' <<<"$report" | grep -vE ": ($accepted)( |$)" || true)
[[ -z $problems ]] || fail "appstreamcli validate:"$'\n'"$report"
grep -q '<id>pestrol</id>' "$metainfo" || fail "the AppStream id is not pestrol"
grep -q '<launchable type="desktop-id">pestrol.desktop</launchable>' "$metainfo" || fail "the metadata does not launch pestrol.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata's release is not $version"
for element in '<metadata_license>MIT</metadata_license>' '<project_license>MIT</project_license>' '<summary>' '<description>' '<content_rating type="oars-1.1"'; do
    grep -qF "$element" "$metainfo" || fail "the metadata lacks $element"
done

# The copyright file is in Debian's machine-readable format and gives the MIT licence,
# which that format calls Expat, for every file.
/usr/bin/python3 - "$prefix/share/doc/pestrol/copyright" <<'CHECK' || fail "the copyright file is not as expected"
import sys
from debian.copyright import Copyright

with open(sys.argv[1]) as text:
    copyright = Copyright(text, strict=True)
assert copyright.header.known_format()
assert copyright.find_files_paragraph("usr/bin/Pestrol").license.synopsis == "Expat"
CHECK
zcat "$prefix/share/doc/pestrol/changelog.gz" | head -1 | grep -qF "pestrol ($version)" || fail "the changelog does not start with $version"
man_text=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/Pestrol.1.gz" 2>&1 >/dev/null || true)
[[ -z $man_text ]] || fail "the manual page has problems: $man_text"
echo "install layout as expected"
