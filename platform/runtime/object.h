#pragma once

namespace Runtime {

// The root of everything that can be the sender of an event.
class Object {
public:
    virtual ~Object() = default;
};

} // namespace Runtime
