#pragma once

#include "drawing/point.h"
#include "drawing/size.h"
#include "forms/control_collection.h"
#include "runtime/event_handler.h"
#include "runtime/object.h"

#include <memory>
#include <string_view>

class QString;
class QWidget;

namespace Drawing {
class Graphics;
}

namespace Forms {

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

    Runtime::Event Click;

protected:
    explicit Control(std::unique_ptr<QWidget> widget);

    // Releases the children and the control's window.
    virtual void Dispose(bool disposing);

    QWidget* Widget() const { return widget_.get(); }

private:
    friend class ControlCollection;
    friend class Form;

    // How a kind of control shows its text; a control that shows none ignores it.
    virtual void ShowText(const QString& text);
    void DeleteChildrenThenWindow();

    std::unique_ptr<QWidget> widget_;
    Control* parent_ = nullptr;
    int tabIndex_ = 0;
    int layoutSuspensions_ = 0;
    ControlCollection controls_ {*this};
};

} // namespace Forms
