#pragma once
// The kind of one reward: the `type` of every reward entry the game server
// sends and of every reward the client grants itself.
namespace varnholt {

class BonusConst {
public:
    BonusConst() = delete;

    static constexpr int TYPE_GOLD = 1;
    static constexpr int TYPE_DIAMOND = 2;
    static constexpr int TYPE_HERO_SOUL = 3;
    static constexpr int TYPE_EQUIP = 4;
    static constexpr int TYPE_HERO = 5;
    static constexpr int TYPE_SHOP_ITEM = 6;
    static constexpr int TYPE_TOWER_GAME_GOLD = 7;
};

}  // namespace varnholt
