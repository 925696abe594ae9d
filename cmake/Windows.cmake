# Pestrol.exe: the same program on the layer's Windows implementation, one executable
# linked statically, of the windows subsystem, that needs only what every Windows has.
add_compile_options(-Wall -Wextra)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
add_link_options(-static)
# The linker stamps the executable's header with SOURCE_DATE_EPOCH when it is set: here
# always, with the moment the version was taken at.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${configured_at})
# WinMain is the process's entry: the C runtime calls it with the real hInstance and nCmdShow.
set(CMAKE_WIN32_EXECUTABLE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

include(CTest)

add_subdirectory(platform)
add_subdirectory(src)
add_subdirectory(resources/windows)
if(CMAKE_SYSTEM_PROCESSOR STREQUAL x86_64)
    add_subdirectory(resources/windows/installer)
endif()

# Where Form1 puts its controls, for the test programs and the bench's floor.
add_subdirectory(tools/drivers/form1)

if(BUILD_TESTING)
    add_subdirectory(tests/windows)
endif()

if(PESTROL_BUILD_BENCH)
    add_subdirectory(bench)
endif()
