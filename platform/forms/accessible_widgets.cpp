#include "platform/forms/accessible_widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace Forms {
namespace {

QAccessibleInterface* accessibleByRole(const QString& className, QObject* object)
{
    if (className == QLatin1String(FormWindow::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (className == QLatin1String(PictureArea::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

// The toolkit asks the factory when a screen reader first looks at a widget, so it is in
// place before the first of these widgets exists.
void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleByRole);
        return true;
    }();
    (void)installed;
}

// Qt 6.4 asks the session once, as it starts, whether a screen reader runs, and never
// again: a screen reader started later would not find the window. So the program always
// offers its windows on the accessibility bus when the session has one. The toolkit reads
// this setting when the application object is made, after this file's statics are set.
const bool offeredToLaterScreenReaders = qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");

} // namespace

FormWindow::FormWindow()
{
    installAccessibleRoles();
}

PictureArea::PictureArea()
{
    installAccessibleRoles();
}

} // namespace Forms
