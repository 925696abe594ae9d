/*
 * Keeps a widget's role in a dynamic property, which an accessibility factory reads back when the
 * toolkit asks it for that widget's interface. The first call installs the factory, once for the
 * whole process.
 */
#include "forms/accessible_role.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace Forms {
namespace {

constexpr char rolePropertyName[] = "accessibleRole";

QAccessibleInterface* interfaceWithItsRole(const QString&, QObject* object)
{
    const QVariant role = object->property(rolePropertyName);
    // Null leaves the object to the toolkit's other factories, so widgets that were never given a
    // role keep their usual interface.
    if (!role.isValid() || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
}

QAccessible::Role toolkitRole(AccessibleRole role)
{
    return role == AccessibleRole::Frame ? QAccessible::Window : QAccessible::Graphic;
}

} // namespace

void SetAccessibleRole(QWidget& widget, AccessibleRole role)
{
    // The toolkit asks its factories only when a screen reader first looks at a widget.
    static const bool installed = (QAccessible::installFactory(interfaceWithItsRole), true);
    (void)installed;
    widget.setProperty(rolePropertyName, static_cast<int>(toolkitRole(role)));
}

} // namespace Forms
