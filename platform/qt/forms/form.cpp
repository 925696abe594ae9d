/*
 * Runs a top-level window. The first Show scales the layout to the font, links the tab order and
 * pairs fields with labels, so the children, their geometry and their tab settings must be in
 * place by then. Later calls only show the window.
 */
#include "forms/form.h"

#include "forms/accessible_role.h"
#include "forms/font_cell.h"
#include "forms/label_pairing.h"
#include "forms/layout_scale.h"
#include "forms/native_control.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Forms {

Form::Form() : Control(std::make_unique<NativeControl>(std::make_unique<QWidget>()))
{
    SetAccessibleRole(*WidgetOf(*this), AccessibleRole::Frame);
}

void Form::SetClientSize(Drawing::Size size)
{
    WidgetOf(*this)->resize(size.Width, size.Height);
}

void Form::ShowText(std::string_view text)
{
    WidgetOf(*this)->setWindowTitle(FromUtf8(text));
}

void Form::Show()
{
    if (!loaded_) {
        loaded_ = true;
        ScaleToFont();
        OrderTabStops();
        PairFieldsWithLabels(*WidgetOf(*this));
    }
    WidgetOf(*this)->show();
}

void Form::ScaleToFont()
{
    const Drawing::Size cell = FontCell(WidgetOf(*this)->font());
    const LayoutScale byFont {double(cell.Width) / autoScaleBaseSize_.Width, double(cell.Height) / autoScaleBaseSize_.Height};
    // With a scale of 1.5 by 1.2, a layout 800 wide would take 1200 pixels. If 1000 are available
    // and the height is no tighter, both axes shrink by 1000/1200, to 1.25 by 1.
    const LayoutScale scale = byFont.FittedInto(WidgetOf(*this)->size(), WidgetOf(*this)->screen()->availableGeometry().size());
    for (const auto& child : Controls())
        WidgetOf(*child)->setGeometry(scale.Scaled(WidgetOf(*child)->geometry()));
    WidgetOf(*this)->resize(scale.Scaled(WidgetOf(*this)->size()));
}

void Form::OrderTabStops()
{
    std::vector<Control*> tabStops;
    for (const auto& child : Controls()) {
        if (WidgetOf(*child)->focusPolicy() & Qt::TabFocus)
            tabStops.push_back(child.get());
    }
    // A stable sort keeps children with equal tab indexes in the order of the child list.
    std::stable_sort(tabStops.begin(), tabStops.end(), [](const Control* a, const Control* b) { return a->tabIndex_ < b->tabIndex_; });
    // Each call links one pair, so the chain has to be built from front to back.
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(WidgetOf(*tabStops[i - 1]), WidgetOf(*tabStops[i]));
    if (!tabStops.empty())
        WidgetOf(*tabStops.front())->setFocus();
}

} // namespace Forms
