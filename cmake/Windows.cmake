# Pestrol.exe: the same program on the layer's Windows implementation, one executable
# linked statically, of the windows subsystem, that needs only what every Windows has.
add_compile_options(-Wall -Wextra)
# With debugging information, which the link moves out of the shipped program (below).
add_compile_options(-g)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
add_link_options(-static)
# The linker stamps the executable's header with SOURCE_DATE_EPOCH when it is set: here
# always, with the moment the version was taken at.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${configured_at})
# WinMain is the process's entry: the C runtime calls it with the real hInstance and nCmdShow.
set(CMAKE_WIN32_EXECUTABLE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
# The architecture as Windows Installer names it, in the installer's and the archive's names.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL x86_64)
    set(PESTROL_MSI_ARCH x64)
else()
    set(PESTROL_MSI_ARCH x86)
endif()

include(CTest)

add_subdirectory(platform)
add_subdirectory(src)
# A program of this build linked stripped, its debugging information kept beside it in
# NAME.exe.debug. Pestrol.exe ships so, and neither the installer nor the archive carries
# the .debug file.
function(pestrol_link_stripped target)
    set_property(TARGET ${target} PROPERTY CXX_LINKER_LAUNCHER ${CMAKE_CXX_LINKER_LAUNCHER}
        bash ${PROJECT_SOURCE_DIR}/resources/windows/split_debug_info.sh ${CMAKE_OBJCOPY} ${PROJECT_BINARY_DIR}/${target}.exe)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/resources/windows/split_debug_info.sh)
endfunction()
pestrol_link_stripped(Pestrol)
add_subdirectory(resources/windows)
add_subdirectory(resources/windows/installer)

# Where Form1 puts its controls, for the test programs and the bench's floor.
add_subdirectory(tools/drivers/form1)

if(BUILD_TESTING)
    add_subdirectory(tests/windows)
endif()

if(PESTROL_BUILD_BENCH)
    add_subdirectory(bench)
endif()
