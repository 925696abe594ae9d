#pragma once

#include <string>
#include <string_view>

namespace Runtime {

// What is being handled in a catch block: "<type>: <what() on one line>" for a
// std::exception, the type's name for anything else.
std::string DescribeCurrentException();

} // namespace Runtime
