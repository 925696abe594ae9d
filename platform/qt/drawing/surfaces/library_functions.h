#pragma once

#include <optional>
#include <string>

namespace Drawing {

// Opens libraries at run time and looks symbols up in them. A library's symbols are kept
// from the rest of the process, and it stays open until the process ends, as the toolkit's
// platform plugin keeps its own libxcb or libwayland-client.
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

// The functions that lookUp finds, looked up on the first call only: null, then and on every
// later call, where a library or a function could not be had, and whyNot says which.
template <typename Functions, bool (*lookUp)(LibraryLookup&, Functions&)>
const Functions* LoadLibraryFunctions(std::string& whyNot)
{
    struct Loaded {
        std::optional<Functions> functions;
        std::string whyNot;
    };
    static const Loaded loaded = [] {
        LibraryLookup lookup;
        Functions functions {};
        if (lookUp(lookup, functions))
            return Loaded {functions, {}};
        return Loaded {std::nullopt, lookup.WhyNot()};
    }();
    if (!loaded.functions)
        whyNot = loaded.whyNot;
    return loaded.functions ? &*loaded.functions : nullptr;
}

} // namespace Drawing
