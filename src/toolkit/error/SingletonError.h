#pragma once
// Thrown by the constructor of a single-instance service when its instance
// already exists; the service is reached through its getInstance().
#include <stdexcept>

namespace varnholt {

class SingletonError : public std::runtime_error {
public:
    explicit SingletonError(int code = 0);
    [[nodiscard]] int code() const { return _code; }

private:
    int _code;
};

}  // namespace varnholt
