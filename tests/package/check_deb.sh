#!/usr/bin/env bash
# cpack makes a Debian package holding what cmake --install lays down, with the version
# 1.0.BUILD.REVISION, the architecture it was built for and the dependencies it needs to run
# on the release it was built on,
# and lintian finds no error and no warning in it.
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
# The architecture the program is built for, in Debian's name for it.
machine=$(readelf -h "$build_dir/src/Pestrol" | sed -n 's/^ *Machine: *//p')
case $machine in
    *X86-64) architecture=amd64 ;;
    AArch64) architecture=arm64 ;;
    *) fail "no Debian architecture known for a program built for $machine" ;;
esac
[[ $(dpkg-deb -f "$deb" Architecture) == "$architecture" ]] || fail "the package's architecture is $(dpkg-deb -f "$deb" Architecture), not $architecture"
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

# The installed package that ships a library of the package's architecture, by the
# library's file name.
multiarch=$(dpkg-architecture --host-arch "$(dpkg-deb -f "$deb" Architecture)" --query DEB_HOST_MULTIARCH 2>/dev/null)
package_of() {
    dpkg -S "*/$multiarch/$1" 2>/dev/null | awk -F': ' -v name="/$multiarch/$1" \
        'substr($2, length($2) - length(name) + 1) == name { sub(/:.*/, "", $1); print $1; exit }'
}
# What the program links, and what its X11 fill path opens at run time.
libraries=$(readelf -d "$build_dir/src/Pestrol" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
depends=$(dpkg-deb -f "$deb" Depends)
for library in $libraries libxcb.so.1 libxcb-render.so.0; do
    needed=$(package_of "$library")
    [[ -n $needed ]] || fail "no installed package ships $library"
    [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed, which ships $library: $depends"
done
[[ $(dpkg-deb -f "$deb" Recommends) == qt6-wayland ]] || fail "the package does not recommend qt6-wayland: $(dpkg-deb -f "$deb" Recommends)"

# Newer lintian runs AppStream's validator too, and AppStream 1.0 warns of a missing
# homepage. While the build sets none, that one tag is left to the install test, which
# validates the metadata itself and accepts only that absence.
accepted='^$'
[[ -n ${PESTROL_HOMEPAGE:-} ]] || accepted='^W: pestrol: appstream-metadata-validation-failed '
tags=$(lintian --display-info --fail-on none --tag-display-limit 0 "$deb" 2>&1) || fail "lintian:"$'\n'"$tags"
problems=$(grep -E '^[EW]: ' <<<"$tags" | grep -vE "$accepted" || true)
[[ -z $problems ]] || fail "lintian:"$'\n'"$tags"
[[ -z $tags ]] || printf 'lintian, for information:\n%s\n' "$tags"
echo "package $(basename "$deb") as expected"
