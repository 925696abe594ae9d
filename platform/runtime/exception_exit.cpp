/*
 * Ends the process with status 1 after writing one line about the exception being handled.
 * EndOnException must run inside a catch block, because describeCurrentException rethrows to learn
 * the type and text.
 */
#include "runtime/exception_exit.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

namespace Runtime {
namespace {

std::string readableName(const std::type_info* type)
{
    // The ABI gives no type for an exception thrown by another language's runtime.
    if (!type)
        return "an exception";
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? demangled.get() : type->name();
}

std::string describeCurrentException()
{
    try {
        throw;
    } catch (const std::exception& exception) {
        std::string what = exception.what();
        // Keeps the report on one line: "a\nb" becomes "a b".
        std::replace(what.begin(), what.end(), '\n', ' ');
        return readableName(&typeid(exception)) + ": " + what;
    } catch (...) {
        return readableName(abi::__cxa_current_exception_type());
    }
}

} // namespace

void EndOnException(std::string_view where) noexcept
{
    std::string line;
    // Building the description can itself throw, for example when memory runs out; the fallback
    // then leaves the exception's details out.
    try {
        line = "Pestrol: " + std::string(where) + " threw " + describeCurrentException() + "\n";
    } catch (...) {
        line = "Pestrol: " + std::string(where) + " threw an exception\n";
    }
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    // The program's state is unknown after the throw: leave without tearing it down.
    std::_Exit(1);
}

} // namespace Runtime
