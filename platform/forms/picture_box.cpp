#include "forms/picture_box.h"

#include "forms/accessible_widgets.h"

namespace Forms {

PictureBox::PictureBox() : Control(std::make_unique<PictureArea>()) {}

} // namespace Forms
