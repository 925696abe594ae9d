#include "runtime/thread.h"

#include <QCoreApplication>
#include <QThread>

namespace Runtime {

bool Thread::CallerRunsEventLoop()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && application->thread() == QThread::currentThread();
}

// Linux has no apartments: the thread of Qt's event loop is all that its windows need.
void Thread::EnterApartment(ApartmentState) {}

} // namespace Runtime
