#include "runtime/thread.h"

#include <stdexcept>

namespace Runtime {

Thread Thread::CurrentThread()
{
    return Thread(std::this_thread::get_id());
}

void Thread::SetApartmentState(ApartmentState state)
{
    if (id_ != std::this_thread::get_id() || !CallerRunsEventLoop())
        throw std::logic_error("only the thread that runs the event loop can be a single-threaded apartment");
    EnterApartment(state);
}

} // namespace Runtime
