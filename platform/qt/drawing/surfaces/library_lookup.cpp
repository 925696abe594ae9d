/*
 * Wraps dlopen and dlsym so that a failure comes back as a value.
 */
#include "drawing/surfaces/library_lookup.h"

#include <dlfcn.h>

#include <string>

namespace Drawing {
namespace {

// What failed, followed by what dlerror says of it.
Runtime::Failure withDlError(std::string what)
{
    // Reading dlerror also clears it, so the message is fetched once and kept.
    if (const char* said = dlerror())
        what += std::string(": ") + said;
    return {what};
}

} // namespace

Runtime::ErrorOr<void*> OpenLibrary(const char* file)
{
    // RTLD_NOW makes an unresolved function fail here rather than at its first call.
    if (void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL))
        return library;
    return withDlError(std::string(file) + " could not be opened");
}

Runtime::ErrorOr<void*> SymbolAddress(void* library, const char* name)
{
    if (void* found = dlsym(library, name))
        return found;
    return withDlError(std::string(name) + " could not be looked up");
}

} // namespace Drawing
