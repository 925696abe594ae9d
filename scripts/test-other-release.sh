#!/usr/bin/env bash
# Runs the test command, scripts/test.sh, on the other of the two Debian releases Pestrol
# supports: on Debian 12 (bookworm) in a root of Debian 13 (trixie), and the other way
# round. Needs root, and asks sudo for it when not run as root.
#
# The root is made with mmdebstrap from the Debian mirror this machine's apt uses, and kept
# in PESTROL_ROOT_CACHE (/var/cache/pestrol/roots by default), outside the clone; it is made
# again when the package list (scripts/install-deps.sh) or this script changes. Each run
# tests a fresh copy of the tree inside the root, in a mount and PID namespace of its own:
# when the run ends, however it ends, every process it started is killed and every mount it
# made goes with the namespace.
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
if ((EUID != 0)); then
    exec sudo --preserve-env=PESTROL_ROOT_CACHE,PESTROL_WERROR "$0" "$@"
fi

. /etc/os-release
case ${VERSION_CODENAME:-} in
    bookworm) other=trixie ;;
    trixie) other=bookworm ;;
    *) echo "the other release is known only on Debian 12 or 13, not on ${PRETTY_NAME:-this system}" >&2; exit 1 ;;
esac

"$tree/scripts/install-deps.sh" mmdebstrap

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
root=$cache/$other
recipe=$(cat "$tree/scripts/install-deps.sh" "$0" | sha256sum | cut -d' ' -f1)

# Runs a command as root inside the given root, with a private /dev, /proc, /tmp and
# /dev/shm, sharing only the network (for apt) and the name server's address. With
# --own-network, the network is private too: X servers' abstract sockets live in the
# network namespace, and a suite inside the root would otherwise meet, under the same
# display numbers, the X servers of a suite running outside it.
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
        exec chroot "$dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
    ' in_root "$dir" "$@"
}

if [[ ! -d $root || $(cat "$root.recipe" 2>/dev/null) != "$recipe" ]]; then
    echo "Making a root of Debian $other in $root"
    rm -rf "$root" "$root.new" "$root.recipe"
    mkdir -p "$cache"
    mmdebstrap --quiet --variant=apt "$other" "$root.new" "$mirror"
    mkdir -p "$root.new/work"
    cp "$tree/scripts/install-deps.sh" "$root.new/work/install-deps.sh"
    in_root "$root.new" /work/install-deps.sh
    rm "$root.new/work/install-deps.sh"
    mv "$root.new" "$root"
    echo "$recipe" >"$root.recipe"
fi

copy=$root/work/pestrol
rm -rf "$copy"
mkdir -p "$copy"
tar -C "$tree" --exclude-vcs --exclude='./build*' -cf - . | tar -C "$copy" -xf -
echo "Running the suite on Debian $other"
in_root --own-network "$root" CI="${CI:-}" PESTROL_WERROR="${PESTROL_WERROR:-}" bash -c 'cd /work/pestrol && scripts/test.sh'
