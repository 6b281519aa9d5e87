#pragma once
// One hero as the client knows it: an owned hero of the roster, another
// player's hero in a list, or a hero placed in a battle. It holds experience and
// level (capped by the evolution grade), the grade, the four equipment slots, the
// active skill and the lord skill, and computes attack, HP and defence with and
// without equipment.
//
// Heroes are shared objects (std::shared_ptr, made by HeroPool): an equipped
// piece names its wearer, which needs the hero's own pointer. Readers of hero
// records set the grade before the experience and the skill experience, since the
// grade fixes the level cap and the skill stage.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "data/info/ARoleInfo.h"

namespace varnholt {

class HeroEvolutionSDS;
class ItemInfo;
class SkillInfo;

class HeroInfo : public ARoleInfo, public std::enable_shared_from_this<HeroInfo> {
public:
    // Grade 0, experience 0 (level 1), the row's default skill when it has one,
    // the given lord skill or else the row's default one.
    HeroInfo(int heroId, int sid, int mSkillID = 0);

    [[nodiscard]] int sid() const { return _sid; }
    // Also the skill's hero server id (a tutorial hero receiving its real id).
    void setSid(int sid);

    // Total experience since level 1.
    [[nodiscard]] int exp() const { return _exp; }
    // Ignored while the hero stands at its grade's cap. LEVEL_CHANGE when the
    // level changes, then EXP_CHANGE.
    void setExp(int exp);
    // The level cap of the grade.
    [[nodiscard]] int getMaxLv() const;

    [[nodiscard]] int grade() const { return _grade; }
    // A grade the evolution table lacks is refused. A new skill stage replaces
    // the skill, carrying its experience over. Then GRADE_CHANGE.
    void setGrade(int grade);
    [[nodiscard]] const std::shared_ptr<const HeroEvolutionSDS>& gradeSDS() const { return _gradeSDS; }
    // The row's quality plus the grade's.
    [[nodiscard]] int quality() const;

    // Grade-scaled values: the base value times the grade's attributeK, truncated.
    [[nodiscard]] int maxHP() const override;
    [[nodiscard]] int atk() const override;
    [[nodiscard]] int def() const override;
    // The same with the equipment's flat values, multipliers and strengthening.
    [[nodiscard]] int getAtkByEquip() const;
    [[nodiscard]] int getMaxHPByEquip() const;
    [[nodiscard]] int getDefByEquip() const;

    [[nodiscard]] const std::shared_ptr<ItemInfo>& weapon() const { return _weapon; }
    [[nodiscard]] const std::shared_ptr<ItemInfo>& armor() const { return _armor; }
    [[nodiscard]] const std::shared_ptr<ItemInfo>& ring() const { return _ring; }
    [[nodiscard]] const std::shared_ptr<ItemInfo>& ring2() const { return _ring2; }
    // Puts the piece into the slot of its type (a ring into the second ring slot
    // when asked), taking it from whoever wears it and taking off what the slot
    // held. EQUIP_CHANGE on this hero (and on the hero it came from).
    void equipItem(std::shared_ptr<ItemInfo> item, bool secondRing = false);
    // Empties every slot of this hero that holds the piece; EQUIP_CHANGE. (Both
    // take the piece by value: the caller may pass one of the slots.)
    void unEquipItem(std::shared_ptr<ItemInfo> item);
    // Slots from a hero record ("equip1" … "equip4"; absent, 0 or "0" is
    // empty; "equip4" is the second ring): the player's own pieces by server id…
    void init3EquipBySID(const nlohmann::json& record);
    // …or, for other players' heroes, new pieces of those item ids with the
    // strengthening levels "strenLv1" … "strenLv4".
    void init3EquipByID(const nlohmann::json& record);

    [[nodiscard]] const std::shared_ptr<SkillInfo>& skillInfo() const { return _skillInfo; }
    [[nodiscard]] int mSkillID() const { return _mSkillID; }
    // No fall-back to the row's default here.
    void resetMSkillID(int id) { _mSkillID = id; }

    [[nodiscard]] bool isWorking() const { return _isWorking; }
    // On a change: WORKING_STATUS_CHANGE, then the battle cell goes back to 0, 0.
    void setIsWorking(bool working);
    // Line-up slot: -1 not working, 0 the main hero, 1 and up the others.
    int loc = -1;
    // The remembered battle-grid cell: column 0..9, row 0..6.
    int inGamePosX = 0;
    int inGamePosY = 0;

    // Red-dot hints of the hero screens, from the player's souls and bag.
    [[nodiscard]] bool canImprove() const;
    [[nodiscard]] bool canEquip() const;
    [[nodiscard]] bool canEquipWeapon() const;
    [[nodiscard]] bool canEquipArmor() const;
    [[nodiscard]] bool canEquipRing1() const;
    [[nodiscard]] bool canEquipRing2() const;

    // Non-player heroes in battle: the level without experience or event.
    void forceNpcLevel(int level) { _level = level; }

private:
    [[nodiscard]] int graded(int base) const;
    [[nodiscard]] std::shared_ptr<ItemInfo>* slotFor(const ItemInfo& item, bool secondRing);

    int _sid;
    int _exp = -1;
    int _grade = -1;
    std::shared_ptr<const HeroEvolutionSDS> _gradeSDS;
    std::shared_ptr<ItemInfo> _weapon;
    std::shared_ptr<ItemInfo> _armor;
    std::shared_ptr<ItemInfo> _ring;
    std::shared_ptr<ItemInfo> _ring2;
    std::shared_ptr<SkillInfo> _skillInfo;
    int _mSkillID;
    bool _isWorking = false;
};

}  // namespace varnholt
