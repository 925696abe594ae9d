# cpack makes a Debian package of what cmake --install puts down.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pestrol)
set(CPACK_PACKAGE_VERSION ${PESTROL_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Paints a red rectangle and a fading green one over it")
set(CPACK_PACKAGE_CONTACT "Pestrol developers")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries it links come from dpkg-shlibdeps; Qt loads its platform plugins, and so
# the X11 one, at run time, and the X11 fill path libxcb and libxcb-render.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libxcb1, libxcb-render0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
