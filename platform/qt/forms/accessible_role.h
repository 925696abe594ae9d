#pragma once

class QWidget;

namespace Forms {

// What screen readers are told a widget is, where the toolkit's own guess for a plain
// widget (a filler) would be wrong.
enum class AccessibleRole {
    // A top-level window, named by its title.
    Frame,
    // An area that shows a picture and takes no focus.
    Image,
};

void SetAccessibleRole(QWidget& widget, AccessibleRole role);

} // namespace Forms
