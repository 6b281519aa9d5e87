#pragma once
// The request for an immediate memory collection. Our memory is freed when its
// last owner lets go, so there is nothing to collect: the call does nothing.
namespace varnholt {

class GcUtils {
public:
    GcUtils() = delete;
    static void gc();
};

}  // namespace varnholt
