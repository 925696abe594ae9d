#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <utility>

namespace Runtime {

// Why something could not be done or had, in words for the one who hears it: the user, in
// the line that ends the program, or the "pestrol.drawing" category, where a fill takes a
// slower way.
struct Failure {
    std::string reason;
};

// A value, or the reason there is none: what a function of the layer that can fail for a
// reason someone hears returns, so that the reason travels up to the one place that says
// it. TRY passes a failure on.
template <typename T>
class [[nodiscard]] ErrorOr {
public:
    ErrorOr(T value) : value_(std::move(value)) {}
    ErrorOr(Failure failure) : reason_(std::move(failure.reason)) {}
    // From a result of a type that converts to T, such as a pointer to a derived class.
    template <typename U>
        requires(!std::same_as<U, T> && std::convertible_to<U &&, T>)
    ErrorOr(ErrorOr<U>&& other)
    {
        if (other)
            value_.emplace(std::move(other).Release());
        else
            reason_ = other.Reason();
    }

    explicit operator bool() const { return value_.has_value(); }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }

    const std::string& Reason() const { return reason_; }
    // The reason, for a caller that returns another type.
    Failure Fail() const { return {reason_}; }

    // The value, for TRY, once it is known that there is one.
    T Release() && { return std::move(*value_); }
    T Release() const& { return *value_; }

private:
    std::optional<T> value_;
    std::string reason_;
};

// Done, or the reason it was not.
template <>
class [[nodiscard]] ErrorOr<void> {
public:
    ErrorOr() = default;
    ErrorOr(Failure failure) : failed_(true), reason_(std::move(failure.reason)) {}

    explicit operator bool() const { return !failed_; }

    const std::string& Reason() const { return reason_; }
    Failure Fail() const { return {reason_}; }

    void Release() const {}

private:
    bool failed_ = false;
    std::string reason_;
};

} // namespace Runtime

// In a function that returns an ErrorOr: the value of expression, an ErrorOr, or else a
// return with its failure. A statement expression of GCC's, which g++ takes in standard
// mode too (it warns only with -Wpedantic).
#define TRY(expression)                                                                        \
    ({                                                                                          \
        auto&& pestrolTried = (expression);                                                     \
        if (!pestrolTried)                                                                      \
            return pestrolTried.Fail();                                                         \
        std::forward<decltype(pestrolTried)>(pestrolTried).Release();                           \
    })
