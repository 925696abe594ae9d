#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <utility>

namespace Drawing {

// Why something could not be had, in words for the "pestrol.drawing" category.
struct Failure {
    std::string reason;
};

// A value, or the reason there is none: what the surfaces' factories, and the lookups
// under them, return, so that each reason travels up to the one place that says it.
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
            value_.emplace(std::move(*other));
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

private:
    std::optional<T> value_;
    std::string reason_;
};

} // namespace Drawing
