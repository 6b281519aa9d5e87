/*
 * Builds the message from the class name that className() returns, so the error shows which class
 * lacks the override.
 */
#include "toolkit/error/AbstractFunctionInvokeError.h"

#include "toolkit/error/AbstractClassCreateError.h"

namespace varnholt {

AbstractFunctionInvokeError::AbstractFunctionInvokeError(const std::type_info& instanceType, int code)
    : std::runtime_error(className(instanceType) + "Abstract function: Must be overriden!"), _code(code) {}

}  // namespace varnholt
