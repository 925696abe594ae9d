#pragma once

#include <string>
#include <string_view>

namespace Runtime {

// The layer takes text in UTF-8 and hands the system UTF-16, for its ...W functions.
std::wstring Wide(std::string_view utf8);

} // namespace Runtime
