# Who makes Pestrol: the Debian package names them as its maintainer, and the Windows
# installer their name as its publisher.
set(PESTROL_MAINTAINER "Pestrol developers <pestrol@example.org>" CACHE STRING
    "Who the package names as its maintainer, as \"Name <address>\"")
