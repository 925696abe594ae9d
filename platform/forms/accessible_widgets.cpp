#include "forms/accessible_widgets.h"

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
