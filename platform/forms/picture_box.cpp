#include "platform/forms/picture_box.h"

#include <QWidget>

namespace Forms {

PictureBox::PictureBox() : Control(std::make_unique<QWidget>()) {}

} // namespace Forms
