#pragma once

#include "runtime/error_or.h"

namespace Drawing {

// Opens libraries at run time and looks symbols up in them. A library's symbols are kept
// from the rest of the process, and it stays open until the process ends, as the toolkit's
// platform plugin keeps its own libxcb or libwayland-client. The fills' libraries are
// opened rather than linked: linked into the program, they would lengthen every symbol
// lookup of the toolkit's at start-up. A failure's reason is what dlerror says of it.
Runtime::ErrorOr<void*> OpenLibrary(const char* file);
Runtime::ErrorOr<void*> SymbolAddress(void* library, const char* name);

template <typename Symbol>
Runtime::ErrorOr<void> FindSymbol(void* library, const char* name, Symbol& symbol)
{
    symbol = reinterpret_cast<Symbol>(TRY(SymbolAddress(library, name)));
    return {};
}

// One library's symbols as a struct of typed pointers, each named as the symbol, from a
// list of the library's functions, FUNCTION(name), and of its data, DATA(name, type):
//
//     #define FOO_SYMBOLS(FUNCTION, DATA) FUNCTION(foo_open) DATA(foo_table, foo_interface)
//     PESTROL_LIBRARY(Foo, "libfoo.so.1", FOO_SYMBOLS)
//
// A function's type is the one its header declares, so every call through it is checked.
#define PESTROL_LIBRARY(Name, file, SYMBOLS)                                                  \
    struct Name {                                                                               \
        static constexpr const char* File = file;                                              \
        SYMBOLS(PESTROL_LIBRARY_FUNCTION, PESTROL_LIBRARY_DATA)                                 \
        Runtime::ErrorOr<void> LookUp(void* library)                                            \
        {                                                                                       \
            SYMBOLS(PESTROL_LIBRARY_FIND_FUNCTION, PESTROL_LIBRARY_FIND_DATA)                   \
            return {};                                                                          \
        }                                                                                       \
    };
#define PESTROL_LIBRARY_FUNCTION(name) decltype(&::name) name = nullptr;
#define PESTROL_LIBRARY_DATA(name, type) type* name = nullptr;
#define PESTROL_LIBRARY_FIND_FUNCTION(name) TRY(FindSymbol(library, #name, name));
#define PESTROL_LIBRARY_FIND_DATA(name, type) TRY(FindSymbol(library, #name, name));

// A library's symbols, opened and looked up on the first call only; the same failure, then
// and on every later call, where the library or a symbol could not be had.
template <typename Library>
const Runtime::ErrorOr<const Library*>& Load()
{
    static const Runtime::ErrorOr<const Library*> loaded = []() -> Runtime::ErrorOr<const Library*> {
        static Library symbols;
        void* library = TRY(OpenLibrary(Library::File));
        TRY(symbols.LookUp(library));
        return &symbols;
    }();
    return loaded;
}

} // namespace Drawing
