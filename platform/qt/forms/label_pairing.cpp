/*
 * Makes each text field the buddy of the first label that shares its row and ends to its left. It
 * compares positions, so it has to run on a finished layout.
 */
#include "forms/label_pairing.h"

#include <QLabel>
#include <QLineEdit>

namespace Forms {
namespace {

bool onSameRow(const QRect& a, const QRect& b)
{
    // Any vertical overlap counts, edges included: 10 to 29 meets 29 to 48, but not 30 to 49.
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

QLabel* labelBeside(const QLineEdit& field, const QList<QLabel*>& labels)
{
    for (QLabel* label : labels) {
        if (onSameRow(label->geometry(), field.geometry()) && label->geometry().right() < field.geometry().left())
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
