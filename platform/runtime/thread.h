#pragma once

#include <thread>

namespace Runtime {

enum class ApartmentState { STA };

class Thread {
public:
    static Thread CurrentThread();

    // Windows can only live on the thread that runs the application's event loop (the one
    // WinMain is called on), so that is the one thread that can become a single-threaded
    // apartment: for any other thread, or asked from any other, this throws std::logic_error.
    void SetApartmentState(ApartmentState state);

private:
    explicit Thread(std::thread::id id) : id_(id) {}

    // The platform's part, defined in its folder: whether the calling thread is the one
    // that runs the event loop, and its entry into the apartment, once it is known to be.
    static bool CallerRunsEventLoop();
    static void EnterApartment(ApartmentState state);

    std::thread::id id_;
};

} // namespace Runtime
