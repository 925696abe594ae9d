/*
 * Matches the window's labels and text fields by geometry and makes each matched field its label's
 * buddy. Only direct children are considered, since their geometries share the window's
 * coordinates.
 */
#include "forms/label_pairing.h"

#include "forms/label_row.h"

#include <QLabel>
#include <QLineEdit>

namespace Forms {
namespace {

ControlPlace placeOf(const QWidget& widget)
{
    const QRect place = widget.geometry();
    return {{place.x(), place.y()}, {place.width(), place.height()}};
}

QLabel* labelBeside(const QLineEdit& field, const QList<QLabel*>& labels)
{
    // The first match in child order wins; a field without one gets null and is left alone.
    for (QLabel* label : labels) {
        if (IsLabelOfField(placeOf(*label), placeOf(field)))
            return label;
    }
    return nullptr;
}

} // namespace

void PairFieldsWithLabels(QWidget& window)
{
    const QList<QLabel*> labels = window.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (QLineEdit* field : window.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        if (QLabel* label = labelBeside(*field, labels))
            label->setBuddy(field);
    }
}

} // namespace Forms
