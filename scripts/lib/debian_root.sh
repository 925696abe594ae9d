# Roots of Debian releases and architectures that this machine's own system does not
# have, for the suites and builds that need one, kept apart from the host's system: made
# with mmdebstrap from the Debian mirror this machine's apt uses, each with what
# scripts/install-deps.sh installs in it, and kept in PESTROL_ROOT_CACHE
# (/var/cache/pestrol/roots by default), outside the clone. A root is made again when its
# recipe (the package list, this file or the script that asks for it) changes.
# Sourced by scripts that run as root; needs mmdebstrap.

# The mirror this machine's apt takes its own release from.
debian_root_mirror() {
    local release
    release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    local find=(apt-get indextargets --format '$(RELEASE) $(SITE)' 'Created-By: Packages')
    local mirror
    mirror=$("${find[@]}" | awk -v release="$release" '$1 == release { print $2; exit }')
    if [[ -z $mirror ]]; then
        apt-get update -qq
        mirror=$("${find[@]}" | awk -v release="$release" '$1 == release { print $2; exit }')
    fi
    [[ -n $mirror ]] || { echo "apt has no mirror for $release" >&2; return 1; }
    echo "$mirror"
}

# debian_root_run [--own-network] [--tree TREE] ROOT COMMAND...
# Runs a command as root inside the root, with a private /dev, /proc, /tmp and /dev/shm,
# sharing only the network (for apt) and the name server's address, in a mount and PID
# namespace of its own: when the command ends, however it ends, every process it started
# is killed and every mount it made goes with the namespace. With --own-network, the
# network is private too: X servers' abstract sockets live in the network namespace, and a
# suite inside the root would otherwise meet, under the same display numbers, the X
# servers of a suite running outside it. With --tree, the folder TREE is the root's
# /work/pestrol, the same files inside and out.
debian_root_run() {
    local network=() tree=
    while [[ $1 == --* ]]; do
        case $1 in
            --own-network) network=(--net); shift ;;
            --tree) tree=$2; shift 2 ;;
            *) echo "debian_root_run: unknown option $1" >&2; return 2 ;;
        esac
    done
    local dir=$1
    shift
    unshare --mount --propagation private --pid "${network[@]}" --fork --kill-child -- bash -euo pipefail -c '
        dir=$1
        tree=$2
        shift 2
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
        if [[ -n $tree ]]; then
            mkdir -p "$dir/work/pestrol"
            mount --bind "$tree" "$dir/work/pestrol"
        fi
        exec chroot "$dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"
    ' debian_root_run "$dir" "$tree" "$@"
}

# debian_root NAME RELEASE TREE RECIPE_SCRIPT [TARGET_ARCHITECTURE]
# Prints the folder of the root NAME of the release, made when missing or out of date, with
# what TREE's scripts/install-deps.sh installs for the target architecture (the host's when
# none is given, which is then the root's only one).
debian_root() {
    local name=$1 release=$2 tree=$3 recipe_script=$4 target=${5:-}
    local cache=${PESTROL_ROOT_CACHE:-/var/cache/pestrol/roots}
    local root=$cache/$name
    local recipe
    recipe=$(cat "$tree/scripts/install-deps.sh" "$tree/scripts/lib/debian_root.sh" "$recipe_script" | sha256sum | cut -d' ' -f1)
    if [[ -d $root && $(cat "$root.recipe" 2>/dev/null) == "$recipe" ]]; then
        echo "$root"
        return
    fi
    echo "Making a root of Debian $release${target:+ for $target} in $root" >&2
    rm -rf "$root" "$root.new" "$root.recipe"
    mkdir -p "$cache"
    local architectures=()
    [[ -z $target ]] || architectures=(--architectures="$(dpkg --print-architecture),$target")
    local mirror
    mirror=$(debian_root_mirror)
    mmdebstrap --quiet --variant=apt "${architectures[@]}" "$release" "$root.new" "$mirror" >&2
    mkdir -p "$root.new/work"
    cp "$tree/scripts/install-deps.sh" "$root.new/work/install-deps.sh"
    debian_root_run "$root.new" env PESTROL_TARGET_ARCH="$target" /work/install-deps.sh >&2
    rm "$root.new/work/install-deps.sh"
    mv "$root.new" "$root"
    echo "$recipe" >"$root.recipe"
    echo "$root"
}
