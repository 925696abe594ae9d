/*
 * Forwards position, size, name, focus policy and text to the one Qt widget a control owns. Text
 * arrives as UTF-8 and reaches the derived control through the ShowText hook. Disposal and
 * destruction share one teardown, which leaves the widget pointer null, so the setters need a
 * control that has not been disposed.
 */
#include "forms/control.h"

#include "drawing/graphics.h"

#include <QString>
#include <QWidget>

namespace Forms {

Control::Control(std::unique_ptr<QWidget> widget) : widget_(std::move(widget)) {}

Control::~Control()
{
    DeleteChildrenThenWindow();
}

void Control::SetLocation(Drawing::Point location)
{
    widget_->move(location.X, location.Y);
}

void Control::SetSize(Drawing::Size size)
{
    widget_->resize(size.Width, size.Height);
}

void Control::SetName(std::string_view name)
{
    widget_->setObjectName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

void Control::SetTabIndex(int tabIndex)
{
    tabIndex_ = tabIndex;
}

void Control::SetTabStop(bool tabStop)
{
    const int policy = widget_->focusPolicy();
    // Changes the Tab bit alone, so a widget that takes the focus by click still does: StrongFocus
    // (11) becomes 10.
    widget_->setFocusPolicy(static_cast<Qt::FocusPolicy>(tabStop ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
}

void Control::SetText(std::string_view text)
{
    ShowText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void Control::ShowText(const QString&) {}

void Control::SuspendLayout()
{
    if (layoutSuspensions_++ == 0)
        widget_->setUpdatesEnabled(false);
}

void Control::ResumeLayout(bool performLayout)
{
    // Calls nest: after two suspends the first resume only lowers the count to 1, and the second
    // turns updates back on. A resume without a suspend does nothing.
    if (layoutSuspensions_ == 0 || --layoutSuspensions_ > 0)
        return;
    widget_->setUpdatesEnabled(true);
    if (performLayout)
        widget_->update();
}

std::unique_ptr<Drawing::Graphics> Control::CreateGraphics()
{
    return std::make_unique<Drawing::Graphics>(widget_.get());
}

void Control::Dispose(bool disposing)
{
    if (disposing)
        DeleteChildrenThenWindow();
}

void Control::DeleteChildrenThenWindow()
{
    // Qt deletes the child windows a window still has when it is deleted; the children's
    // windows are theirs, so they go first and Qt finds none of them.
    controls_.Clear();
    widget_.reset();
}

} // namespace Forms
