#pragma once
// Thrown by a base-class member that every subclass must override.
#include <stdexcept>
#include <typeinfo>

namespace varnholt {

class AbstractFunctionInvokeError : public std::runtime_error {
public:
    explicit AbstractFunctionInvokeError(const std::type_info& instanceType, int code = 0);
    template <class T>
    static AbstractFunctionInvokeError of(const T& instance, int code = 0) {
        return AbstractFunctionInvokeError(typeid(instance), code);
    }
    [[nodiscard]] int code() const { return _code; }

private:
    int _code;
};

}  // namespace varnholt
