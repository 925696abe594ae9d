#pragma once

#include <memory>
#include <vector>

namespace Forms {

class Control;

// The children of a control, which it owns. A control added earlier lies in front of
// those added later.
class ControlCollection {
public:
    explicit ControlCollection(Control& owner) : owner_(owner) {}

    // Takes ownership of the control and shows it in the owner. Throws
    // std::invalid_argument, and takes nothing, for a null or disposed control, a control
    // that already belongs to one, a control that holds the owner, and a disposed owner.
    void Add(Control* control);

    void Clear() { controls_.clear(); }

    auto begin() const { return controls_.begin(); }
    auto end() const { return controls_.end(); }

private:
    Control& owner_;
    std::vector<std::unique_ptr<Control>> controls_;
};

} // namespace Forms
