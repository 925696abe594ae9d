/*
 * Prepares a top-level window the first time it is shown; later calls only show it. The
 * preparation scales the layout from the base cell to the window's font, chains the tab stops and
 * pairs fields with labels. Children, sizes and tab indices therefore have to be set before the
 * first Show, as later ones are neither scaled nor ordered.
 */
#include "forms/form.h"

#include "forms/accessible_role.h"
#include "forms/font_cell.h"
#include "forms/label_pairing.h"
#include "forms/layout_scale.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Forms {

Form::Form() : Control(std::make_unique<QWidget>())
{
    SetAccessibleRole(*Widget(), AccessibleRole::Frame);
}

void Form::SetClientSize(Drawing::Size size)
{
    Widget()->resize(size.Width, size.Height);
}

void Form::ShowText(const QString& text)
{
    Widget()->setWindowTitle(text);
}

void Form::Show()
{
    if (!loaded_) {
        loaded_ = true;
        ScaleToFont();
        OrderTabStops();
        PairFieldsWithLabels(*Widget());
    }
    Widget()->show();
}

void Form::ScaleToFont()
{
    const Drawing::Size cell = FontCell(Widget()->font());
    // With the base cell 5 by 13, a font cell of 7 by 16 gives 1.4 and about 1.23; integer
    // division would give 1 for both.
    const LayoutScale byFont {double(cell.Width) / autoScaleBaseSize_.Width, double(cell.Height) / autoScaleBaseSize_.Height};
    const LayoutScale scale = byFont.FittedInto(Widget()->size(), Widget()->screen()->availableGeometry().size());
    for (const auto& child : Controls())
        child->widget_->setGeometry(scale.Scaled(child->widget_->geometry()));
    Widget()->resize(scale.Scaled(Widget()->size()));
}

void Form::OrderTabStops()
{
    std::vector<Control*> tabStops;
    for (const auto& child : Controls()) {
        if (child->widget_->focusPolicy() & Qt::TabFocus)
            tabStops.push_back(child.get());
    }
    // Stable, so controls with equal indices keep the order in which they were added.
    std::stable_sort(tabStops.begin(), tabStops.end(), [](const Control* a, const Control* b) { return a->tabIndex_ < b->tabIndex_; });
    // Qt needs the chain linked in order: A to B, then B to C.
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(tabStops[i - 1]->widget_.get(), tabStops[i]->widget_.get());
    if (!tabStops.empty())
        tabStops.front()->widget_->setFocus();
}

} // namespace Forms
