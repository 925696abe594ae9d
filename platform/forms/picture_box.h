#pragma once

#include "forms/control.h"

namespace Forms {

// An area to paint on. It shows only its background and never takes the focus.
class PictureBox : public Control {
public:
    PictureBox();
};

} // namespace Forms
