/*
 * Gives each singleton failure the same message; only the code can differ.
 */
#include "toolkit/error/SingletonError.h"

namespace varnholt {

SingletonError::SingletonError(int code) : std::runtime_error("Singleton error, can't be instaned"), _code(code) {}

}  // namespace varnholt
