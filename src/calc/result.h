// A value or the reason there is none, for everything the command line and
// the batch read: the reason is one line a user can act on.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace kestravo::calc {

template <typename T>
struct Result {
    using value_type = T;
    std::optional<T> value;
    std::string refusal;  // set when value is empty

    static Result refused(std::string why) { return Result{std::nullopt, std::move(why)}; }
    explicit operator bool() const { return value.has_value(); }
    const T& operator*() const { return *value; }
    const T* operator->() const { return &*value; }
};

template <typename T>
Result<T> accepted(T value) {
    return Result<T>{std::move(value), {}};
}

}  // namespace kestravo::calc
