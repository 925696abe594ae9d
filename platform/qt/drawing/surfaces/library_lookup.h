#pragma once

#include "drawing/surfaces/error_or.h"

#include <string>

namespace Drawing {

// Opens libraries at run time and looks symbols up in them. A library's symbols are kept
// from the rest of the process, and it stays open until the process ends, as the toolkit's
// platform plugin keeps its own libxcb or libwayland-client. The fills' libraries are
// opened rather than linked: linked into the program, they would lengthen every symbol
// lookup of the toolkit's at start-up.
class LibraryLookup {
public:
    // Null where the library cannot be opened.
    void* Open(const char* file);

    // False where the library lacks the symbol.
    template <typename Symbol>
    bool Find(void* library, const char* name, Symbol& symbol)
    {
        symbol = reinterpret_cast<Symbol>(address(library, name));
        return symbol != nullptr;
    }

    // What failed last, and what dlerror said of it.
    const std::string& WhyNot() const { return whyNot_; }

private:
    void* address(void* library, const char* name);

    std::string whyNot_;
};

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
        bool LookUp(LibraryLookup& lookup, void* library)                                       \
        {                                                                                       \
            return true SYMBOLS(PESTROL_LIBRARY_FIND_FUNCTION, PESTROL_LIBRARY_FIND_DATA);      \
        }                                                                                       \
    };
#define PESTROL_LIBRARY_FUNCTION(name) decltype(&::name) name = nullptr;
#define PESTROL_LIBRARY_DATA(name, type) type* name = nullptr;
#define PESTROL_LIBRARY_FIND_FUNCTION(name) &&lookup.Find(library, #name, name)
#define PESTROL_LIBRARY_FIND_DATA(name, type) &&lookup.Find(library, #name, name)

// A library's symbols, opened and looked up on the first call only; the same failure, then
// and on every later call, where the library or a symbol could not be had.
template <typename Library>
const ErrorOr<const Library*>& Load()
{
    static const ErrorOr<const Library*> loaded = []() -> ErrorOr<const Library*> {
        static Library symbols;
        LibraryLookup lookup;
        void* library = lookup.Open(Library::File);
        if (!library || !symbols.LookUp(lookup, library))
            return Failure {lookup.WhyNot()};
        return &symbols;
    }();
    return loaded;
}

} // namespace Drawing
