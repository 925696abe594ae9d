#include "runtime/thread.h"

#include <objbase.h>

#include <stdexcept>

namespace Runtime {
namespace {

// The C runtime calls WinMain, where the program runs the event loop, on the thread that
// starts the process, the one that makes the program's static objects too.
const std::thread::id eventLoopThread = std::this_thread::get_id();

} // namespace

bool Thread::CallerRunsEventLoop()
{
    return std::this_thread::get_id() == eventLoopThread;
}

// The apartment is COM's own: the thread joins a single-threaded apartment for the
// rest of the process, which is what the system's controls and dialogs expect of the
// thread that owns windows.
void Thread::EnterApartment(ApartmentState)
{
    const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    if (result == RPC_E_CHANGED_MODE)
        throw std::logic_error("the thread already belongs to a multi-threaded apartment");
    if (FAILED(result))
        throw std::runtime_error("CoInitializeEx failed");
}

} // namespace Runtime
