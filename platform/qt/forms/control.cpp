/*
 * Carries out the control operations on Qt by passing them to the widget behind native_, which has
 * to be in place before they are called. Nothing is cached here: position, name and focus policy
 * live in the widget itself.
 */
#include "forms/control.h"

#include "forms/native_control.h"

#include <QString>
#include <QWidget>

namespace Forms {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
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

void Control::SetTabStop(bool tabStop)
{
    QWidget* widget = native_->Widget();
    const int policy = widget->focusPolicy();
    // Only the tab bit changes: StrongFocus, 11, becomes 10 without it, so the widget still takes
    // focus by a click.
    widget->setFocusPolicy(static_cast<Qt::FocusPolicy>(tabStop ? policy | Qt::TabFocus : policy & ~Qt::TabFocus));
}

bool Control::StopsOnTab() const
{
    return native_->Widget()->focusPolicy() & Qt::TabFocus;
}

void Control::ShowBehindSiblingsIn(Control& owner)
{
    QWidget* widget = native_->Widget();
    widget->setParent(owner.native_->Widget());
    widget->lower();
    // Changing the parent hides a widget, so it has to be shown again, after it is lowered.
    widget->show();
}

void Control::HoldRepainting()
{
    native_->Widget()->setUpdatesEnabled(false);
}

void Control::ResumeRepainting(bool performLayout)
{
    native_->Widget()->setUpdatesEnabled(true);
    if (performLayout)
        native_->Widget()->update();
}

} // namespace Forms
