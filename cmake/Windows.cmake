# Pestrol.exe: the same program on the layer's Windows implementation, one executable
# linked statically, of the windows subsystem, that needs only what every Windows has.
add_compile_options(-Wall -Wextra)
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
add_link_options(-static)
# WinMain is the process's entry: the C runtime calls it with the real hInstance and nCmdShow.
set(CMAKE_WIN32_EXECUTABLE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

include(CTest)

add_subdirectory(platform)
add_subdirectory(src)
add_subdirectory(resources/windows)

if(BUILD_TESTING)
    add_subdirectory(tests/windows)
endif()
