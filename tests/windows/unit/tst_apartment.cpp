#define DOCTEST_CONFIG_IMPLEMENT_WITH_MAIN
#include <doctest.h>

#include "runtime/thread.h"

#include <objbase.h>

#include <optional>
#include <stdexcept>
#include <thread>

// doctest runs the cases on the process's main thread, the one that runs the event loop of
// a program on the layer. Each case leaves it in no apartment, as it found it.
namespace {

// Whether the calling thread is in an apartment of COM, and which.
std::optional<APTTYPE> apartmentOfThisThread()
{
    APTTYPE type {};
    APTTYPEQUALIFIER qualifier {};
    if (FAILED(CoGetApartmentType(&type, &qualifier)))
        return std::nullopt;
    return type;
}

void requireSingleThreadedApartment()
{
    Runtime::Thread::CurrentThread().SetApartmentState(Runtime::ApartmentState::STA);
}

} // namespace

TEST_CASE("the event loop's thread becomes a single-threaded apartment of COM")
{
    requireSingleThreadedApartment();
    const std::optional<APTTYPE> type = apartmentOfThisThread();
    REQUIRE(type);
    CHECK((*type == APTTYPE_STA || *type == APTTYPE_MAINSTA));
    // Asking again changes nothing.
    CHECK_NOTHROW(requireSingleThreadedApartment());
    CoUninitialize();
    CoUninitialize();
}

TEST_CASE("no other thread can become a single-threaded apartment, nor make the event loop's one")
{
    const Runtime::Thread eventLoop = Runtime::Thread::CurrentThread();
    std::thread([eventLoop] {
        CHECK_THROWS_AS(requireSingleThreadedApartment(), std::logic_error);
        CHECK_FALSE(apartmentOfThisThread());
        Runtime::Thread other = eventLoop;
        CHECK_THROWS_AS(other.SetApartmentState(Runtime::ApartmentState::STA), std::logic_error);
    }).join();
    CHECK_FALSE(apartmentOfThisThread());
}

TEST_CASE("the event loop's thread cannot become one once in the multi-threaded apartment")
{
    REQUIRE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)));
    CHECK_THROWS_AS(requireSingleThreadedApartment(), std::logic_error);
    CHECK(apartmentOfThisThread() == APTTYPE_MTA);
    CoUninitialize();
}
