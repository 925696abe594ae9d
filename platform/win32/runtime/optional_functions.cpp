/*
 * Looks system functions up by name at run time and keeps each library's table in a function-local
 * static, so the lookup runs once, even when threads race to the first call.
 */
#include "runtime/optional_functions.h"

namespace Runtime {
namespace {

template <class Function>
void find(HMODULE library, const char* name, Function& function)
{
    // GetProcAddress gives null for a name the library lacks, and that null stays in the table.
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

} // namespace

const User32Functions& OptionalUser32()
{
    static const User32Functions functions = [] {
        User32Functions found;
        // Every program on the layer imports user32.
        HMODULE user32 = GetModuleHandleW(L"user32.dll");
        find(user32, "AdjustWindowRectExForDpi", found.AdjustWindowRectExForDpi);
        find(user32, "GetDpiForWindow", found.GetDpiForWindow);
        find(user32, "SystemParametersInfoForDpi", found.SystemParametersInfoForDpi);
        return found;
    }();
    return functions;
}

const OleaccFunctions* Oleacc()
{
    static const OleaccFunctions functions = [] {
        OleaccFunctions found;
        // Only the system directory is searched, not the program's own. The library stays loaded,
        // since the table's pointers lead into it.
        if (HMODULE oleacc = LoadLibraryExW(L"oleacc.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
            find(oleacc, "CreateStdAccessibleObject", found.CreateStdAccessibleObject);
            find(oleacc, "LresultFromObject", found.LresultFromObject);
        }
        return found;
    }();
    // One missing function withholds the whole table, so callers test one pointer.
    return functions.CreateStdAccessibleObject && functions.LresultFromObject ? &functions : nullptr;
}

} // namespace Runtime
