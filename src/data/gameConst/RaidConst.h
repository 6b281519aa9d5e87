#pragma once
// The state of a raid fight as the server reports it.
namespace varnholt {

class RaidConst {
public:
    RaidConst() = delete;

    static constexpr int STATUS_PRE_START = 0;
    static constexpr int STATUS_FIGHTING = 1;
    static constexpr int STATUS_BOSS_DEAD_END = 2;
    static constexpr int STATUS_BOSS_ESCAPE_END = 3;
};

}  // namespace varnholt
