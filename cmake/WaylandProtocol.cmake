# wayland_protocol(TARGET XML): generates the client header of the Wayland protocol in XML
# (NAME-client-protocol.h, NAME being the file's name less .xml) and its code, which
# comes as C from wayland-scanner, and builds both into TARGET, whose sources include the
# header by that name. WAYLAND_PROTOCOLS_DIR holds the protocols of Debian's
# wayland-protocols. libwayland-client itself is the imported target
# PkgConfig::WAYLAND_CLIENT, checked once for the whole build by platform/.
enable_language(C)
find_package(PkgConfig REQUIRED)
pkg_get_variable(WAYLAND_SCANNER wayland-scanner wayland_scanner)
pkg_get_variable(WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)

function(wayland_protocol target xml)
    get_filename_component(name ${xml} NAME_WLE)
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/protocol)
    add_custom_command(
        OUTPUT ${dir}/${name}-client-protocol.h ${dir}/${name}-protocol.c
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${dir}/${name}-client-protocol.h
        COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${dir}/${name}-protocol.c
        DEPENDS ${xml})
    target_sources(${target} PRIVATE ${dir}/${name}-client-protocol.h ${dir}/${name}-protocol.c)
    target_include_directories(${target} PRIVATE ${dir})
    target_link_libraries(${target} PRIVATE PkgConfig::WAYLAND_CLIENT)
endfunction()
