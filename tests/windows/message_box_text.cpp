// Usage: message_box_text TITLE, where TITLE is ASCII
// Writes the text of the message box titled TITLE, as UTF-8, to standard error, read from
// the box's static text with WM_GETTEXT as another program reads it: the tests under Wine
// ask what a failure says (tst_failures_wine). Ends with status 1 when there is no such box.
#include <windows.h>

#include <string>

namespace {

BOOL CALLBACK keepStaticText(HWND child, LPARAM found)
{
    wchar_t className[16] {};
    GetClassNameW(child, className, 16);
    if (lstrcmpiW(className, L"Static") != 0)
        return TRUE;
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(child, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length) || length == 0)
        return TRUE;
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(child, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG, 5000, &copied);
    text.resize(copied);
    *reinterpret_cast<std::wstring*>(found) = text;
    return FALSE;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    // A message box is a dialog, of the system's dialog class.
    HWND box = FindWindowA("#32770", argv[1]);
    if (!box)
        return 1;
    std::wstring text;
    EnumChildWindows(box, keepStaticText, reinterpret_cast<LPARAM>(&text));
    if (text.empty())
        return 1;
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size, nullptr, nullptr);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
    return 0;
}
