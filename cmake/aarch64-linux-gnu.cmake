# Cross-builds for arm64 Linux with Debian's cross toolchain and the :arm64 libraries of
# a multiarch system. Programs of the build that the build or its tests run (the icon's
# maker, the tests) run under the user-mode emulator, named here and nowhere else.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(toolchain_prefix aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${toolchain_prefix}-gcc)
set(CMAKE_CXX_COMPILER ${toolchain_prefix}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${toolchain_prefix})
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${toolchain_prefix}/pkgconfig:/usr/share/pkgconfig)
