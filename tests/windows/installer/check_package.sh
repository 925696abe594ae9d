#!/usr/bin/env bash
# Usage: check_package.sh ARCH INSTALLER.msi ARCHIVE.zip PESTROL.EXE ICON VERSION MAINTAINER OBJDUMP
# The installer's tables, read back with msitools: it is Pestrol of the build's version
# and of the maintainer's name, per machine and for ARCH (x64 or x86), with one product
# code for each version and architecture under Pestrol's one upgrade code; it puts
# Pestrol.exe, LICENSE.txt and README.txt into the architecture's Program Files\Pestrol,
# with a component of the architecture's own, and the Start menu entry "Pestrol" with the
# program's icon, shown in the list of installed programs too; it replaces every build up
# to the build's day and detects a later day's. The portable archive holds the same three
# files, and the program in both is the build's, stripped: its debugging information is in
# the build's Pestrol.exe.debug, which the program's debug link names, and ships in neither.
set -euo pipefail
arch=$1 msi=$2 zip=$3 exe=$4 icon=$5 version=$6 maintainer=$7 objdump=$8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "$1"; status=1; }
# A table's rows, without the lines that name its columns, their types and its key.
rows() { msiinfo export "$msi" "$1" | tail -n +4 | sed 's/\r$//'; }
# A table is a set of rows, which msitools lists in an order of its own (Debian 12's and
# Debian 13's differ): both sides are sorted.
expect_rows() {
    local table=$1 expected found
    expected=$(sort <<<"$2")
    found=$(rows "$table" | sort)
    [[ $found == "$expected" ]] || fail "the $table table holds:"$'\n'"$found"$'\n'"expected:"$'\n'"$expected"
}

upgrade_code='{63E4F466-B9F5-4795-AC58-643F735270CD}'
product_code=$(python3 -c 'import sys, uuid; print("{%s}" % str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' \
    "$upgrade_code" "$version $arch")
case $arch in
    x64) program_files=ProgramFiles64Folder component='{1579BBAD-A854-459F-9D22-019A025A9413}' template=x64 ;;
    x86) program_files=ProgramFilesFolder component='{62C5F43E-9B15-41D2-BCAD-B0C4075C5283}' template=Intel ;;
    *) echo "no architecture $arch"; exit 1 ;;
esac
day=$(cut -d. -f3 <<<"$version")
publisher=${maintainer% <*}
tab=$'\t'

expect_rows Property "ALLUSERS${tab}1
ARPPRODUCTICON${tab}pestrol.ico
Manufacturer${tab}$publisher
ProductLanguage${tab}1033
ProductCode${tab}$product_code
ProductName${tab}Pestrol
ProductVersion${tab}$version
UpgradeCode${tab}$upgrade_code
SecureCustomProperties${tab}OLDER_PESTROL_FOUND;NEWER_PESTROL_FOUND"
expect_rows Directory "INSTALLDIR${tab}$program_files${tab}Pestrol
$program_files${tab}TARGETDIR${tab}.
TARGETDIR${tab}${tab}SourceDir
ProgramMenuFolder${tab}TARGETDIR${tab}."
# The attributes say a 64-bit component (256) or none (0).
attributes=256
[[ $arch == x64 ]] || attributes=0
expect_rows Component "Program${tab}$component${tab}INSTALLDIR${tab}$attributes${tab}${tab}Pestrol.exe"
msiextract -C "$work/installed" "$msi" >/dev/null
# msiextract puts the 64-bit Program Files' folders at the top, and the 32-bit ones' into Program Files.
folder=Pestrol
[[ $arch == x64 ]] || folder="Program Files/Pestrol"
size() { stat -c %s "$work/installed/$folder/$1"; }
expect_rows File "Pestrol.exe${tab}Program${tab}Pestrol.exe${tab}$(size Pestrol.exe)${tab}${tab}${tab}512${tab}1
LICENSE.txt${tab}Program${tab}LICENSE.txt${tab}$(size LICENSE.txt)${tab}${tab}${tab}512${tab}2
README.txt${tab}Program${tab}README.txt${tab}$(size README.txt)${tab}${tab}${tab}512${tab}3"
expect_rows Shortcut "StartMenuEntry${tab}ProgramMenuFolder${tab}Pestrol${tab}Program${tab}[#Pestrol.exe]${tab}${tab}Paints a red rectangle and a fading green one over it${tab}${tab}pestrol.ico${tab}${tab}${tab}INSTALLDIR${tab}${tab}${tab}${tab}"
expect_rows Icon "pestrol.ico${tab}Icon.pestrol.ico"
expect_rows Upgrade "$upgrade_code${tab}$version${tab}${tab}${tab}2${tab}${tab}NEWER_PESTROL_FOUND
$upgrade_code${tab}0.0.0${tab}1.0.$((day + 1))${tab}${tab}256${tab}${tab}OLDER_PESTROL_FOUND"
expect_rows LaunchCondition "NOT NEWER_PESTROL_FOUND${tab}A newer Pestrol is installed already."
sequence=$(rows InstallExecuteSequence | cut -f1 | paste -sd' ')
[[ $sequence == *"FindRelatedProducts "*" InstallValidate RemoveExistingProducts InstallInitialize "* ]] ||
    fail "the older build is not removed before the files are installed: $sequence"
summary=$(msiinfo suminfo "$msi")
grep -qx "Template: $template;1033" <<<"$summary" || fail "the package is not for $arch: $summary"
grep -qx "Subject: Pestrol $version" <<<"$summary" || fail "the package's subject is not Pestrol $version: $summary"

# What the installer installs, what the archive holds, and the icon it shows.
installed=$(cd "$work/installed" && find . -type f | sort)
[[ $installed == "./$folder/LICENSE.txt"$'\n'"./$folder/Pestrol.exe"$'\n'"./$folder/README.txt" ]] || fail "the installer installs:"$'\n'"$installed"
cmp -s "$exe" "$work/installed/$folder/Pestrol.exe" || fail "the installer's Pestrol.exe is not the build's"
archived=$(unzip -Z1 "$zip")
[[ $archived == $'Pestrol.exe\nLICENSE.txt\nREADME.txt' ]] || fail "the archive holds:"$'\n'"$archived"
unzip -q "$zip" -d "$work/archived"
for file in Pestrol.exe LICENSE.txt README.txt; do
    cmp -s "$work/installed/$folder/$file" "$work/archived/$file" || fail "the archive's $file is not the installer's"
done
# msidump writes the tables' binary data into the folder it runs in.
mkdir "$work/dump"
(cd "$work/dump" && msidump --tables --directory . "$msi" >/dev/null)
cmp -s "$icon" "$work/dump/Icon/Icon.pestrol.ico" || fail "the shortcut's icon is not the program's"

# The shipped program is stripped; its debugging information stays in the build.
for shipped in "$work/installed/$folder/Pestrol.exe" "$work/archived/Pestrol.exe"; do
    sections=$("$objdump" -h "$shipped")
    debugging=$(sed -n 's/^ *[0-9]* \(\.debug_[a-z_]*\) .*/\1/p' <<<"$sections" | paste -sd' ')
    [[ -z $debugging ]] || fail "the shipped ${shipped#"$work/"} has debugging sections: $debugging"
    grep -qx 'no symbols' <<<"$("$objdump" -t "$shipped")" || fail "the shipped ${shipped#"$work/"} has a symbol table"
done
grep -q ' \.debug_info ' <<<"$("$objdump" -h "$exe.debug")" || fail "$exe.debug holds no debugging information"
grep -q ' \.gnu_debuglink ' <<<"$("$objdump" -h "$exe")" && grep -qx 'Pestrol.exe.debug' <<<"$(strings -a "$exe")" ||
    fail "the program has no debug link to Pestrol.exe.debug"

# The read-me and the licence, for Windows' editors.
readme=$work/installed/$folder/README.txt
file "$readme" "$work/installed/$folder/LICENSE.txt" | grep -v 'with CRLF line terminators' && fail "a text file lacks Windows' line ends"
installed_at='Program Files\Pestrol\Pestrol.exe'
[[ $arch == x64 ]] || installed_at='Program Files (x86)\Pestrol\Pestrol.exe'
for says in "Pestrol $version" 'choose "Pestrol" in the Start menu' "$installed_at" "msiexec /x $product_code" 'carries a code signature' 'LICENSE.txt'; do
    grep -qF "$says" "$readme" || fail "the read-me does not say: $says"
done
exit $status
