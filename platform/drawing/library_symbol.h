#pragma once

#include <dlfcn.h>

#include <string>

namespace Drawing {

// What failed, followed by what dlerror says of it.
inline std::string WithDlError(std::string what)
{
    if (const char* said = dlerror())
        what += std::string(": ") + said;
    return what;
}

// Opens a library, its symbols kept from the rest of the process; null where it cannot be
// opened, and whyNot says why.
inline void* OpenLibrary(const char* file, std::string& whyNot)
{
    void* library = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        whyNot = WithDlError(std::string(file) + " could not be opened");
    return library;
}

// Looks a function of a library opened with dlopen up; false where it lacks it, and
// whyNot says so.
template <typename Symbol>
bool ResolveSymbol(void* library, const char* name, Symbol& symbol, std::string& whyNot)
{
    symbol = reinterpret_cast<Symbol>(dlsym(library, name));
    if (!symbol)
        whyNot = WithDlError(std::string(name) + " could not be looked up");
    return symbol != nullptr;
}

} // namespace Drawing
