#pragma once

#include <string>
#include <string_view>

namespace Runtime {

// The layer takes text in UTF-8 and hands the system UTF-16, for its ...W functions.
std::wstring Wide(std::string_view utf8);

// What the system gives in UTF-16, in UTF-8 for the layer's words.
std::string Narrow(std::wstring_view utf16);

} // namespace Runtime
