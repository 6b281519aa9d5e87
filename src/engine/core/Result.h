#pragma once
// A value or an error text: what loaders and parsers return instead of throwing,
// so that nothing escapes into the frame loop.
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine {

struct Error {
    std::string message;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : _v(std::in_place_index<0>, std::move(value)) {}  // NOLINT(google-explicit-constructor)
    Result(Error error) : _v(std::in_place_index<1>, std::move(error)) {}  // NOLINT(google-explicit-constructor)

    [[nodiscard]] bool ok() const { return _v.index() == 0; }
    explicit operator bool() const { return ok(); }

    [[nodiscard]] T& value() & { return std::get<0>(_v); }
    [[nodiscard]] const T& value() const& { return std::get<0>(_v); }
    [[nodiscard]] T&& value() && { return std::get<0>(std::move(_v)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    [[nodiscard]] const std::string& error() const { return std::get<1>(_v).message; }

private:
    std::variant<T, Error> _v;
};

// Success without a value.
struct Done {};
using Status = Result<Done>;

}  // namespace engine
