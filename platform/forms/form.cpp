#include "platform/forms/form.h"

#include "platform/forms/accessible_widgets.h"
#include "platform/forms/font_cell.h"
#include "platform/forms/label_pairing.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Forms {
namespace {

int scaled(int value, double ratio)
{
    return static_cast<int>(std::lround(value * ratio));
}

QRect scaled(const QRect& geometry, double xRatio, double yRatio)
{
    return {scaled(geometry.x(), xRatio), scaled(geometry.y(), yRatio), scaled(geometry.width(), xRatio), scaled(geometry.height(), yRatio)};
}

} // namespace

Form::Form() : Control(std::make_unique<FormWindow>()) {}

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
    if (cell.Width == autoScaleBaseSize_.Width && cell.Height == autoScaleBaseSize_.Height)
        return;
    const double xRatio = double(cell.Width) / autoScaleBaseSize_.Width;
    const double yRatio = double(cell.Height) / autoScaleBaseSize_.Height;
    for (const auto& child : Controls())
        child->widget_->setGeometry(scaled(child->widget_->geometry(), xRatio, yRatio));
    Widget()->resize(scaled(Widget()->width(), xRatio), scaled(Widget()->height(), yRatio));
}

void Form::OrderTabStops()
{
    std::vector<Control*> tabStops;
    for (const auto& child : Controls()) {
        if (child->widget_->focusPolicy() & Qt::TabFocus)
            tabStops.push_back(child.get());
    }
    std::stable_sort(tabStops.begin(), tabStops.end(), [](const Control* a, const Control* b) { return a->tabIndex_ < b->tabIndex_; });
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(tabStops[i - 1]->widget_.get(), tabStops[i]->widget_.get());
    if (!tabStops.empty())
        tabStops.front()->widget_->setFocus();
}

} // namespace Forms
