#!/usr/bin/env bash
# Usage: suite_in_root.sh [--i386] RELEASE [NAME=VALUE]...
# Runs the test command, scripts/test.sh, with the given settings, on a fresh copy of the
# tree in a root of the given Debian release (bookworm or trixie). With --i386 the root has
# i386 as a second architecture and Wine's 32-bit half, wine32:i386, which the suite's
# 32-bit Windows leg needs: the root has them, so that this machine's own architectures
# and system libraries stay as they are. Run as root; scripts/test.sh and
# scripts/test-other-release.sh start it.
#
# The root is made with mmdebstrap from the Debian mirror this machine's apt uses, and kept
# in PESTROL_ROOT_CACHE (/var/cache/pestrol/roots by default), outside the clone; it is made
# again when its recipe changes: the package list (scripts/install-deps.sh), this script or
# the architectures. Each run tests its copy in a mount and PID namespace of its own: when
# the run ends, however it ends, every process it started is killed and every mount it made
# goes with the namespace, once each Wine server it started has ended.
set -euo pipefail
tree=$(cd "$(dirname "$0")/../.." && pwd)
i386=no
if [[ ${1:-} == --i386 ]]; then
    i386=yes
    shift
fi
release=$1
shift

"$tree/scripts/install-deps.sh" mmdebstrap
. /etc/os-release

# The mirror this machine's apt takes its own release from.
mirror_of_this_release() {
    apt-get indextargets --format '$(RELEASE) $(SITE)' 'Created-By: Packages' |
        awk -v release="$VERSION_CODENAME" '$1 == release { print $2; exit }'
}
mirror=$(mirror_of_this_release)
if [[ -z $mirror ]]; then
    apt-get update -qq
    mirror=$(mirror_of_this_release)
fi
[[ -n $mirror ]] || { echo "apt has no mirror for $VERSION_CODENAME" >&2; exit 1; }

cache=${PESTROL_ROOT_CACHE:-/var/cache/pestrol/roots}
root=$cache/$release
[[ $i386 == no ]] || root+=-i386
recipe=$({ cat "$tree/scripts/install-deps.sh" "$0"; echo "i386=$i386"; } | sha256sum | cut -d' ' -f1)

# Runs a command as root inside the given root, with a private /dev, /proc, /tmp and
# /dev/shm, sharing only the network (for apt) and the name server's address. With
# --own-network, the network is private too: X servers' abstract sockets live in the
# network namespace, and a suite inside the root would otherwise meet, under the same
# display numbers, the X servers of a suite running outside it. Before the namespace ends,
# each Wine server still running in it is awaited: a Wine server saves its prefix's
# registry as it ends, and one killed with the namespace loses what it has not saved.
in_root() {
    local network=()
    if [[ $1 == --own-network ]]; then
        network=(--net)
        shift
    fi
    local dir=$1
    shift
    unshare --mount --propagation private --pid "${network[@]}" --fork --kill-child -- bash -euo pipefail -c '
        dir=$1
        shift
        mount -t tmpfs -o mode=755,nosuid tmpfs "$dir/dev"
        for node in null zero full random urandom tty; do
            touch "$dir/dev/$node"
            mount --bind "/dev/$node" "$dir/dev/$node"
        done
        # Process substitution, <(...), reads its pipe through /dev/fd.
        ln -s /proc/self/fd "$dir/dev/fd"
        mkdir -p "$dir/dev/pts" "$dir/dev/shm"
        mount -t devpts -o newinstance,ptmxmode=0666 devpts "$dir/dev/pts"
        ln -s pts/ptmx "$dir/dev/ptmx"
        mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$dir/dev/shm"
        mount -t proc proc "$dir/proc"
        mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$dir/tmp"
        touch "$dir/etc/resolv.conf"
        mount --bind -o ro /etc/resolv.conf "$dir/etc/resolv.conf"
        status=0
        chroot "$dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@" || status=$?
        # Each Wine server, as the user it runs as, in its prefix (WINEPREFIX, or ~/.wine);
        # one that a minute does not see end (a persistent one) is told to end.
        for process in "$dir"/proc/[0-9]*; do
            [[ $(cat "$process/comm" 2>/dev/null) == wineserver* ]] || continue
            environment=$(tr "\0" "\n" <"$process/environ" 2>/dev/null) || continue
            prefix=$(sed -n "s/^WINEPREFIX=//p" <<<"$environment")
            home=$(sed -n "s/^HOME=//p" <<<"$environment")
            server=(chroot --userspec="$(stat -c %u:%g "$process")" "$dir" env HOME="$home" WINEPREFIX="${prefix:-$home/.wine}" wineserver)
            timeout 60 "${server[@]}" --wait || { "${server[@]}" --kill; "${server[@]}" --wait; } || true
        done
        exit $status
    ' in_root "$dir" "$@"
}

if [[ ! -d $root || $(cat "$root.recipe" 2>/dev/null) != "$recipe" ]]; then
    echo "Making a root of Debian $release in $root"
    rm -rf "$root" "$root.new" "$root.recipe"
    mkdir -p "$cache"
    architectures=$(dpkg --print-architecture)
    extra=()
    if [[ $i386 == yes ]]; then
        architectures+=,i386
        extra=(wine32:i386)
    fi
    mmdebstrap --quiet --variant=apt --architectures="$architectures" "$release" "$root.new" "$mirror"
    mkdir -p "$root.new/work"
    cp "$tree/scripts/install-deps.sh" "$root.new/work/install-deps.sh"
    in_root "$root.new" /work/install-deps.sh "${extra[@]}"
    rm "$root.new/work/install-deps.sh"
    mv "$root.new" "$root"
    echo "$recipe" >"$root.recipe"
fi

copy=$root/work/pestrol
rm -rf "$copy"
mkdir -p "$copy"
tar -C "$tree" --exclude-vcs --exclude='./build*' -cf - . | tar -C "$copy" -xf -
echo "Running the suite on Debian $release${*:+ with $*}"
in_root --own-network "$root" CI="${CI:-}" PESTROL_WERROR="${PESTROL_WERROR:-}" PESTROL_JOBS="${PESTROL_JOBS:-}" "$@" \
    bash -c 'cd /work/pestrol && scripts/test.sh'
