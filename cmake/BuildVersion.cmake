# Pestrol's version is 1.0 with a build and a revision number set when the build is
# configured: days since 2000-01-01 and half-seconds since that day's midnight (UTC).
# string(TIMESTAMP) takes SOURCE_DATE_EPOCH when it is set, so builds can be reproduced.
string(TIMESTAMP configured_at "%s" UTC)
math(EXPR since_2000 "${configured_at} - 946684800")
math(EXPR PESTROL_BUILD_NUMBER "${since_2000} / 86400")
math(EXPR PESTROL_REVISION_NUMBER "(${since_2000} % 86400) / 2")
set(PESTROL_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PESTROL_BUILD_NUMBER}.${PESTROL_REVISION_NUMBER}")
# The day of that same moment, as the metadata and the package's changelog give it.
string(TIMESTAMP PESTROL_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP PESTROL_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
