#pragma once
// The display root's atlas loads: every atlas released, then "res" and after
// it "baseUI" (both under "res/sheet/"); `done` runs once both have answered.
#include <functional>

namespace varnholt::detail {

class BaseAtlases {
public:
    BaseAtlases() = delete;
    static void reload(std::function<void()> done);
};

}  // namespace varnholt::detail
