#pragma once

#include <QWidget>

namespace Forms {

// The toolkit widgets of a form's window and of a picture area. Screen readers are told
// what they are: the window is a frame named by its title, and the picture area is an
// image that takes no focus.
class FormWindow : public QWidget {
    Q_OBJECT

public:
    FormWindow();
};

class PictureArea : public QWidget {
    Q_OBJECT

public:
    PictureArea();
};

} // namespace Forms
