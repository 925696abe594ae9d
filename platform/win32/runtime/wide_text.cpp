/*
 * Converts UTF-8 to UTF-16 in two passes, one to measure and one to fill.
 */
#include "runtime/wide_text.h"

#include <windows.h>

namespace Runtime {

std::wstring Wide(std::string_view utf8)
{
    // MultiByteToWideChar fails when given a length of zero.
    if (utf8.empty())
        return {};
    const int length = static_cast<int>(utf8.size());
    const int wideLength = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), wideLength);
    return wide;
}

} // namespace Runtime
