#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest.h>

#include "runtime/wide_text.h"

#include <string>

// The fields take any text: what the program gives in UTF-8 reaches the ...W functions
// whole, and what the system names in UTF-16 reaches the layer's words whole.
TEST_CASE("UTF-8 becomes the same text in UTF-16, and back")
{
    const struct {
        const char* utf8;
        std::wstring utf16;
    } cases[] = {
        {"", L""},
        {"kresli2", L"kresli2"},
        {"\xC5\xA1t\xC4\x9Bt\xC3\xA9\xC4\x8D", L"\u0161t\u011bt\u00e9\u010d"},
        {"\xE7\x94\xBB", L"\u753b"},
        // Outside the basic plane: a surrogate pair.
        {"\xF0\x9F\x8E\xA8", L"\xD83C\xDFA8"},
    };
    for (const auto& text : cases) {
        CAPTURE(text.utf8);
        CHECK(Runtime::Wide(text.utf8) == text.utf16);
        CHECK(Runtime::Narrow(text.utf16) == text.utf8);
    }
}
