/*
 * Implements the top-level window on a parentless QWidget and adapts its layout to the font in
 * use. ScaleToFont reads the geometry that the children and the window already have, so it belongs
 * after they are placed and sized. The small helpers convert between the toolkit's rectangles and
 * sizes and the Drawing types that the scaling works on.
 */
#include "forms/form.h"

#include "forms/accessible_role.h"
#include "forms/font_cell.h"
#include "forms/label_pairing.h"
#include "forms/layout_scale.h"
#include "forms/native_control.h"

#include <QFontMetricsF>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QWidget>

namespace Forms {
namespace {

Drawing::Size cellOf(const QFont& font)
{
    // Built once and shared by later calls; the metrics stay fractional here, so that rounding is
    // left to FontCell.
    static const QString letters = QString::fromLatin1(CellLetters.data(), static_cast<qsizetype>(CellLetters.size()));
    const QFontMetricsF metrics(font);
    return FontCell(metrics.horizontalAdvance(letters), metrics.height());
}

Drawing::Size sizeOf(QSize size)
{
    return {size.width(), size.height()};
}

QSize toolkitSize(Drawing::Size size)
{
    return {size.Width, size.Height};
}

QRect scaled(const LayoutScale& scale, const QRect& rect)
{
    const Drawing::Point location = scale.Scaled(Drawing::Point {rect.x(), rect.y()});
    const Drawing::Size size = scale.Scaled(sizeOf(rect.size()));
    return {location.X, location.Y, size.Width, size.Height};
}

} // namespace

Form::Form() : Control(std::make_unique<NativeControl>(std::make_unique<QWidget>()))
{
    SetAccessibleRole(*WidgetOf(*this), AccessibleRole::Frame);
}

void Form::SetClientSize(Drawing::Size size)
{
    // A widget's size leaves out the window frame, so it is the client size as it stands.
    WidgetOf(*this)->resize(size.Width, size.Height);
}

void Form::ShowText(std::string_view text)
{
    WidgetOf(*this)->setWindowTitle(FromUtf8(text));
}

void Form::ShowOnScreen()
{
    WidgetOf(*this)->show();
}

void Form::ScaleToFont()
{
    QWidget* window = WidgetOf(*this);
    const LayoutScale byFont = LayoutScale::BetweenCells(autoScaleBaseSize_, cellOf(window->font()));
    // The fit is worked out from the unscaled window size, before anything is moved. Scaling
    // starts from the current geometry, so a second call would scale the result of the first.
    const LayoutScale scale = byFont.FittedInto(sizeOf(window->size()), sizeOf(window->screen()->availableGeometry().size()));
    for (const auto& child : Controls())
        WidgetOf(*child)->setGeometry(scaled(scale, WidgetOf(*child)->geometry()));
    window->resize(toolkitSize(scale.Scaled(sizeOf(window->size()))));
}

void Form::FollowTabOrder(const std::vector<Control*>& tabStops)
{
    // Links neighbours pair by pair: for a, b, c it sets a before b, then b before c. A single
    // entry makes no pair and just gets the focus.
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(WidgetOf(*tabStops[i - 1]), WidgetOf(*tabStops[i]));
    if (!tabStops.empty())
        WidgetOf(*tabStops.front())->setFocus();
}

void Form::NameFieldsAfterLabels()
{
    PairFieldsWithLabels(*WidgetOf(*this));
}

} // namespace Forms
