/*
 * Defines an event argument that carries no data, with one shared instance.
 */
#pragma once

namespace Runtime {

struct EventArgs {
    static const EventArgs Empty;
};

inline const EventArgs EventArgs::Empty {};

} // namespace Runtime
