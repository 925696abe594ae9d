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

    std::thread::id id_;
};

} // namespace Runtime
