#!/usr/bin/env bash
# cpack makes a Debian package holding what cmake --install lays down, with the version
# 1.0.BUILD.REVISION and the dependencies it needs to run on Debian 12, and lintian finds
# no error and no warning in it.
set -euo pipefail
build_dir=$1
version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(cd "$build_dir" && cpack -B "$out" >/dev/null)
deb=$(ls "$out"/*.deb)
fail() { echo "$*"; exit 1; }

[[ $version =~ ^1\.0\.[0-9]+\.[0-9]+$ ]] || fail "version $version is not of the form 1.0.N.N"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "the package's version is $(dpkg-deb -f "$deb" Version)"
[[ $(dpkg-deb -f "$deb" Package) == pestrol ]] || fail "the package is not named pestrol"
grep -aq "$version" "$build_dir/src/Pestrol" || fail "the program does not carry its version"

contents=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sort)
expected="./usr/bin/Pestrol
./usr/share/applications/pestrol.desktop
./usr/share/doc/pestrol/changelog.gz
./usr/share/doc/pestrol/copyright
./usr/share/icons/hicolor/16x16/apps/pestrol.png
./usr/share/icons/hicolor/32x32/apps/pestrol.png
./usr/share/man/man1/Pestrol.1.gz
./usr/share/metainfo/pestrol.metainfo.xml"
[[ $contents == "$expected" ]] || fail "package holds:"$'\n'"$contents"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libxcb1 libxcb-render0 qt6-qpa-plugins; do
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done

tags=$(lintian --display-info --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1) || fail "lintian:"$'\n'"$tags"
[[ -z $tags ]] || printf 'lintian, for information:\n%s\n' "$tags"
echo "package $(basename "$deb") as expected"
