#pragma once
// The source of a hit, passed with every damage.
namespace varnholt {

class HitConst {
public:
    HitConst() = delete;

    static constexpr int TYPE_BOLT = 0;
    static constexpr int TYPE_MELEE = 1;
    static constexpr int TYPE_RANGE = 2;
    static constexpr int TYPE_SKILL = 3;
    static constexpr int TYPE_TRAP = 4;
};

}  // namespace varnholt
