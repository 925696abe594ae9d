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
# cpack names the build machine's architecture unless told; a cross build's is the target's.
if(CMAKE_CROSSCOMPILING)
    execute_process(COMMAND dpkg-architecture --host-type ${CMAKE_LIBRARY_ARCHITECTURE} --query DEB_HOST_ARCH
        OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
# The libraries it links come from dpkg-shlibdeps, and with Qt's GUI library its X11
# platform plugin. The libraries the X11 fills open at run time are named by the layer, by
# file: Debian names a library's package after its file, libxcb-render.so.0 in
# libxcb-render0, with a hyphen before the number where the name ends in a digit.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(opened_packages)
foreach(library IN LISTS PESTROL_OPENED_X11_LIBRARIES)
    string(REGEX MATCH "^(.+)\\.so\\.([0-9]+)$" matched "${library}")
    if(NOT matched)
        message(FATAL_ERROR "no Debian package name for ${library}")
    endif()
    set(name "${CMAKE_MATCH_1}")
    set(number "${CMAKE_MATCH_2}")
    if(name MATCHES "[0-9]$")
        list(APPEND opened_packages "${name}-${number}")
    else()
        list(APPEND opened_packages "${name}${number}")
    endif()
endforeach()
list(JOIN opened_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
include(CPack)
