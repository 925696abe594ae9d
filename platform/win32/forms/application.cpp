#include "forms/application.h"

#include "forms/form.h"
#include "forms/native_control.h"

#include <algorithm>

namespace Forms {
namespace {

bool hasClass(HWND window, const wchar_t* name)
{
    wchar_t className[16] {};
    GetClassNameW(window, className, 16);
    return lstrcmpiW(className, name) == 0;
}

// Tab and Shift+Tab move through the form's tab stops, and Enter clicks a focused button,
// as Space does. The system's dialog handling (IsDialogMessage) is not used: in a window
// that is no dialog it would turn Enter into IDOK, and it orders Tab by the z-order.
bool handledAsDialogKey(const MSG& message, const NativeControl& form)
{
    if (message.message != WM_KEYDOWN || !IsChild(form.Handle(), message.hwnd))
        return false;
    if (message.wParam == VK_TAB) {
        const std::vector<HWND>& order = form.tabOrder;
        if (order.empty())
            return true;
        const auto at = std::find(order.begin(), order.end(), message.hwnd);
        const std::size_t count = order.size();
        const std::size_t index = at == order.end() ? 0 : static_cast<std::size_t>(at - order.begin());
        const bool backwards = GetKeyState(VK_SHIFT) < 0;
        HWND next = order[at == order.end() ? 0 : (backwards ? index + count - 1 : index + 1) % count];
        SetFocus(next);
        // A field reached by Tab has all its text selected, as in the system's dialogs.
        if (hasClass(next, L"Edit"))
            SendMessageW(next, EM_SETSEL, 0, -1);
        return true;
    }
    if (message.wParam == VK_RETURN && hasClass(message.hwnd, L"Button")) {
        // A held key repeats; only its first press clicks.
        const bool repeated = message.lParam & (1 << 30);
        if (!repeated)
            SendMessageW(message.hwnd, BM_CLICK, 0, 0);
        return true;
    }
    return false;
}

} // namespace

// The loop ends once the window has been destroyed, which a close does.
void Application::RunEventLoop(Form& mainForm)
{
    HWND window = mainForm.Native()->Handle();
    MSG message;
    while (IsWindow(window) && GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (handledAsDialogKey(message, *mainForm.Native()))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace Forms
