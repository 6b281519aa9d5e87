/*
 * Turns a class that is abstract only by convention into a run-time failure: check() compares two
 * type records and throws with the name that className() makes readable.
 */
#include "toolkit/error/AbstractClassCreateError.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace varnholt {

std::string className(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the holder releases it with free; on
    // failure the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

AbstractClassCreateError::AbstractClassCreateError(const std::string& message, int code)
    : std::runtime_error(message), _code(code) {}

void AbstractClassCreateError::check(const std::type_info& instanceType, const std::type_info& abstractType) {
    // The comparison is exact, so an instance of a subclass passes.
    if (instanceType == abstractType)
        throw AbstractClassCreateError("Can't create instance of abstract class " + className(instanceType));
}

}  // namespace varnholt
