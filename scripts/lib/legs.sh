# Sourced by scripts/test.sh and scripts/lib/suite_in_root.sh.
# The suite's legs by default on a Debian release: the Linux build's and the arm64 build's
# on each, and the whole Windows suite against one architecture on each, x86-64 on Debian 12
# and 32-bit x86 on Debian 13, for CI's time allows one Windows leg a release on two cores.
# PESTROL_LEGS names others: both Windows legs pass on either release.
default_legs() {
    case $1 in
        bookworm) echo linux linux-arm64 windows-x86_64 ;;
        trixie) echo linux linux-arm64 windows-i686 ;;
        *) echo linux linux-arm64 windows-x86_64 windows-i686 ;;
    esac
}

# The architectures, besides the machine's own, that the given legs need: i386 for Wine's
# 32-bit half, arm64 for the arm64 libraries.
foreign_architectures_of() {
    local leg architectures=()
    for leg in "$@"; do
        case $leg in
            windows-i686) architectures+=(i386) ;;
            linux-arm64) architectures+=(arm64) ;;
        esac
    done
    echo "${architectures[@]}"
}
