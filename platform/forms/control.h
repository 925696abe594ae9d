#pragma once

#include "drawing/point.h"
#include "drawing/size.h"
#include "forms/control_collection.h"
#include "runtime/event_handler.h"
#include "runtime/object.h"

#include <memory>
#include <string_view>

namespace Drawing {
class Graphics;
}

namespace Forms {

// The platform's own window of a control, defined in the platform's folder.
class NativeControl;

// A window element placed at whole-pixel coordinates in its parent's client area. There
// is no docking or anchoring: a control keeps its place when its parent is resized.
class Control : public Runtime::Object {
public:
    ~Control() override;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    void SetLocation(Drawing::Point location);
    void SetSize(Drawing::Size size);
    void SetName(std::string_view name);
    // Tab moves focus through the window's tab stops in rising TabIndex.
    void SetTabIndex(int tabIndex);
    void SetTabStop(bool tabStop);
    void SetText(std::string_view text);

    ControlCollection& Controls() { return controls_; }

    // Controls are placed absolutely, so there is no layout to hold back: suspending
    // only holds back repainting while the control is being set up.
    void SuspendLayout();
    void ResumeLayout(bool performLayout);

    // A surface painting straight into this control's client area.
    std::unique_ptr<Drawing::Graphics> CreateGraphics();

    void Dispose() { Dispose(true); }

    // The control's window on the platform; null once the control has been disposed.
    NativeControl* Native() const { return native_.get(); }

    Runtime::Event Click;

protected:
    explicit Control(std::unique_ptr<NativeControl> native);

    // Releases the children and the control's window.
    virtual void Dispose(bool disposing);

private:
    friend class ControlCollection;
    friend class Form;

    // How a kind of control shows its text, given in UTF-8; a control that shows none
    // ignores it.
    virtual void ShowText(std::string_view text);
    void DeleteChildrenThenWindow();

    // The platform's part of what is written once for all (forms/control.cpp and
    // ControlCollection::Add), defined in its folder.
    // Shows this control's window in the owner's, behind the owner's other children.
    void ShowBehindSiblingsIn(Control& owner);
    // Whether Tab stops at this control.
    bool StopsOnTab() const;
    // Holds back the repainting of the control's window, and lets it go on again.
    void HoldRepainting();
    void ResumeRepainting(bool performLayout);

    std::unique_ptr<NativeControl> native_;
    Control* parent_ = nullptr;
    int tabIndex_ = 0;
    int layoutSuspensions_ = 0;
    ControlCollection controls_ {*this};
};

} // namespace Forms
