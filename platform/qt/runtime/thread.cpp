/*
 * Identifies threads by their id and checks requests for an apartment state. The state asked for
 * is not looked at; what counts is which thread asks.
 */
#include "runtime/thread.h"

#include <QCoreApplication>
#include <QThread>

#include <stdexcept>

namespace Runtime {

Thread Thread::CurrentThread()
{
    return Thread(std::this_thread::get_id());
}

void Thread::SetApartmentState(ApartmentState)
{
    const QCoreApplication* application = QCoreApplication::instance();
    // The object must stand for the calling thread, and the application object must exist and live
    // on it; otherwise the call throws.
    const bool runsEventLoop = application && application->thread() == QThread::currentThread()
        && id_ == std::this_thread::get_id();
    if (!runsEventLoop)
        throw std::logic_error("only the thread that runs the event loop can be a single-threaded apartment");
}

} // namespace Runtime
