#include "data/gameConst/HeroConst.h"

#include <utility>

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
    auto hero = StaticData::getHero(heroId);
    const std::string name = hero && hero->name() ? *hero->name() : "";
    static const std::pair<const char*, const char*> pairs[] = {
        {"刘备", "帝·刘备"}, {"曹操", "帝·曹操"}, {"孙权", "帝·孙权"}, {"司马昭", "晋·司马昭"}, {"张飞", "圣诞飞飞"}};
    for (const auto& [base, variant] : pairs)
        if (name == base || name == variant) return std::string(base) + "/" + variant;
    return name;
}

std::string HeroConst::getHeroSetDesc(int setId) {
    std::string text;
    auto set = StaticData::getHeroSet(setId);
    if (!set) return "。";
    auto piece = [&text](int v, const char* head, const char* tail) {
        if (v != 0) text += std::string(head) + std::to_string(v) + tail;
    };
    piece(set->bowAtk(), "，弩箭攻击+", "%");
    piece(set->bowSpeed(), "，弩箭射速+", "%");
    piece(set->arrowWeight(), "，弩箭击退+", "%");
    piece(set->bowCrit(), "，弩箭暴击+", "%");
    piece(set->arrowNum(), "，弩箭箭数+", "");
    piece(set->wallHp(), "，城墙耐久+", "%");
    piece(set->arrowFire(), "，火箭等级+", "");
    piece(set->arrowThunder(), "，雷箭等级+", "");
    piece(set->arrowIce(), "，冰箭等级+", "");
    piece(set->arrowEndAll(), "，终结箭等级+", "");
    piece(set->critHurt(), "，强力一击等级+", "");
    piece(set->wallReduceAd(), "，铁壁等级+", "");
    piece(set->wallReduceAdc(), "，铜墙等级+", "");
    piece(set->wallHurtAd(), "，倒刺等级+", "");
    piece(set->wallInvincible(), "，据守等级+", "");
    return text + "。";
}

}  // namespace varnholt
