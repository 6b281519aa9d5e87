/*
 * Turns skill stages, hero ids and hero set ids into skill values and display texts. The two text
 * functions look their row up in StaticData and tolerate a missing one: the name becomes empty,
 * and the set description shrinks to its closing "。".
 */
#include "data/gameConst/HeroConst.h"

#include <string_view>

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/HeroSetSDS.h"

namespace varnholt {

int HeroConst::getHeroSkillBySkillChange(int skillChange, const HeroSDS& hero) {
    switch (skillChange) {
        case 1: return hero.advancedSkill();
        case 2: return hero.ghostSkill();
        default: return hero.defaultSkill();
    }
}

std::string HeroConst::getHeroNameByID(int heroId) {
    struct Pair {
        std::string_view first, second;
    };
    static constexpr Pair pairs[] = {
        {"刘备", "帝·刘备"}, {"曹操", "帝·曹操"}, {"孙权", "帝·孙权"}, {"司马昭", "晋·司马昭"}, {"张飞", "圣诞飞飞"},
    };
    const auto hero = StaticData::getHero(heroId);
    // The name itself can be absent even when the hero exists, so both are tested before the
    // dereference below.
    if (!hero || !hero->name()) return "";
    const std::string& name = *hero->name();
    // Only an exact match with either form counts, and both forms give the same text: "帝·曹操" and
    // "曹操" each return "曹操/帝·曹操".
    for (const auto& pair : pairs)
        if (name == pair.first || name == pair.second) return std::string(pair.first) + "/" + std::string(pair.second);
    return name;
}

std::string HeroConst::getHeroSetDesc(int setId) {
    struct Piece {
        // A pointer to the getter lets one loop serve every bonus. A new bonus needs just a row
        // here, with an int getter, and its place in the table is its place in the text.
        int (HeroSetSDS::*field)() const;
        std::string_view before, after;
    };
    static constexpr Piece pieces[] = {
        {&HeroSetSDS::bowAtk, "，弩箭攻击+", "%"},
        {&HeroSetSDS::bowSpeed, "，弩箭射速+", "%"},
        {&HeroSetSDS::arrowWeight, "，弩箭击退+", "%"},
        {&HeroSetSDS::bowCrit, "，弩箭暴击+", "%"},
        {&HeroSetSDS::arrowNum, "，弩箭箭数+", ""},
        {&HeroSetSDS::wallHp, "，城墙耐久+", "%"},
        {&HeroSetSDS::arrowFire, "，火箭等级+", ""},
        {&HeroSetSDS::arrowThunder, "，雷箭等级+", ""},
        {&HeroSetSDS::arrowIce, "，冰箭等级+", ""},
        {&HeroSetSDS::arrowEndAll, "，终结箭等级+", ""},
        {&HeroSetSDS::critHurt, "，强力一击等级+", ""},
        {&HeroSetSDS::wallReduceAd, "，铁壁等级+", ""},
        {&HeroSetSDS::wallReduceAdc, "，铜墙等级+", ""},
        {&HeroSetSDS::wallHurtAd, "，倒刺等级+", ""},
        {&HeroSetSDS::wallInvincible, "，据守等级+", ""},
    };
    std::string text;
    if (const auto set = StaticData::getHeroSet(setId)) {
        for (const auto& piece : pieces) {
            const int value = ((*set).*piece.field)();
            // Zero bonuses leave no trace. With bowAtk 10, arrowNum 1 and all else 0 the result is
            // "，弩箭攻击+10%，弩箭箭数+1。".
            if (value == 0) continue;
            text.append(piece.before).append(std::to_string(value)).append(piece.after);
        }
    }
    return text + "。";
}

}  // namespace varnholt
