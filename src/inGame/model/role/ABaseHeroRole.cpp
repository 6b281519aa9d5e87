/*
 * Carries a cast from its start to the release of the field, and takes trap and boulder hits
 * between frames. castSkillBegin decides whether the field is held; if it is,
 * updateSkillPauseTime, driven by update, counts the time down and then runs the logic step.
 * skillViewBegin may move the caster first: the jumps keep the way home in _ox and _oy, the dash
 * in _tempX and _tempY. Callbacks that run later hold a weak pointer and test _disposed, because
 * the role can be gone by then.
 */
#include "inGame/model/role/ABaseHeroRole.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "data/gameConst/HitConst.h"
#include "data/gameConst/LevelConst.h"
#include "data/gameConst/SkillConst.h"
#include "data/info/HeroInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Stage.h"
#include "inGame/BattleObserver.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/StoneTrap.h"
#include "inGame/model/role/HeroSkillCast.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/monsters/Monster.h"
#include "toolkit/utils/Random.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

namespace {

bool isCaoPi(int type) {
    return type == SkillConst::CAST_TYPE_CAOPI_1 || type == SkillConst::CAST_TYPE_CAOPI_2 ||
           type == SkillConst::CAST_TYPE_CAOPI_3;
}

bool isLvBuDash(int type) {
    return type == SkillConst::CAST_TYPE_LV_BU_ADV || type == SkillConst::CAST_TYPE_LV_BU_ADV2;
}

bool isOpeningBattle() { return GameSceneUtil::vo && GameSceneUtil::vo->type == LevelConst::TYPE_TUTORIAL; }

// Gives 0 for an id without a row, so callers can pass _cloneSkillID without checking whether
// anything was borrowed.
int castTypeOf(int skillId) {
    const auto row = StaticData::findSkill(skillId);
    return row ? row->castType() : 0;
}

}  // namespace

// The role must already be owned by a shared_ptr, so this cannot be used in a constructor.
std::weak_ptr<ABaseHeroRole> ABaseHeroRole::weakSelf() {
    return std::static_pointer_cast<ABaseHeroRole>(shared_from_this());
}

int ABaseHeroRole::hudSid() const { return _info ? _info->sid() : 0; }

// ---- start of a cast ----

std::shared_ptr<const SkillSDS> ABaseHeroRole::drawLenderSkill() const {
    std::vector<std::shared_ptr<const SkillSDS>> skills;
    for (const auto& hero : GameFactory::heros)
        if (hero.get() != this && hero->heroSds()->quality() < 5 && hero->skillSDS()) skills.push_back(hero->skillSDS());
    // An empty pool returns before the draw and so takes nothing from the battle stream.
    if (skills.empty()) return nullptr;
    return Random::battle().randomValueInArr(skills);
}

void ABaseHeroRole::castSkillBegin() {
    if (!_skillSDS) return;
    const int own = _skillSDS->id();
    int pause = 0;
    // A clone cast pauses for as long as the lender's skill does; with no lender the pause is 0
    // and the cast goes straight to its view.
    if (SkillConst::isClone(_skillSDS->castType())) {
        const auto lent = drawLenderSkill();
        _cloneSkillID = lent ? lent->id() : 0;
        pause = lent ? lent->pauseTime() : 0;
    } else {
        pause = getSkillPauseTime(*_skillSDS);
    }
    const auto scene = GameFactory::gameScene;
    if (pause > 0) {
        if (scene) scene->fade(0);
        // The caster is left out of the pause because its own update has to count the time down.
        GameFactory::pauseAllObjExcept(shared_from_this());
        _skillPauseTime = pause;
        if ((_skillSDS->needAvatarShown() || isOpeningBattle()) && scene && scene->ui()) {
            isPause = true;
            // The jump count restarts before the banner, so the skill view that follows it begins
            // with the first jump.
            _wushuangCount = 0;
            auto weak = weakSelf();
            scene->addSkillAvatarShow(_heroSds->id(), own, [weak](int skillId) {
                if (auto self = weak.lock(); self && !self->_disposed) self->skillViewBegin(skillId);
            });
        } else {
            skillViewBegin(own);
        }
    } else {
        skillViewBegin(own);
    }
    if (scene && !_skillSDS->floatText().empty()) scene->showSkillWarning(_skillSDS->floatText());
}

// ---- the skill view ----

void ABaseHeroRole::skillViewBegin(int skillId) {
    if (_disposed || !_skillSDS) return;
    const int own = _skillSDS->castType();
    const int borrowed = castTypeOf(_cloneSkillID);
    // Count 0 searches rows 0 to 2 and count 1 rows 3 to 6; from 2 on no further jump starts. A
    // borrowed Wushuang jumps just like an own one.
    if (own == SkillConst::CAST_TYPE_WUSHUANG || borrowed == SkillConst::CAST_TYPE_WUSHUANG) {
        if (_wushuangCount >= 2) return;
        const bool first = _wushuangCount == 0;
        // Home is saved on the first jump alone; on the second the caster already stands at a
        // target, and that place would overwrite it.
        if (first) {
            _ox = _x;
            _oy = _y;
            _wushuangPoint.clear();
        }
        const int firstRow = first ? 0 : 3;
        const int lastRow = first ? 2 : 6;
        std::shared_ptr<Monster> target;
        for (int r = firstRow; r <= lastRow && r < static_cast<int>(GameFactory::lineMonsters.size()); ++r)
            for (const auto& monster : GameFactory::lineMonsters[static_cast<std::size_t>(r)])
                if (monster->canHit() && (!target || monster->x() < target->x())) target = monster;
        // With nobody hittable in these rows a boss from anywhere on the field is taken, the last
        // in the list if there are several.
        if (!target)
            for (const auto& monster : GameFactory::monsters)
                if (monster->isBoss()) target = monster;
        if (target) {
            // Stands 70 px, one cell, left of the target. frontAreaHit adds the 70 again, so the
            // strike starts at the target's own column.
            setPos(target->x() - 70, target->y());
            // Only the view changes line; _vIndex keeps the caster's own row, which the way home
            // relies on.
            if (_view) GameFactory::addToLine(target->vIndex(), _view);
        } else {
            // With no target the caster keeps its x and moves to row 1 on the first jump, row 4 on
            // the second.
            setY(MonsterFactory::getPosyByGridY(first ? 1 : 4));
        }
        ARole::skillViewBegin(skillId);
        // Recorded after the jump: the Wushuang branch of castTypeLogic strikes once from each of
        // these points.
        _wushuangPoint.emplace_back(_x, _y);
        return;
    }
    if (isCaoPi(own) || isCaoPi(borrowed)) {
        _ox = _x;
        _oy = _y;
        const auto bosses = GameFactory::getNearestBoss(1);
        // Without a boss the cast is played from where the caster stands.
        if (!bosses.empty()) {
            setPos(bosses.front()->x() - 70, bosses.front()->y());
            if (_view) GameFactory::addToLine(bosses.front()->vIndex(), _view);
        }
        ARole::skillViewBegin(skillId);
        return;
    }
    ARole::skillViewBegin(skillId);
    // Looks at the own type alone, so a borrowed dash skill does not dash.
    if (isLvBuDash(own)) dash();
}

// Waits 0.2 s, flies for 0.7 s to the target, stays 0.6 s and returns to the saved place and line.
// The target's position is read once, at the start, so a target that moves meanwhile is not
// followed.
void ABaseHeroRole::dash() {
    const auto target = HeroSkillCast::lvBuTarget(*this);
    if (_view && GameFactory::topLayer) GameFactory::topLayer->addChild(_view);
    _tempX = _x;
    _tempY = _y;
    // Without a target the goal is the caster's own place; the velocities come out as 0 and the
    // timing stays the same.
    const double toX = target ? target->x() : _x;
    const double toY = target ? target->y() : _y;
    if (!GameFactory::juggler) return;
    auto weak = weakSelf();
    GameFactory::juggler->delayCall(
        GameFactory::owner(),
        [weak, toX, toY] {
            auto self = weak.lock();
            if (!self || self->_disposed) return;
            // The distance over 0.7 s as px/s, matching the 700 ms given to moveTo: 350 px gives
            // 500.
            const double vx = (toX - self->_tempX) / 0.7;
            const double vy = (toY - self->_tempY) / 0.7;
            self->moveTo(vx, vy, 700, [weak] {
                auto back = weak.lock();
                if (!back || back->_disposed || !GameFactory::juggler) return;
                GameFactory::juggler->delayCall(
                    GameFactory::owner(),
                    [weak] {
                        auto home = weak.lock();
                        if (!home || home->_disposed) return;
                        if (home->_view) GameFactory::addToLine(home->_vIndex, home->_view);
                        home->setPos(home->_tempX, home->_tempY);
                    },
                    0.6);
            });
        },
        0.2);
}

// ---- hit point, view step, logic ----

void ABaseHeroRole::onSkillHitPointFrame() {
    ARole::onSkillHitPointFrame();
    if (_skillSDS) HeroSkillCast::hitPoint(*this, _skillSDS->id());
}

void ABaseHeroRole::castSkillAnima(int skillId) {
    if (const auto skill = StaticData::findSkill(skillId)) HeroSkillCast::view(*this, *skill);
}

void ABaseHeroRole::areaClip(const SkillSDS& skill) {
    const int row = MonsterFactory::getCurGridYByPosy(_y);
    // The middle of the struck area, counted from the cell in front of the caster: areaHCount 3
    // adds 2 columns, and 4 also adds 2, as the division drops the half.
    const int column = MonsterFactory::getCurGridXByPosx2(_x + 70) + (skill.areaHCount() + 1) / 2;
    const auto res = skill.resShow();
    const bool twin = std::find(TWIN_CLIP_SKILLS.begin(), TWIN_CLIP_SKILLS.end(), skill.id()) != TWIN_CLIP_SKILLS.end();
    if (!twin) {
        createGridAnima(res, column, row, 1, 1, 1, skill.useSkeleton());
        return;
    }
    // For a caster in row 3 the two clips are placed at rows 1 and 4.
    createGridAnima(res, column - 2, row - 2, 1, 1);
    auto weak = weakSelf();
    engine::Stage::juggler().delayCall(
        GameFactory::owner(),
        [weak, res, column, row] {
            if (auto self = weak.lock(); self && !self->_disposed) self->createGridAnima(res, column - 2, row + 1, 1, 1);
        },
        TWIN_CLIP_DELAY);
}

void ABaseHeroRole::castSkillLogic(int skillId) {
    if (const auto skill = StaticData::findSkill(skillId)) HeroSkillCast::logic(*this, *skill);
}

void ABaseHeroRole::queueHitAllMonsters(const SkillSDS& skill) {
    if (!GameFactory::juggler) return;
    const int skillId = skill.id();
    // With a randomHitCount of 3 the strikes are due after 0, 0.1 and 0.2 s. Each picks its target
    // when it fires, so it sees what the earlier ones left.
    for (int i = 0; i < skill.randomHitCount(); ++i) {
        auto weak = weakSelf();
        GameFactory::juggler->delayCall(
            GameFactory::owner(),
            BattleObserver::carry([weak, skillId] {
                if (auto self = weak.lock(); self && !self->_disposed) self->randomHitMonster(skillId);
            }),
            i * 0.1);
    }
}

void ABaseHeroRole::randomHitMonster(int skillId) {
    const auto skill = StaticData::getSkill(skillId);
    std::vector<std::shared_ptr<Monster>> candidates;
    for (const auto& monster : GameFactory::monsters)
        if (monster->canHit() && monster->x() <= 1030 && !(skill->ignoreSpecTarget() && monster->isSpec()))
            candidates.push_back(monster);
    int column = 0;
    int row = 0;
    if (!candidates.empty()) {
        const auto target = Random::battle().randomValueInArr(candidates);
        column = static_cast<int>(std::trunc((target->x() - 170) / 70));
        row = target->vIndex();
    } else {
        column = Random::battle().integer(9);
        row = Random::battle().integer(7);
    }
    hitTargetsInArea(skillId, column, row, 1, 1, false, 0);
    createGridAnima(skill->resShow(), column, row, 1, 1, 1, skill->useSkeleton());
}

// ---- every frame ----

void ABaseHeroRole::update(double dt) {
    // The pause comes first, so a cast whose time runs out has its logic done before the rest of
    // the frame. Boulders come last and are tested against the position after ARole::update.
    updateSkillPauseTime(dt);
    checkTrap(dt);
    ARole::update(dt);
    checkStoneTrap();
}

void ABaseHeroRole::updateSkillPauseTime(double dt) {
    if (_skillPauseTime <= 0) return;
    // The remainder is cut to whole milliseconds: 100 less 16.7 leaves 83.
    _skillPauseTime = static_cast<int>(_skillPauseTime - dt);
    if (_skillPauseTime > 0) return;
    // Cleared before the logic, so the pause ends once and the buffs run again.
    _skillPauseTime = 0;
    const auto scene = GameFactory::gameScene;
    if (scene) {
        scene->removeSkillAvatarShow();
        scene->onFadeComplete();
    }
    GameFactory::playAllObj();
    // Read before the logic step, because the clone branches of castTypeLogic set _cloneSkillID to
    // 0 and the way home below still needs the type.
    const int borrowed = castTypeOf(_cloneSkillID);
    if (!_skillSDS) return;
    castSkillLogic(_skillSDS->id());
    // dispose clears _skillSDS, so it is tested again after the logic.
    const int own = _skillSDS ? _skillSDS->castType() : 0;
    // Own or borrowed, the jumping types go home here, after their strikes. _vIndex did not change
    // during the jump and still names the right line.
    for (const int type : {SkillConst::CAST_TYPE_WUSHUANG, SkillConst::CAST_TYPE_CAOPI_1, SkillConst::CAST_TYPE_CAOPI_2,
                           SkillConst::CAST_TYPE_CAOPI_3}) {
        if (own != type && borrowed != type) continue;
        setPos(_ox, _oy);
        if (_view) GameFactory::addToLine(_vIndex, _view);
    }
}

void ABaseHeroRole::updateBuffs(double dt) {
    if (_skillPauseTime > 0) return;
    ARole::updateBuffs(dt);
}

void ABaseHeroRole::checkTrap(double dt) {
    if (!isDead) takeTrapHits(static_cast<int>(dt), true);
}

void ABaseHeroRole::checkStoneTrap() {
    if (_disposed) return;
    const auto self = std::static_pointer_cast<ARole>(shared_from_this());
    const auto boulders = GameFactory::stoneTrap;
    for (const auto& boulder : boulders) {
        // Only moving boulders sent by a boss and rolling in this role's row count.
        if (!boulder->isFromBoss || boulder->isStopped || boulder->vIndex() != _vIndex) continue;
        if (std::abs(boulder->x() - _x) >= StoneTrap::CONTACT_DISTANCE || !boulder->mayStrike(*self)) continue;
        // The role is noted on the boulder before the damage lands; mayStrike is asked again on
        // later frames of the same contact.
        boulder->addHitted(self);
        beHitted(boulder->damage(), HitConst::TYPE_SKILL, boulder->hitQuality());
    }
}

void ABaseHeroRole::dispose() {
    if (_disposed) return;
    // Set first, so a second call during the clean-up returns at once and waiting callbacks do
    // nothing.
    _disposed = true;
    _specAnimas.disposeAll();
    _skillSDS = nullptr;
    dispather.removeEventListeners();
    ARole::dispose();
}

}  // namespace varnholt
