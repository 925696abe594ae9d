/*
 * Sets up a window of the layer's picture class that Tab passes over.
 */
#include "forms/picture_box.h"

#include "forms/native_control.h"
#include "forms/window_classes.h"

namespace Forms {

PictureBox::PictureBox() : Control(std::make_unique<NativeControl>(PictureBoxClass(), WS_CLIPCHILDREN))
{
    Native()->takesFocus = false;
}

} // namespace Forms
