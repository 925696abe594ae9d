#pragma once

#include "runtime/event_args.h"
#include "runtime/object.h"

#include <functional>
#include <vector>

namespace Runtime {

// A handler method bound to the object it runs on.
class EventHandler {
public:
    template <class Target>
    EventHandler(Target* target, void (Target::*method)(Object* sender, const EventArgs& e))
        : call_([target, method](Object* sender, const EventArgs& e) { (target->*method)(sender, e); })
    {
    }

    void operator()(Object* sender, const EventArgs& e) const { call_(sender, e); }

private:
    std::function<void(Object*, const EventArgs&)> call_;
};

// Handlers run in the order in which they were added.
class Event {
public:
    Event& operator+=(EventHandler handler)
    {
        handlers_.push_back(std::move(handler));
        return *this;
    }

    void Raise(Object* sender, const EventArgs& e) const
    {
        for (const EventHandler& handler : handlers_)
            handler(sender, e);
    }

private:
    std::vector<EventHandler> handlers_;
};

} // namespace Runtime
