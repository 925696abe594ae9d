# Roots of Debian, for what this machine's own system does not have: the other supported
# release, and the architectures the cross legs need (scripts/lib/legs.sh), so that the
# host's own architectures and system libraries stay as they are. Each root is made with mmdebstrap from the Debian mirror this
# machine's apt uses, with what scripts/install-deps.sh installs there, and kept in
# PESTROL_ROOT_CACHE (/var/cache/pestrol/roots by default), outside the clone; it is made
# again when its recipe (the package list or this file) changes. Sourced by scripts that
# run as root; needs mmdebstrap.

# The mirror this machine's apt takes its own release from.
debian_root_mirror() {
    local release find mirror
    release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    find=(apt-get indextargets --format '$(RELEASE) $(SITE)' 'Created-By: Packages')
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
# is killed and every mount it made goes with the namespace. Before the namespace ends,
# each Wine server still running in it is awaited: a Wine server saves its prefix's
# registry as it ends, and one killed with the namespace loses what it has not saved. With
# --own-network, the network is private too: X servers' abstract sockets live in the
# network namespace, and a suite inside the root would otherwise meet, under the same
# display numbers, the X servers of a suite running outside it. With --tree, the folder
# TREE is the root's /work/pestrol, the same files inside and out.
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
    ' debian_root_run "$dir" "$tree" "$@"
}

# debian_root_copy_tree TREE FOLDER
# Makes FOLDER a fresh copy of the tree's files, without its builds and version control.
debian_root_copy_tree() {
    local tree=$1 copy=$2
    rm -rf "$copy"
    mkdir -p "$copy"
    tar -C "$tree" --exclude-vcs --exclude='./build*' -cf - . | tar -C "$copy" -xf -
}

# debian_root RELEASE TREE [ARCHITECTURE...]
# Prints the folder of the root of the release with the given architectures besides the
# machine's own, made when missing or out of date, with what TREE's scripts/install-deps.sh
# installs there for them.
debian_root() {
    local release=$1 tree=$2
    shift 2
    local foreign=$*
    local cache=${PESTROL_ROOT_CACHE:-/var/cache/pestrol/roots}
    local root=$cache/$release
    [[ -z $foreign ]] || root+=-${foreign// /-}
    local recipe
    recipe=$({ cat "$tree/scripts/install-deps.sh" "$tree/scripts/lib/debian_root.sh"; echo "$foreign"; } | sha256sum | cut -d' ' -f1)
    if [[ -d $root && $(cat "$root.recipe" 2>/dev/null) == "$recipe" ]]; then
        echo "$root"
        return
    fi
    echo "Making a root of Debian $release in $root" >&2
    rm -rf "$root" "$root.new" "$root.recipe"
    mkdir -p "$cache"
    local architectures mirror
    architectures=$(dpkg --print-architecture)
    for architecture in $foreign; do
        architectures+=,$architecture
    done
    mirror=$(debian_root_mirror)
    mmdebstrap --quiet --variant=apt --architectures="$architectures" "$release" "$root.new" "$mirror" >&2
    mkdir -p "$root.new/work"
    cp "$tree/scripts/install-deps.sh" "$root.new/work/install-deps.sh"
    debian_root_run "$root.new" PESTROL_FOREIGN_ARCHITECTURES="$foreign" /work/install-deps.sh >&2
    rm "$root.new/work/install-deps.sh"
    mv "$root.new" "$root"
    echo "$recipe" >"$root.recipe"
    echo "$root"
}
