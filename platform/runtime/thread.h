#pragma once

#include <thread>

namespace Runtime {

enum class ApartmentState { STA };

class Thread {
public:
    static Thread CurrentThread();

    // Windows can only live on the thread that runs the application's event loop, so
    // that is the one thread that can become a single-threaded apartment; any other throws.
    void SetApartmentState(ApartmentState state);

private:
    explicit Thread(std::thread::id id) : id_(id) {}

    std::thread::id id_;
};

} // namespace Runtime
