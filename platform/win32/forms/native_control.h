#pragma once

#include "drawing/size.h"
#include "forms/control.h"

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Forms {

// On Windows a control's window is made only once there is a window to make it in: until
// then, and for whatever it is made again with, the control keeps its settings here.
class NativeControl {
public:
    // As CreateWindowExW takes them; WS_CHILD is added for a child.
    NativeControl(const wchar_t* className, DWORD style, DWORD extendedStyle = 0)
        : className_(className), style_(style), extendedStyle_(extendedStyle)
    {
    }
    ~NativeControl();
    NativeControl(const NativeControl&) = delete;
    NativeControl& operator=(const NativeControl&) = delete;

    // Null until the window is made, and again once it is destroyed; Graphics keeps it.
    HWND Handle() const { return *handle_; }
    std::shared_ptr<const HWND> SharedHandle() const { return handle_; }

    // Makes the window with the settings kept, in parent, or as a top-level window for
    // null, and tells it which control it is.
    void Create(HWND parent, Control& control);
    // Keeps the text and shows it, where the window has been made.
    void ShowText(std::string_view utf8);

    // A child's place in its parent's client area; a top-level window's client area.
    RECT bounds {0, 0, 0, 0};
    std::wstring text;
    std::string name;
    bool tabStop = true;
    // Whether Tab stops here by default, as on the system's own dialogs.
    bool takesFocus = true;
    // Set while SuspendLayout holds back the shown window's repainting.
    bool redrawHeld = false;
    // A form's tab stops in the order Tab visits them, and the one that had the focus
    // when the form was last active.
    std::vector<HWND> tabOrder;
    HWND lastFocus = nullptr;
    // A child's place, and a form's client area and cell, as the layout gives them before
    // any scaling: each layout at a dpi starts from them.
    RECT layoutBounds {0, 0, 0, 0};
    Drawing::Size layoutCell {5, 13};

private:
    const wchar_t* className_;
    DWORD style_;
    DWORD extendedStyle_;
    std::shared_ptr<HWND> handle_ = std::make_shared<HWND>(nullptr);
};

// The control that a window of the layer's belongs to, or null.
Control* ControlOf(HWND window);

// The window procedure of the layer's own window classes, the form's and the picture
// box's: it raises the Click of their buttons and keeps the form's focus.
LRESULT CALLBACK LayerWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace Forms
