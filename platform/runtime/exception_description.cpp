/*
 * Describes the exception being handled by rethrowing it and catching it again by type. Call it
 * only inside a catch block: a bare throw with no exception in flight ends in std::terminate.
 */
#include "runtime/exception_description.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

namespace Runtime {
namespace {

std::string readableName(const std::type_info* type)
{
    if (!type)
        return "an exception";
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free; if it fails, the mangled name is
    // used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), &std::free);
    return status == 0 ? demangled.get() : type->name();
}

} // namespace

std::string DescribeCurrentException()
{
    try {
        throw;
    } catch (const std::exception& exception) {
        std::string what = exception.what();
        std::replace(what.begin(), what.end(), '\n', ' ');
        return readableName(&typeid(exception)) + ": " + what;
    } catch (...) {
        return readableName(abi::__cxa_current_exception_type());
    }
}

} // namespace Runtime
