#pragma once

#include <dlfcn.h>

namespace Drawing {

// Looks a function of a library opened with dlopen up; false where it lacks it.
template <typename Symbol>
bool ResolveSymbol(void* library, const char* name, Symbol& symbol)
{
    symbol = reinterpret_cast<Symbol>(dlsym(library, name));
    return symbol != nullptr;
}

} // namespace Drawing
