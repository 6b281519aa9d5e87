#pragma once
// Equipment: the item types, the highest strengthening level, and the logic
// types of an item row's `logicType` list (there are none of 12 and 22 to 29).
#include <string>
#include <vector>

namespace varnholt {

class ItemInfo;

class ItemConst {
public:
    ItemConst() = delete;

    static constexpr int TYPE_WEAPON = 1;
    static constexpr int TYPE_ARMOR = 2;
    static constexpr int TYPE_RING = 3;
    static constexpr int MAX_IMPROVE_LEVEL = 10;

    static constexpr int L_TYPE_ATTR_ADD = 1;
    static constexpr int L_TYPE_DOUBLE_ATK = 2;
    static constexpr int L_TYPE_LOW_HP_HIGH_ATK = 3;
    static constexpr int L_TYPE_CLASS_ATK = 4;
    static constexpr int L_TYPE_HIT_EFFECT = 5;
    static constexpr int L_TYPE_MULITY_ARROW = 6;
    static constexpr int L_TYPE_ARROW_PEN = 7;
    static constexpr int L_TYPE_ONE_SHOT = 8;
    static constexpr int L_TYPE_HIGH_HP_HIGH_DMG = 9;
    static constexpr int L_TYPE_RANGE = 10;
    static constexpr int L_TYPE_BUFF = 11;
    static constexpr int L_TYPE_MELEE_DMG_DEC = 13;
    static constexpr int L_TYPE_1_HP = 14;
    static constexpr int L_TYPE_EXP = 15;
    static constexpr int L_TYPE_REVIVE = 16;
    static constexpr int L_TYPE_SKILL_CD = 17;
    static constexpr int L_TYPE_THINKPERIOD_DEC = 18;
    static constexpr int L_TYPE_RANGE_DMG_DEC = 19;
    static constexpr int L_TYPE_DELAY_REVIVE = 20;
    static constexpr int L_TYPE_DODGE_BOSS = 21;
    static constexpr int L_TYPE_ATK_BLOCKITEMS = 30;

    // "武器", "防具", "饰品"; "" for any other type.
    [[nodiscard]] static std::string getTypeName(int type);
    // What strengthening raises: "攻击", "防御", "血量"; "" for any other type.
    [[nodiscard]] static std::string getImproveAtrrTxt(int type);
    // The stat line of an owned piece: "武将攻击 +atk " and "武将血量 +hp " for flat
    // values above 0, then for a strengthened piece its bonus by type: a weapon
    // "攻击 +p%" (p with the row's extra attack factor), armour "防御 +p% " and,
    // with an HP factor above 1, "血量 +<factor bonus>%", a ring "血量 +p%".
    [[nodiscard]] static std::string getInfoLabByInfo(const ItemInfo& item);
    // Whether an entry of the list, read as an integer, is the logic type.
    [[nodiscard]] static bool containType(const std::vector<std::string>& logicTypes, int logicType);
};

}  // namespace varnholt
