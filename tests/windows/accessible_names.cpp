// Prints the controls of the running window "Form1" as a screen reader finds them through
// Microsoft Active Accessibility: from the window's client object, each child's client
// object, its role and its name, one "class role name" line each, tab-separated, in the
// order the window gives them, to standard error; the class, of the window behind the
// object, tells the test which control is which. Exits with 1 where the window or its
// objects are not found.
#include <windows.h>

#include <oleacc.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string utf8(const wchar_t* text, int length)
{
    std::string bytes(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
    return bytes;
}

VARIANT self()
{
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = CHILDID_SELF;
    return child;
}

std::string roleOf(IAccessible& object)
{
    VARIANT role;
    VariantInit(&role);
    if (FAILED(object.get_accRole(self(), &role)) || role.vt != VT_I4)
        return "?";
    return std::to_string(role.lVal);
}

std::string classOf(HWND window)
{
    wchar_t name[64] {};
    return utf8(name, GetClassNameW(window, name, 64));
}

std::string nameOf(IAccessible& object)
{
    BSTR name = nullptr;
    if (object.get_accName(self(), &name) != S_OK || !name)
        return "";
    std::string text = utf8(name, static_cast<int>(SysStringLen(name)));
    SysFreeString(name);
    return text;
}

// The window that the child object stands for, and its client object.
IAccessible* clientObjectOf(const VARIANT& child, HWND& window)
{
    IAccessible* object = nullptr;
    if (child.vt != VT_DISPATCH || !child.pdispVal || FAILED(child.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&object))))
        return nullptr;
    const HRESULT found = WindowFromAccessibleObject(object, &window);
    object->Release();
    object = nullptr;
    if (FAILED(found) || FAILED(AccessibleObjectFromWindow(window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object))))
        return nullptr;
    return object;
}

} // namespace

int main()
{
    CoInitialize(nullptr);
    HWND form = FindWindowW(nullptr, L"Form1");
    IAccessible* client = nullptr;
    if (!form || FAILED(AccessibleObjectFromWindow(form, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&client)))) {
        std::fputs("no window Form1, or no object of it\n", stderr);
        return 1;
    }
    LONG count = 0;
    client->get_accChildCount(&count);
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    LONG obtained = 0;
    AccessibleChildren(client, 0, count, children.data(), &obtained);
    std::string list;
    int status = obtained == count ? 0 : 1;
    for (LONG i = 0; i < obtained; ++i) {
        HWND window = nullptr;
        if (IAccessible* object = clientObjectOf(children[static_cast<std::size_t>(i)], window)) {
            list += classOf(window) + "\t" + roleOf(*object) + "\t" + nameOf(*object) + "\n";
            object->Release();
        } else {
            status = 1;
        }
        VariantClear(&children[static_cast<std::size_t>(i)]);
    }
    client->Release();
    // Lines end in a line feed alone, as on the test's side.
    _setmode(_fileno(stderr), _O_BINARY);
    std::fputs(list.c_str(), stderr);
    CoUninitialize();
    return status;
}
