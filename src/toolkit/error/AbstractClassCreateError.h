#pragma once
// Refuses an instance whose own class is exactly an abstract base. C++ already
// refuses classes with pure members at compile time; this covers bases that
// are abstract by convention only, checked once construction is complete.
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace varnholt {

class AbstractClassCreateError : public std::runtime_error {
public:
    explicit AbstractClassCreateError(const std::string& message, int code = 0);
    [[nodiscard]] int code() const { return _code; }

    // Throws when the instance's own class is the abstract class.
    static void check(const std::type_info& instanceType, const std::type_info& abstractType);
    template <class Abstract, class T>
    static void check(const T& instance) {
        check(typeid(instance), typeid(Abstract));
    }

private:
    int _code;
};

// The readable name of a class ("varnholt::HeroSDS").
std::string className(const std::type_info& type);

}  // namespace varnholt
