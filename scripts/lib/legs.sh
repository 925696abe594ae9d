# Sourced by scripts/test.sh and scripts/test-other-release.sh.
# The suite's legs by default on a Debian release: the Linux build's on each, and the
# whole Windows suite against one architecture on each, which CI's time allows: x86-64 on
# Debian 12, 32-bit x86 on Debian 13. PESTROL_LEGS names others.
default_legs() {
    case $1 in
        bookworm) echo linux windows-x86_64 ;;
        trixie) echo linux windows-i686 ;;
        *) echo linux windows-x86_64 windows-i686 ;;
    esac
}
