#pragma once

#include "forms/control.h"

namespace Forms {

// A caption; it never takes the focus.
class Label : public Control {
public:
    Label();

private:
    void ShowText(std::string_view text) override;
};

} // namespace Forms
