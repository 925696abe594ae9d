/*
 * Passes a control's settings on to the widget that its native part owns, and keeps the tab index
 * and the count of layout suspensions itself. Dispose and the destructor share one way of taking
 * down the children and then the widget. The setters use the widget without a check, so they
 * belong before disposal.
 */
#include "forms/control.h"

#include "drawing/graphics.h"
#include "forms/native_control.h"

#include <QString>
#include <QWidget>

namespace Forms {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Control::Control(std::unique_ptr<NativeControl> native) : native_(std::move(native)) {}

Control::~Control()
{
    DeleteChildrenThenWindow();
}

void Control::SetLocation(Drawing::Point location)
{
    native_->Widget()->move(location.X, location.Y);
}

void Control::SetSize(Drawing::Size size)
{
    native_->Widget()->resize(size.Width, size.Height);
}

void Control::SetName(std::string_view name)
{
    native_->Widget()->setObjectName(FromUtf8(name));
}

void Control::SetTabIndex(int tabIndex)
{
    tabIndex_ = tabIndex;
}

void Control::SetTabStop(bool tabStop)
{
    QWidget* widget = native_->Widget();
    const int policy = widget->focusPolicy();
    // Changes the tab bit alone: a widget with strong focus that loses its tab stop can still take
    // the focus by a click.
    widget->setFocusPolicy(static_cast<Qt::FocusPolicy>(tabStop ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
}

void Control::SetText(std::string_view text)
{
    ShowText(text);
}

void Control::ShowText(std::string_view) {}

void Control::ShowBehindSiblingsIn(Control& owner)
{
    QWidget* widget = native_->Widget();
    widget->setParent(owner.native_->Widget());
    widget->lower();
    // Giving a widget a new parent hides it, so it has to be shown again.
    widget->show();
}

void Control::SuspendLayout()
{
    if (layoutSuspensions_++ == 0)
        native_->Widget()->setUpdatesEnabled(false);
}

void Control::ResumeLayout(bool performLayout)
{
    // Suspensions nest: after two of them the first resume only takes the count from 2 to 1, and
    // the second switches updates back on. A resume with no suspension open does nothing.
    if (layoutSuspensions_ == 0 || --layoutSuspensions_ > 0)
        return;
    native_->Widget()->setUpdatesEnabled(true);
    if (performLayout)
        native_->Widget()->update();
}

std::unique_ptr<Drawing::Graphics> Control::CreateGraphics()
{
    return std::make_unique<Drawing::Graphics>(*this);
}

void Control::Dispose(bool disposing)
{
    if (disposing)
        DeleteChildrenThenWindow();
}

// Runs a second time when the destructor follows a Dispose; native_ is null by then and the reset
// has no effect.
void Control::DeleteChildrenThenWindow()
{
    // Qt deletes the child windows a window still has when it is deleted; the children's
    // windows are theirs, so they go first and Qt finds none of them.
    controls_.Clear();
    native_.reset();
}

} // namespace Forms
