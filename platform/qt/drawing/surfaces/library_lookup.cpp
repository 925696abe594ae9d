/*
 * Opens shared libraries and finds their symbols, keeping the reason for the latest failure.
 */
#include "drawing/surfaces/library_lookup.h"

#include <dlfcn.h>

namespace Drawing {
namespace {

// What failed, followed by what dlerror says of it.
std::string withDlError(std::string what)
{
    // Reading dlerror clears its message, so it is read once and kept.
    if (const char* said = dlerror())
        what += std::string(": ") + said;
    return what;
}

} // namespace

void* LibraryLookup::Open(const char* file)
{
    // RTLD_NOW makes an unresolved function fail here rather than at its first call.
    void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        whyNot_ = withDlError(std::string(file) + " could not be opened");
    return library;
}

void* LibraryLookup::address(void* library, const char* name)
{
    void* found = dlsym(library, name);
    // A success leaves an earlier reason in place, so whyNot_ has a meaning only after a null.
    if (!found)
        whyNot_ = withDlError(std::string(name) + " could not be looked up");
    return found;
}

} // namespace Drawing
