/*
 * Checks that SetApartmentState turns the calling thread, and no other, into a single-threaded COM
 * apartment. Each case calls it on a fresh std::thread, since an apartment belongs to its thread
 * and would carry over.
 */
#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest.h>

#include "runtime/thread.h"

#include <objbase.h>

#include <stdexcept>
#include <thread>

namespace {

APTTYPE apartmentOfThisThread()
{
    APTTYPE type {};
    APTTYPEQUALIFIER qualifier {};
    // APTTYPE_CURRENT marks a failed query, as on a thread without COM, and matches neither type
    // accepted below.
    return SUCCEEDED(CoGetApartmentType(&type, &qualifier)) ? type : APTTYPE_CURRENT;
}

} // namespace

TEST_CASE("the thread that asks becomes a single-threaded apartment of COM")
{
    std::thread([] {
        Runtime::Thread::CurrentThread().SetApartmentState(Runtime::ApartmentState::STA);
        const APTTYPE type = apartmentOfThisThread();
        // The first single-threaded apartment of a process is reported as its main one, so either
        // type is right.
        CHECK((type == APTTYPE_STA || type == APTTYPE_MAINSTA));
        // Asking again changes nothing.
        CHECK_NOTHROW(Runtime::Thread::CurrentThread().SetApartmentState(Runtime::ApartmentState::STA));
    }).join();
}

TEST_CASE("no thread can make another one an apartment")
{
    const Runtime::Thread main = Runtime::Thread::CurrentThread();
    std::thread([main] {
        Runtime::Thread other = main;
        CHECK_THROWS_AS(other.SetApartmentState(Runtime::ApartmentState::STA), std::logic_error);
    }).join();
}

TEST_CASE("a thread of the multi-threaded apartment cannot become a single-threaded one")
{
    std::thread([] {
        REQUIRE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)));
        CHECK_THROWS_AS(Runtime::Thread::CurrentThread().SetApartmentState(Runtime::ApartmentState::STA), std::logic_error);
        CoUninitialize();
    }).join();
}
