/*
 * Keeps a hero's level, skill, equipment and combat values in step with its evolution grade. The
 * grade's row caps the level that experience can reach, scales the base values and decides which
 * skill stage applies, so a grade has to be in place before experience counts. Equipment is a
 * two-way link, the slot here and the wearer in the piece, and equipItem and unEquipItem change
 * both ends together. Values with equipment are computed from the current slots on each call, and
 * changes are announced as HeroEvents.
 */
#include "data/info/HeroInfo.h"

#include <string>

#include <nlohmann/json.hpp>

#include "data/gameConst/HeroConst.h"
#include "data/gameConst/ItemConst.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/ItemInfo.h"
#include "data/info/SkillInfo.h"
#include "data/info/detail/Numbers.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/event/HeroEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroEvolutionSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "engine/core/Trace.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using detail::recordInt;

// The same index in both arrays means the same record entry; index 3 is the second ring.
constexpr const char* kEquipKeys[] = {"equip1", "equip2", "equip3", "equip4"};
constexpr const char* kStrenKeys[] = {"strenLv1", "strenLv2", "strenLv3", "strenLv4"};

double improveOf(const std::shared_ptr<ItemInfo>& item) { return item ? item->getImprovePercentValue() : 0; }

bool hasLogic(const ItemInfo& item, int logicType) {
    return item.sds() && ItemConst::containType(item.sds()->logicType(), logicType);
}

// Whether the bag holds a piece of the type that nobody wears and that passes the test.
template <class Test>
bool hasFreePiece(int type, Test test) {
    for (const auto& item : GameUtils::myInfo().getItemListByType(type)) {
        if (!item->equipedHero() && test(*item)) return true;
    }
    return false;
}

}  // namespace

HeroInfo::HeroInfo(int heroId, int sid, int mSkillID) : ARoleInfo(heroId), _sid(sid), _mSkillID(mSkillID) {
    if (_mSkillID == 0 && sds()) _mSkillID = sds()->defaultMSkill();
    // The grade has to come first: without a grade row getMaxLv is 0, and setExp would return at
    // once with the level still 0. The starting values of -1 for _grade and _exp let both first
    // calls pass as changes.
    setGrade(0);
    setExp(0);
    if (sds() && sds()->defaultSkill() != 0) {
        _skillInfo = std::make_shared<SkillInfo>(sds()->defaultSkill(), heroId, sid);
    }
}

void HeroInfo::setSid(int sid) {
    _sid = sid;
    if (_skillInfo) _skillInfo->setTutorialHeroSID(sid);
}

int HeroInfo::getMaxLv() const { return _gradeSDS ? _gradeSDS->levelLimit() : 0; }

void HeroInfo::setExp(int exp) {
    // The level from before the call is tested, so at the cap lower totals are ignored as well. A
    // grade with a higher cap makes the hero accept experience again.
    if (exp == _exp || _level >= getMaxLv()) return;
    _exp = exp;
    const int level = StaticData::getHeroLvByTotalExp(exp);
    if (level != _level) {
        _level = level;
        const int cap = getMaxLv();
        // Surplus experience is dropped at the cap. With a cap of 20 and a total worth level 23,
        // the level becomes 20 and the experience becomes what getHeroWholeLvExp gives for 20.
        // Both fields are settled before the event, so listeners read final values.
        if (_level >= cap) {
            _level = cap;
            _exp = StaticData::getHeroWholeLvExp(cap);
        }
        dispatchEvent(HeroEvent(HeroEvent::LEVEL_CHANGE));
    }
    dispatchEvent(HeroEvent(HeroEvent::EXP_CHANGE));
}

void HeroInfo::setGrade(int grade) {
    if (grade == _grade) return;
    // Looked up before anything is assigned, so a refused grade leaves the old grade, row and
    // skill as they were.
    auto row = StaticData::getHeroEvoSDSByGrade(grade);
    if (!row) {
        engine::trace("hero " + std::to_string(id()) + ": no evolution row for grade " + std::to_string(grade));
        return;
    }
    // Grade 0 and the initial -1 count as stage 0, whatever their row says. Going from grade 0 to
    // a grade of stage 1 therefore replaces the skill, while going on to another grade of stage 1
    // keeps the same SkillInfo object.
    const int oldStage = _grade > 0 && _gradeSDS ? _gradeSDS->skillChange() : 0;
    _grade = grade;
    _gradeSDS = std::move(row);
    if (_gradeSDS->skillChange() != oldStage && sds()) {
        const int skillId = HeroConst::getHeroSkillBySkillChange(_gradeSDS->skillChange(), *sds());
        auto old = std::move(_skillInfo);
        // A skill id of 0 leaves the hero without an active skill, so users of skillInfo() must
        // expect null.
        _skillInfo = skillId != 0 ? std::make_shared<SkillInfo>(skillId, id(), _sid) : nullptr;
        // The server keeps one skill experience per hero: the new skill goes on
        // from the old one's experience instead of starting again at level 1.
        if (_skillInfo && old) _skillInfo->setExp(old->exp());
    }
    // Sent after the skill swap, so a listener already sees the new stage's skill.
    dispatchEvent(HeroEvent(HeroEvent::GRADE_CHANGE));
}

int HeroInfo::quality() const {
    return (sds() ? sds()->quality() : 0) + (_gradeSDS ? _gradeSDS->quality() : 0);
}

int HeroInfo::graded(int base) const {
    // This truncates a second time: a base of 107.5 arrives here as 107, and an attributeK of 1.5
    // makes 160.5, returned as 160.
    return detail::truncToInt(base * (_gradeSDS ? _gradeSDS->attributeK() : 1.0));
}

// The qualified calls reach the unscaled formula; an unqualified call would come back to this
// override and recurse.
int HeroInfo::maxHP() const { return graded(ARoleInfo::maxHP()); }
int HeroInfo::atk() const { return graded(ARoleInfo::atk()); }
int HeroInfo::def() const { return graded(ARoleInfo::def()); }

int HeroInfo::getAtkByEquip() const {
    double sum = atk();
    double bonus = 0;
    if (_weapon && _weapon->sds()) {
        const auto& row = *_weapon->sds();
        sum = detail::truncToInt(atk() + row.atk());
        // The row's atkM counts only for these two logic types, and it is added to the
        // strengthening, not multiplied with it. Attack 100 with a weapon of 50, atkM 1.5 and
        // strengthening 0.5 gives 150 × (1 + 0.5 + 0.5) = 300.
        if (hasLogic(*_weapon, ItemConst::L_TYPE_ATTR_ADD) || hasLogic(*_weapon, ItemConst::L_TYPE_HIGH_HP_HIGH_DMG))
            bonus = detail::finiteOr(row.atkM(), 1) - 1;
        bonus += _weapon->getImprovePercentValue();
    }
    return detail::truncToInt(sum * (1 + bonus));
}

int HeroInfo::getMaxHPByEquip() const {
    double sum = maxHP();
    double bonus = 0;
    if (_armor && _armor->sds()) {
        const auto& row = *_armor->sds();
        sum = detail::truncToInt(maxHP() + row.hp());
        if (hasLogic(*_armor, ItemConst::L_TYPE_ATTR_ADD)) bonus = detail::finiteOr(row.hpM(), 1) - 1;
    }
    // Strengthened rings raise HP even when no armour is worn. The armour's own strengthening is
    // left out here because it raises defence, in getDefByEquip.
    bonus += improveOf(_ring) + improveOf(_ring2);
    return detail::truncToInt(sum * (1 + bonus));
}

int HeroInfo::getDefByEquip() const { return detail::truncToInt(def() * (1 + improveOf(_armor))); }

// Returns the address of the slot so that equipItem can read and overwrite it. A piece without a
// row, or of another type, has no slot.
std::shared_ptr<ItemInfo>* HeroInfo::slotFor(const ItemInfo& item, bool secondRing) {
    switch (item.sds() ? item.sds()->type() : 0) {
        case ItemConst::TYPE_WEAPON: return &_weapon;
        case ItemConst::TYPE_ARMOR: return &_armor;
        case ItemConst::TYPE_RING: return secondRing ? &_ring2 : &_ring;
        default: return nullptr;
    }
}

void HeroInfo::equipItem(std::shared_ptr<ItemInfo> item, bool secondRing) {
    if (!item) return;
    auto* slot = slotFor(*item, secondRing);
    if (!slot) return;
    // The former wearer may be this same hero, as when a ring moves to the other ring slot. Taking
    // the piece off first keeps it from standing in two slots.
    if (auto holder = item->equipedHero()) holder->unEquipItem(item);
    // Goes through unEquipItem so that the displaced piece also forgets its wearer.
    if (*slot && *slot != item) unEquipItem(*slot);
    *slot = item;
    // Needs a hero owned by a shared_ptr; otherwise shared_from_this throws.
    item->setEquipedHero(shared_from_this());
    // Also when the piece came from another hero: the views of this hero listen
    // to this hero only.
    dispatchEvent(HeroEvent(HeroEvent::EQUIP_CHANGE));
}

void HeroInfo::unEquipItem(std::shared_ptr<ItemInfo> item) {
    if (!item) return;
    bool held = false;
    for (auto* slot : {&_weapon, &_armor, &_ring, &_ring2}) {
        if (*slot == item) {
            slot->reset();
            held = true;
        }
    }
    // A piece this hero does not wear keeps its wearer.
    if (!held) return;
    // The slots are already empty here, so a listener of the piece's event does not find it still
    // worn.
    item->setEquipedHero(nullptr);
    dispatchEvent(HeroEvent(HeroEvent::EQUIP_CHANGE));
}

void HeroInfo::init3EquipBySID(const nlohmann::json& record) {
    for (int i = 0; i < 4; ++i) {
        const int sid = recordInt(record, kEquipKeys[i]);
        if (sid == 0) continue;
        // The piece's own type picks the slot, not the index, which only tells the second ring
        // from the first. A null piece is ignored by equipItem, and an entry of 0 leaves its slot
        // untouched.
        equipItem(GameUtils::myInfo().getItemBySID(sid), i == 3);
    }
}

void HeroInfo::init3EquipByID(const nlohmann::json& record) {
    for (int i = 0; i < 4; ++i) {
        const int itemId = recordInt(record, kEquipKeys[i]);
        if (itemId == 0) continue;
        equipItem(std::make_shared<ItemInfo>(itemId, 0, recordInt(record, kStrenKeys[i])), i == 3);
    }
}

void HeroInfo::setIsWorking(bool working) {
    if (working == _isWorking) return;
    _isWorking = working;
    dispatchEvent(HeroEvent(HeroEvent::WORKING_STATUS_CHANGE));
    // A cell meant for the hero has to be set after this call or it is lost. Listeners of the
    // event above still read the old cell.
    inGamePosX = 0;
    inGamePosY = 0;
}

bool HeroInfo::canImprove() const {
    if (_grade >= HeroConst::MAX_EVO_LEVEL_EXCEPT_GOD || !_gradeSDS) return false;
    auto soul = GameUtils::myInfo().getHeroSoul(id());
    // The current grade's row holds the price of the next step, and reaching it exactly is enough:
    // 30 souls satisfy a need of 30.
    return soul && soul->count() >= _gradeSDS->needSoulCount();
}

bool HeroInfo::canEquipWeapon() const {
    if (_weapon) return false;
    const int heroType = sds() ? sds()->type() : 0;
    return hasFreePiece(ItemConst::TYPE_WEAPON, [&](const ItemInfo& item) {
        const int wanted = item.sds() ? item.sds()->heroType() : 0;
        // A heroType of 0 fits every hero.
        return wanted == 0 || wanted == heroType;
    });
}

bool HeroInfo::canEquipArmor() const {
    return !_armor && hasFreePiece(ItemConst::TYPE_ARMOR, [](const ItemInfo&) { return true; });
}

bool HeroInfo::canEquipRing1() const {
    return !_ring && hasFreePiece(ItemConst::TYPE_RING, [](const ItemInfo&) { return true; });
}

// Asks the same question of the bag as canEquipRing1, so one free ring raises both hints while
// both ring slots are empty.
bool HeroInfo::canEquipRing2() const {
    return !_ring2 && hasFreePiece(ItemConst::TYPE_RING, [](const ItemInfo&) { return true; });
}

bool HeroInfo::canEquip() const { return canEquipWeapon() || canEquipArmor() || canEquipRing1() || canEquipRing2(); }

}  // namespace varnholt
