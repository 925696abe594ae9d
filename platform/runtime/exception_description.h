#pragma once

#include <string>
#include <string_view>

namespace Runtime {

// What is being handled in a catch block: "<type>: <what() on one line>" for a
// std::exception, the type's name for anything else.
std::string DescribeCurrentException();

// The line that tells the user that the code at where threw what is being handled:
// "Pestrol: <where> threw <DescribeCurrentException()>", with no line end; without the
// exception's description where even that line cannot be made.
std::string ExceptionLine(std::string_view where) noexcept;

} // namespace Runtime
