#pragma once
// The context types under which the store extensions are made.
#include <string>

namespace varnholt {

struct ANEContext {
    static inline const std::string QIHOO = "QIHOO";
};

}  // namespace varnholt
