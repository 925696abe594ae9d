#pragma once

#include "forms/control.h"

#include <vector>

namespace Forms {

// A top-level window. Its layout is given for the base cell AutoScaleBaseSize; when
// first shown, positions and sizes are scaled by how the window's font measures, and
// shrunk as far as needed to fit the screen, though never below the layout's own size.
class Form : public Control {
public:
    Form();

    void SetAutoScaleBaseSize(Drawing::Size cell) { autoScaleBaseSize_ = cell; }
    void SetClientSize(Drawing::Size size);

    // The first time: scales the layout to the font, lays down the tab order and puts the
    // focus on the first tab stop.
    void Show();

private:
    void ShowText(std::string_view text) override;
    void OrderTabStops();

    // The platform's steps of Show, defined in its folder.
    void ScaleToFont();
    // Has Tab visit the tab stops in this order and puts the focus on the first.
    void FollowTabOrder(const std::vector<Control*>& tabStops);
    // Names each text field, for screen readers, after the label on its row, to its left.
    void NameFieldsAfterLabels();
    void ShowOnScreen();

    Drawing::Size autoScaleBaseSize_ {5, 13};
    bool loaded_ = false;
};

} // namespace Forms
