# cpack makes a Debian package of what cmake --install puts down.
include(${CMAKE_CURRENT_LIST_DIR}/Maintainer.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME pestrol)
set(CPACK_PACKAGE_VERSION ${PESTROL_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Paints a red rectangle and a fading green one over it")
set(CPACK_PACKAGE_DESCRIPTION "Pestrol opens one window with a picture area, the buttons \"kresli\"
and \"kresli2\" and the fields \"R\", \"G\" and \"B\". A click on \"kresli2\"
paints an opaque red rectangle, then paints an overlapping green rectangle
256 times with its opacity falling from full to none, 20 ms apart. The
window does not respond while it draws, about five seconds.")
set(CPACK_PACKAGE_CONTACT "${PESTROL_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries it links come from dpkg-shlibdeps, and with Qt's GUI library its X11
# platform plugin. The X11 fill path opens libxcb and libxcb-render at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libxcb1, libxcb-render0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
