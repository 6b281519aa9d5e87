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
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/Bolt.h"
#include "inGame/model/SpecSkillLogic.h"
#include "inGame/model/StoneTrap.h"
#include "inGame/model/Wall.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/monsters/Monster.h"
#include "toolkit/utils/Random.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

namespace {

bool isClone(int type) {
    return type == SkillConst::CAST_TYPE_CLONE || type == SkillConst::CAST_TYPE_CLONE_AND_RESETCD ||
           type == SkillConst::CAST_TYPE_CLONE_AND_RESETALLCD;
}

bool isCaoPi(int type) {
    return type == SkillConst::CAST_TYPE_CAOPI_1 || type == SkillConst::CAST_TYPE_CAOPI_2 ||
           type == SkillConst::CAST_TYPE_CAOPI_3;
}

bool isLvBuDash(int type) {
    return type == SkillConst::CAST_TYPE_LV_BU_ADV || type == SkillConst::CAST_TYPE_LV_BU_ADV2;
}

bool isOpeningBattle() { return GameSceneUtil::vo && GameSceneUtil::vo->type == LevelConst::TYPE_TUTORIAL; }

// A row that is really in the table (the lookup's fall-back is another skill).
std::shared_ptr<const SkillSDS> skillRow(int skillId) {
    if (skillId == 0) return nullptr;
    auto row = StaticData::getSkill(skillId);
    return row && row->id() == skillId ? row : nullptr;
}

int castTypeOf(int skillId) {
    const auto row = skillRow(skillId);
    return row ? row->castType() : 0;
}

void addBuffIds(const std::vector<std::string>& ids, const std::function<void(int)>& add) {
    for (const auto& id : ids)
        if (const int buffId = std::atoi(id.c_str()); buffId != 0) add(buffId);
}

}  // namespace

std::weak_ptr<ABaseHeroRole> ABaseHeroRole::weakSelf() {
    return std::static_pointer_cast<ABaseHeroRole>(shared_from_this());
}

int ABaseHeroRole::hudSid() const { return _info ? _info->sid() : 0; }

// ---- start of a cast ----

std::shared_ptr<const SkillSDS> ABaseHeroRole::drawLenderSkill() const {
    std::vector<std::shared_ptr<const SkillSDS>> skills;
    for (const auto& hero : GameFactory::heros)
        if (hero.get() != this && hero->heroSds()->quality() < 5 && hero->skillSDS()) skills.push_back(hero->skillSDS());
    if (skills.empty()) return nullptr;
    return Random::battle().randomValueInArr(skills);
}

void ABaseHeroRole::castSkillBegin() {
    if (!_skillSDS) return;
    const int own = _skillSDS->id();
    int pause = 0;
    if (isClone(_skillSDS->castType())) {
        const auto lent = drawLenderSkill();
        _cloneSkillID = lent ? lent->id() : 0;
        pause = lent ? lent->pauseTime() : 0;
    } else {
        pause = getSkillPauseTime(*_skillSDS);
    }
    const auto scene = GameFactory::gameScene;
    if (pause > 0) {
        if (scene) scene->fade(0);
        GameFactory::pauseAllObjExcept(shared_from_this());
        _skillPauseTime = pause;
        if ((_skillSDS->needAvatarShown() || isOpeningBattle()) && scene && scene->ui()) {
            isPause = true;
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
    if (own == SkillConst::CAST_TYPE_WUSHUANG || borrowed == SkillConst::CAST_TYPE_WUSHUANG) {
        if (_wushuangCount >= 2) return;
        const bool first = _wushuangCount == 0;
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
        if (!target)
            for (const auto& monster : GameFactory::monsters)
                if (monster->isBoss()) target = monster;
        if (target) {
            setPos(target->x() - 70, target->y());
            if (_view) GameFactory::addToLine(target->vIndex(), _view);
        } else {
            setY(MonsterFactory::getPosyByGridY(first ? 1 : 4));
        }
        ARole::skillViewBegin(skillId);
        _wushuangPoint.emplace_back(_x, _y);
        return;
    }
    if (isCaoPi(own) || isCaoPi(borrowed)) {
        _ox = _x;
        _oy = _y;
        const auto bosses = GameFactory::getNearestBoss(1);
        if (!bosses.empty()) {
            setPos(bosses.front()->x() - 70, bosses.front()->y());
            if (_view) GameFactory::addToLine(bosses.front()->vIndex(), _view);
        }
        ARole::skillViewBegin(skillId);
        return;
    }
    ARole::skillViewBegin(skillId);
    if (isLvBuDash(own)) dash();
}

void ABaseHeroRole::dash() {
    const auto target = getLvBuHitTarget();
    if (_view && GameFactory::topLayer) GameFactory::topLayer->addChild(_view);
    _tempX = _x;
    _tempY = _y;
    const double toX = target ? target->x() : _x;
    const double toY = target ? target->y() : _y;
    if (!GameFactory::juggler) return;
    auto weak = weakSelf();
    GameFactory::juggler->delayCall(
        GameFactory::owner(),
        [weak, toX, toY] {
            auto self = weak.lock();
            if (!self || self->_disposed) return;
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
    if (!_skillSDS) return;
    if (isClone(_skillSDS->castType())) {
        if (_cloneSkillID != 0) castSkill(_cloneSkillID, false);
        return;
    }
    castSkill(_skillSDS->id(), true);
}

void ABaseHeroRole::castSkill(int skillId, bool own) {
    const auto skill = skillRow(skillId);
    if (!skill) return;
    castSkillAnima(skillId);
    if (own) {
        if (getSkillPauseTime(*skill) == 0) castSkillLogic(skillId);
    } else {
        const int ownPause = _skillSDS ? getSkillPauseTime(*_skillSDS) : 0;
        const double delay = std::max(0, getSkillPauseTime(*skill) - ownPause) / 1000.0;
        auto weak = weakSelf();
        engine::Stage::juggler().delayCall(
            GameFactory::owner(),
            [weak, skillId] {
                if (auto self = weak.lock(); self && !self->_disposed) self->castSkillLogic(skillId);
            },
            delay);
    }
    if (skill->castType() == SkillConst::CAST_TYPE_WUSHUANG) {
        ++_wushuangCount;
        setState(RoleState::IDLE);
        if (!GameFactory::juggler) return;
        auto weak = weakSelf();
        GameFactory::juggler->delayCall(
            GameFactory::owner(),
            [weak, skillId] {
                if (auto self = weak.lock(); self && !self->_disposed) self->skillViewBegin(skillId);
            },
            0.2);
    }
}

void ABaseHeroRole::castSkillAnima(int skillId) {
    const auto skill = skillRow(skillId);
    if (!skill) return;
    const auto scene = GameFactory::gameScene;
    if (scene && !skill->wallBuffs().empty() && scene->wall()) scene->wall()->addSkillEffectMC(skill->resShow());
    if (scene && !skill->bowBuffs().empty() && scene->bolt()) (void)scene->bolt()->addSkillEffectMC(skill->resShow());
    // The acting keys' effects are the model's, whether or not a view draws them.
    (void)SpecSkillLogic::run(*this, *skill, getSkillDamage(*skill), 1);
    if (auto anima = SkillConst::getSpecSkillAnimaInstance(skill->specAnima())) {
        _specAnimas.push_back(anima);
        anima->call(skillId, _x, _y, getSkillDamage(*skill), 1);
        return;
    }
    switch (skill->castType()) {
        case SkillConst::CAST_TYPE_BULLET: skillShot(skillId, 1); break;
        case SkillConst::CAST_TYPE_AREA_AT_FONT:
        case SkillConst::CAST_TYPE_WUSHUANG: areaClip(*skill); break;
        case SkillConst::CAST_TYPE_FULL_SCREEN:
            if (scene) scene->createFullScreenMagic(skillId, true, getSkillDamage(*skill));
            break;
        default: break;
    }
}

void ABaseHeroRole::areaClip(const SkillSDS& skill) {
    const int row = MonsterFactory::getCurGridYByPosy(_y);
    const int column = MonsterFactory::getCurGridXByPosx2(_x + 70) + (skill.areaHCount() + 1) / 2;
    const auto res = skill.resShow();
    const bool twin = std::find(TWIN_CLIP_SKILLS.begin(), TWIN_CLIP_SKILLS.end(), skill.id()) != TWIN_CLIP_SKILLS.end();
    if (!twin) {
        createGridAnima(res, column, row, 1, 1, 1, skill.useSkeleton());
        return;
    }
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
    const auto skill = skillRow(skillId);
    if (!skill) return;
    handleHeroBuffs(*skill);
    handleWallBuffs(*skill);
    handleBowBuffs(*skill);
    castTypeLogic(*skill);
}

void ABaseHeroRole::handleHeroBuffs(const SkillSDS& skill) {
    const auto heroes = GameFactory::heros;
    addBuffIds(skill.heroBuffs(), [&heroes](int buffId) {
        for (const auto& hero : heroes)
            if (!hero->isDead) hero->addBuff(buffId, HitConst::TYPE_SKILL);
    });
}

void ABaseHeroRole::handleWallBuffs(const SkillSDS& skill) {
    const auto scene = GameFactory::gameScene;
    if (!scene || !scene->wall()) return;
    addBuffIds(skill.wallBuffs(), [&scene](int buffId) { scene->wall()->addBuff(buffId); });
}

void ABaseHeroRole::handleBowBuffs(const SkillSDS& skill) {
    const auto scene = GameFactory::gameScene;
    if (!scene || !scene->bolt()) return;
    addBuffIds(skill.bowBuffs(), [&scene](int buffId) { scene->bolt()->addBuff(buffId); });
}

// ---- every frame ----

void ABaseHeroRole::update(double dt) {
    updateSkillPauseTime(dt);
    checkTrap(dt);
    ARole::update(dt);
    checkStoneTrap();
}

void ABaseHeroRole::updateSkillPauseTime(double dt) {
    if (_skillPauseTime <= 0) return;
    _skillPauseTime = static_cast<int>(_skillPauseTime - dt);
    if (_skillPauseTime > 0) return;
    _skillPauseTime = 0;
    const auto scene = GameFactory::gameScene;
    if (scene) {
        scene->removeSkillAvatarShow();
        scene->onFadeComplete();
    }
    GameFactory::playAllObj();
    const int borrowed = castTypeOf(_cloneSkillID);
    if (!_skillSDS) return;
    castSkillLogic(_skillSDS->id());
    const int own = _skillSDS ? _skillSDS->castType() : 0;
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
        if (!boulder->isFromBoss || boulder->isStopped || boulder->vIndex() != _vIndex) continue;
        if (std::abs(boulder->x() - _x) >= StoneTrap::CONTACT_DISTANCE || !boulder->mayStrike(*self)) continue;
        boulder->addHitted(self);
        beHitted(boulder->damage(), HitConst::TYPE_SKILL, boulder->hitQuality());
    }
}

void ABaseHeroRole::dispose() {
    if (_disposed) return;
    _disposed = true;
    for (const auto& anima : std::exchange(_specAnimas, {})) anima->dispose();
    _skillSDS = nullptr;
    dispather.removeEventListeners();
    ARole::dispose();
}

}  // namespace varnholt
