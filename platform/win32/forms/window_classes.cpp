#include "forms/window_classes.h"

#include "forms/native_control.h"
#include "runtime/failure_exit.h"
#include "runtime/wide_text.h"

namespace Forms {
namespace {

// The icon resource's id in the executable (resources/windows/pestrol.rc.in).
constexpr int iconResource = 1;

const wchar_t* registered(const wchar_t* name, UINT style, int windowBytes, bool withIcon)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = style;
    windowClass.cbWndExtra = windowBytes;
    windowClass.lpfnWndProc = LayerWindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The system's colours, so that a high-contrast theme applies.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    // A program without the icon resource, as the layer's test programs are, gets the
    // system's icon.
    if (withIcon) {
        windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(iconResource), IMAGE_ICON, GetSystemMetrics(SM_CXICON),
            GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
        windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(iconResource), IMAGE_ICON,
            GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    }
    // Should the name be taken, as by a class the program registered itself, windows of
    // the class would not run the layer's procedure.
    if (!RegisterClassExW(&windowClass))
        Runtime::EndOnFailure("RegisterClassExW failed for the window class \"" + Runtime::Narrow(name) + "\"");
    return name;
}

} // namespace

const wchar_t* FormClass()
{
    static const wchar_t* const name = registered(L"PestrolForm", 0, sizeof(LONG_PTR), true);
    return name;
}

// The picture box keeps a device context of its own for its life, which each fill takes
// and gives back at no cost, where a common one is taken from the system's cache and given
// back for each fill (bench/README.md has what that cost under Wine).
const wchar_t* PictureBoxClass()
{
    static const wchar_t* const name = registered(L"PestrolPictureBox", CS_OWNDC, 0, false);
    return name;
}

} // namespace Forms
