# Font set-ups of a known base cell, for the tests and the benchmarks: the toolkit finds
# only the test's bitmap font. FONTS_5X13 and FONTS_7X16 are their FONTCONFIG_FILEs.
foreach(cell IN ITEMS 5x13 7x16)
    set(FONT_DIR ${PROJECT_SOURCE_DIR}/tests/fonts/cell-${cell})
    set(CACHE_DIR ${PROJECT_BINARY_DIR}/font-cache-${cell})
    # Made here: programs that start at once would each make it, and fontconfig takes the
    # loser's failed mkdir for a cache it cannot write, which it says on standard error.
    file(MAKE_DIRECTORY ${CACHE_DIR})
    configure_file(${PROJECT_SOURCE_DIR}/tests/fonts/fonts.conf.in ${PROJECT_BINARY_DIR}/fonts-${cell}.conf @ONLY)
endforeach()
set(FONTS_5X13 ${PROJECT_BINARY_DIR}/fonts-5x13.conf)
set(FONTS_7X16 ${PROJECT_BINARY_DIR}/fonts-7x16.conf)
# Wine reads outline fonts only: its set-up of the same cell has a font of its own.
set(FONT_DIR ${PROJECT_SOURCE_DIR}/tests/fonts/wine-cell-5x13)
set(CACHE_DIR ${PROJECT_BINARY_DIR}/font-cache-wine-5x13)
file(MAKE_DIRECTORY ${CACHE_DIR})
configure_file(${PROJECT_SOURCE_DIR}/tests/fonts/fonts.conf.in ${PROJECT_BINARY_DIR}/fonts-wine-5x13.conf @ONLY)
set(WINE_FONTS_5X13 ${PROJECT_BINARY_DIR}/fonts-wine-5x13.conf)
