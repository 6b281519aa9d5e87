#pragma once
// The kinds of buffs (the `type` of a buff row; there is no kind 11) and the id
// of the buff an elephant's charge puts on the hero it hits.
namespace varnholt {

class BuffConst {
public:
    BuffConst() = delete;

    static constexpr int TYPE_NONE = 0;
    static constexpr int TYPE_FIRE = 1;
    static constexpr int TYPE_ICE = 2;
    static constexpr int TYPE_LIGHTING = 3;
    static constexpr int TYPE_STUN = 4;
    static constexpr int TYPE_FREEZE = 5;
    static constexpr int TYPE_POSION = 6;
    static constexpr int TYPE_ATK_ADD = 7;
    static constexpr int TYPE_DAMAGE_DEC = 8;
    static constexpr int TYPE_DEC_THINKPERIOD = 9;
    static constexpr int TYPE_DOUBLEHPDEC = 10;
    static constexpr int TYPE_CHARM = 12;
    static constexpr int TYPE_BOW_ATK_ADD = 51;
    static constexpr int TYPE_BOW_CRIT_ADD = 52;
    static constexpr int TYPE_BOW_QUALITY_ADD = 53;
    static constexpr int TYPE_BOW_COUNT_ADD = 54;
    static constexpr int TYPE_BOW_FREQ_ADD = 55;
    static constexpr int TYPE_BOW_BUFFED_ARROW = 56;
    static constexpr int TYPE_WALL_INVI = 81;
    static constexpr int TYPE_ONE_SHOT = 91;
    static constexpr int TYPE_PER_ONSHOT = 100;
    static constexpr int ELEPHANT_STUN_BUFF_ID = 4050000;
};

}  // namespace varnholt
