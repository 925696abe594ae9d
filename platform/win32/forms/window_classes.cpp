#include "forms/window_classes.h"

#include "forms/native_control.h"

namespace Forms {
namespace {

// The icon resource's id in the executable (resources/windows/pestrol.rc.in).
constexpr int iconResource = 1;

const wchar_t* registered(const wchar_t* name, UINT style, bool withIcon)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.lpfnWndProc = LayerWindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The system's colours, so that a high-contrast theme applies.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    if (withIcon) {
        windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(iconResource), IMAGE_ICON, GetSystemMetrics(SM_CXICON),
            GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
        windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(iconResource), IMAGE_ICON,
            GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    }
    RegisterClassExW(&windowClass);
    return name;
}

} // namespace

const wchar_t* FormClass()
{
    static const wchar_t* const name = registered(L"PestrolForm", 0, true);
    return name;
}

// The picture box keeps a device context of its own for its life, which each fill takes
// and gives back at no cost: a common one, taken from the system's cache and given back
// for each fill, made each of a run's fills some 0.1 ms longer under Wine.
const wchar_t* PictureBoxClass()
{
    static const wchar_t* const name = registered(L"PestrolPictureBox", CS_OWNDC, false);
    return name;
}

} // namespace Forms
