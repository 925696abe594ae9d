#!/usr/bin/env bash
# Usage: check_installer_wine.sh SOURCE_DIR WINDOWS_BUILD ICON_PNG_DIR PREFIXES TST_INSTALLED_WINE
# The installer's whole life under Wine, in a copy of the suite's prefix (64-bit) and, for
# the 32-bit build's installer, in a 32-bit prefix as well: a build of the day before the
# Windows build's installs silently, per machine, into the prefix's Program Files of the
# build's architecture; it is in the Start menu and in the list of installed programs with
# its name, version, publisher and icon, and the installed Pestrol.exe paints a run
# (tst_installed_wine). The Windows build's installer then takes its place: one copy
# remains, the newer one's; installed again, it is a reinstall, and the older one is
# refused over it. Removed, it leaves nothing behind. Both architectures' installers have
# one upgrade code: in a 64-bit prefix, the 32-bit build's installer also takes the place of
# the x64 build of the day before.
set -euo pipefail
source_dir=$1 windows_build=$2 icon_png_dir=$3 prefixes=$4 tst_installed_wine=$5
work=$(mktemp -d)
# Each prefix's server is ended, and awaited, before the prefixes go.
ending() {
    local prefix
    for prefix in "$work"/prefix-*; do
        [[ -d $prefix ]] || continue
        WINEPREFIX=$prefix wineserver --kill 2>/dev/null || true
        WINEPREFIX=$prefix wineserver --wait 2>/dev/null || true
    done
    rm -rf "$work"
}
trap ending EXIT
status=0
fail() { echo "$1"; status=1; }
stop() { echo "$1"; exit 1; }

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY
bash "$(dirname "$0")/make_wine_prefixes.sh" "$prefixes" "$windows_build/Pestrol.exe"

# The build's architecture: its toolchain's, and the installer's name of it.
case $(file -b "$windows_build/Pestrol.exe") in
    "PE32+ executable"*) processor=x86_64 arch=x64 ;;
    "PE32 executable"*) processor=i686 arch=x86 ;;
    *) stop "$windows_build/Pestrol.exe is of no architecture known here" ;;
esac

# The newer installer is the Windows build's, of the version its Pestrol.exe carries; the
# older one is built here, from the same sources, at noon of the day before.
newer_version=$(strings --encoding=l "$windows_build/Pestrol.exe" | sed -n 's/^Pestrol \(1\.0\.[0-9]*\.[0-9]*\)$/\1/p')
newer_msi=$windows_build/pestrol-$newer_version-$arch.msi
[[ -f $newer_msi ]] || stop "the Windows build has no installer of its version $newer_version"
day=$(cut -d. -f3 <<<"$newer_version")
# An installer of the day before, at noon, for the given processor, built in the given folder.
build_older() {
    local processor=$1 folder=$2
    SOURCE_DATE_EPOCH=$((946684800 + (day - 1) * 86400 + 43200)) cmake -S "$source_dir" -B "$folder" \
        -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/$processor-w64-mingw32.cmake" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DPESTROL_ICON_PNG_DIR="$icon_png_dir" >/dev/null
    cmake --build "$folder" --target pestrol_installer --parallel "${PESTROL_JOBS:-$(nproc)}" >"$folder.log" 2>&1 || { cat "$folder.log"; exit 1; }
}
build_older "$processor" "$work/older"
older_version=1.0.$((day - 1)).21600
older_msi=$work/older/pestrol-$older_version-$arch.msi
[[ -f $older_msi ]] || stop "the older build made no installer of the version $older_version"

product_code() { msiinfo export "$1" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p'; }
# A code as Windows Installer's keys name it: each of the first three groups reversed,
# each byte of the last two with its two digits swapped.
packed() {
    local hex=${1//[\{\}-]/} out='' i
    for ((i = 7; i >= 0; i--)); do out+=${hex:i:1}; done
    for ((i = 11; i >= 8; i--)); do out+=${hex:i:1}; done
    for ((i = 15; i >= 12; i--)); do out+=${hex:i:1}; done
    for ((i = 16; i < 32; i += 2)); do out+=${hex:i+1:1}${hex:i:1}; done
    echo "$out"
}
older_code=$(product_code "$older_msi") newer_code=$(product_code "$newer_msi")
# Runs a command's Wine programs on one wineserver, started for them once any other has
# ended, and stopped after them, which saves the registry to the prefix's files. Otherwise
# each program starts a server of its own, and one that starts just as the server of the one
# before it ends may lose its connection ("recvmsg: Connection reset by peer").
on_one_server() {
    wineserver --wait
    wineserver --persistent
    local status=0
    "$@" || status=$?
    wineserver --kill || true
    wineserver --wait
    return $status
}
msiexec() { on_one_server wine msiexec "$@"; }
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# The Start menu entry "Pestrol", for all users; Wine (8 on Debian 12, 10 on Debian 13)
# puts an installation's entries for all users into the user's Start menu.
start_menu_entries() {
    find "$drive_c/ProgramData/Microsoft/Windows/Start Menu" "$drive_c/users"/*/AppData/Roaming/Microsoft/Windows/Start\ Menu \
        -iname '*pestrol*' 2>/dev/null | sed "s|^$drive_c/||"
}
# The entries of the list of installed programs named Pestrol, as "CODE VERSION PUBLISHER".
# The list shows both views of the registry: a 32-bit program's entry is in the 32-bit one
# (Wow6432Node) on 64-bit Windows, and which view reg reads by default depends on whether
# Wine has its 32-bit half. A 32-bit Windows has one view, which both name.
installed_programs() {
    local view
    for view in 64 32; do wine reg query "$uninstall" /s /reg:$view || true; done | tr -d '\r' | awk '
        /^HKEY_/ && name == "Pestrol" { print key, version, publisher }
        /^HKEY_/ { key = $0; sub(/.*\\/, "", key); name = ""; version = ""; publisher = "" }
        /^ +DisplayName +REG_SZ/ { sub(/^ +DisplayName +REG_SZ +/, ""); name = $0 }
        /^ +DisplayVersion +REG_SZ/ { sub(/^ +DisplayVersion +REG_SZ +/, ""); version = $0 }
        /^ +Publisher +REG_SZ/ { sub(/^ +Publisher +REG_SZ +/, ""); publisher = $0 }
        /^$/ && name == "Pestrol" { print key, version, publisher; name = "" }
        END { if (name == "Pestrol") print key, version, publisher }' | sort -u
}
# What an installed build of the version, of that product code, shows.
check_installed() {
    local version=$1 code=$2 installed entries
    installed=$(cd "$program_files" 2>/dev/null && find . -type f | sort)
    [[ $installed == $'./LICENSE.txt\n./Pestrol.exe\n./README.txt' ]] || fail "${installed_program%\\*} holds:"$'\n'"$installed"
    grep -qF "Pestrol $version" "$program_files/README.txt" || fail "the installed read-me is not of $version"
    entries=$(start_menu_entries)
    [[ $entries =~ ^users/[^/]+/AppData/Roaming/Microsoft/Windows/Start\ Menu/Programs/Pestrol.lnk$ ]] ||
        fail "the Start menu entries of Pestrol: $entries"
    strings "$drive_c/$entries" | grep -qiF "$installed_program" || fail "the Start menu entry does not start $installed_program"
    # The entry and the list show the product's icon, which Windows Installer keeps for it.
    local icon='C:\windows\Installer\'"$code"'\pestrol.ico'
    cmp -s "$(winepath -u "$icon")" "$windows_build/resources/windows/pestrol.ico" || fail "$icon is not the program's icon"
    strings --encoding=l "$drive_c/$entries" | grep -qF "$icon" || fail "the Start menu entry does not show $icon"
    entries=$(installed_programs)
    [[ $entries == "$code $version Pestrol developers" ]] || fail "installed programs named Pestrol: $entries"
    wine reg query "HKLM\\Software\\Classes\\Installer\\Products\\$(packed "$code")" /v ProductIcon | tr -d '\r' |
        grep -qxF "    ProductIcon    REG_SZ    $icon" || fail "the list of installed programs does not show $icon"
}

# The registry's lines that name Pestrol or its codes, but for the tests' font, which
# Wine registers when a program starts with it (tst_installed_wine, or the suite's tests).
naming_it() {
    local codes=("$older_code" "$newer_code" '{63E4F466-B9F5-4795-AC58-643F735270CD}' "$component_code")
    local names=(-e Pestrol) code
    for code in "${codes[@]}"; do names+=(-e "${code//[\{\}]/}" -e "$(packed "$code")"); done
    cat "$WINEPREFIX"/*.reg | grep -i -F "${names[@]}" | grep -v -F 'pestrol-cell.ttf' | sort -u || true
}
component_code=$(msiinfo export "$newer_msi" Component | tr -d '\r' | sed -n 's/^Program\t\([^\t]*\)\t.*/\1/p')

# The life in a prefix of the given Windows architecture (win64 or win32), where the
# build's Program Files is the given folder of drive C.
life() {
    local windows=$1 folder=$2
    export WINEPREFIX=$work/prefix-$windows
    if [[ $windows == win64 ]]; then
        cp -a "$prefixes/prefix-96" "$WINEPREFIX"
    else
        WINEARCH=win32 wineboot --init && wineserver --wait || stop "no 32-bit prefix was made"
    fi
    drive_c=$WINEPREFIX/drive_c
    program_files=$drive_c/$folder/Pestrol
    installed_program="C:\\$folder\\Pestrol\\Pestrol.exe"
    (cd "$WINEPREFIX" && find . | sort) >"$work/paths-before"
    naming_it >"$work/registry-before"

    msiexec /i "$(winepath -w "$older_msi")" /qn || stop "the older build did not install"
    on_one_server check_installed "$older_version" "$older_code"
    PESTROL_INSTALLED_PREFIX=$WINEPREFIX PESTROL_INSTALLED_PROGRAM=$installed_program "$tst_installed_wine" || fail "the installed Pestrol.exe did not paint its run"
    wineserver --wait

    msiexec /i "$(winepath -w "$newer_msi")" /qn || stop "the newer build did not install over the older"
    on_one_server check_installed "$newer_version" "$newer_code"
    cmp -s "$program_files/Pestrol.exe" "$windows_build/Pestrol.exe" || fail "the Pestrol.exe installed over the older is not the newer"

    # The same build again is its product's reinstall; the day before's, a downgrade, is refused.
    msiexec /i "$(winepath -w "$newer_msi")" /qn || fail "the newer build did not install again"
    on_one_server check_installed "$newer_version" "$newer_code"
    ! msiexec /i "$(winepath -w "$older_msi")" /qn || fail "the older build installed over the newer"
    on_one_server check_installed "$newer_version" "$newer_code"
    cmp -s "$program_files/Pestrol.exe" "$windows_build/Pestrol.exe" || fail "the older build replaced the newer's Pestrol.exe"

    # Removed by its product code, as from the list of installed programs, it leaves no file
    # or folder of its own (Windows Installer keeps its own folder), no Start menu entry and no
    # registry key or value that names it or its codes.
    msiexec /x "$newer_code" /qn || stop "the newer build was not removed"
    (cd "$WINEPREFIX" && find . | sort) >"$work/paths-after"
    left=$(comm -13 "$work/paths-before" "$work/paths-after" | grep -vx './drive_c/windows/Installer' || true)
    [[ -z $left ]] || fail "removal left:"$'\n'"$left"
    left=$(naming_it | comm -13 "$work/registry-before" - || true)
    [[ -z $left ]] || fail "removal left in the registry:"$'\n'"$left"
}

# The 32-bit build's installer over the x64 build of the day before, in a 64-bit prefix:
# the x64 one goes, and the 32-bit one alone is installed.
over_the_x64_one() {
    build_older x86_64 "$work/older-x64"
    local x64_msi=$work/older-x64/pestrol-$older_version-x64.msi
    export WINEPREFIX=$work/prefix-across
    cp -a "$prefixes/prefix-96" "$WINEPREFIX"
    drive_c=$WINEPREFIX/drive_c
    msiexec /i "$(winepath -w "$x64_msi")" /qn || stop "the x64 build did not install"
    [[ -f $drive_c/Program\ Files/Pestrol/Pestrol.exe ]] || fail "the x64 build installed no Program Files\\Pestrol\\Pestrol.exe"
    msiexec /i "$(winepath -w "$newer_msi")" /qn || stop "the 32-bit build did not install over the x64 one"
    [[ ! -e $drive_c/Program\ Files/Pestrol ]] || fail "the x64 build's Program Files\\Pestrol stayed under the 32-bit build"
    cmp -s "$drive_c/Program Files (x86)/Pestrol/Pestrol.exe" "$windows_build/Pestrol.exe" || fail "the 32-bit build's Pestrol.exe is not installed"
    local entries
    entries=$(on_one_server installed_programs)
    [[ $entries == "$newer_code $newer_version Pestrol developers" ]] || fail "installed programs named Pestrol over the x64 one: $entries"
}

if [[ $arch == x64 ]]; then
    life win64 "Program Files"
else
    life win64 "Program Files (x86)"
    life win32 "Program Files"
    over_the_x64_one
fi
exit $status
