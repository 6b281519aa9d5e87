/*
 * Drives one boss through a battle: each frame it advances row changes, immunities, the field
 * pause and cooldown skills, while HP loss and thinking start the skills tied to HP. A cast starts
 * its visuals in skillViewBegin and stores an action that onSkillHitPointFrame runs later. A skill
 * with a pause holds the field, and updateSkillPauseTime applies its strike when the pause ends;
 * one without strikes at the hit point. The boss must already be owned by a shared_ptr when init
 * runs, because the listener, the registry calls and the delayed calls use shared_from_this.
 */
#include "inGame/model/role/monsters/Boss.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/gameConst/BuffConst.h"
#include "data/gameConst/GameConstData.h"
#include "data/gameConst/HeroConst.h"
#include "data/gameConst/HitConst.h"
#include "data/gameConst/LevelConst.h"
#include "data/gameConst/RoleState.h"
#include "data/gameConst/SkillConst.h"
#include "data/info/detail/Numbers.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/BossDialogSDS.h"
#include "data/staticData/sds/BuffSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/animation/ValueTween.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Sprite.h"
#include "inGame/BattleObserver.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/BuffModel.h"
#include "inGame/model/Wall.h"
#include "inGame/model/WallDamage.h"
#include "inGame/model/role/ABaseHeroRole.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/RoleEvent.h"
#include "inGame/ui/IBattleHud.h"
#include "inGame/view/role/IRoleView.h"
#include "inGame/view/skillAnima/SimpleDBSkillMC.h"
#include "toolkit/utils/Random.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

namespace {

// A block of grid cells as the area strikes search it: its rows cut to the
// field, its x span from the first column's left edge, both ends included.
struct Block {
    int first;
    int last;
    double left;
    double right;
    [[nodiscard]] bool holds(const ARole& role) const {
        return !role.isDead && role.vIndex() >= first && role.vIndex() <= last && role.x() >= left &&
               role.x() <= right;
    }
};

// Column 2 with width 1 spans x 309 to 380 and column 3 starts at 379, so neighbouring blocks
// share a narrow strip. Row -1 with height 3 is cut to rows 0 and 1. A block wholly off the field
// ends up with first above last and holds nobody.
Block blockOf(int column, int row, int width, int height) {
    const double left = column * 70.0 + 169;
    return {std::max(0, row), std::min(6, row + height - 1), left, left + width * 70.0 + 1};
}

bool isTutorial() { return GameSceneUtil::gameType() == LevelConst::TYPE_TUTORIAL; }

double lineOf(int row) { return MonsterFactory::getPosyByGridY(row); }

// Swaps a null row for a default one, so callers need no check. A reference to a real row lasts
// only as long as the row itself, which _dialogSDS keeps for the callers here.
const BossDialogSDS& linesOf(const std::shared_ptr<const BossDialogSDS>& row) {
    static const BossDialogSDS silent;
    return row ? *row : silent;
}

// The elemental types that addBuff turns away while the skill-buff immunity runs; a stun is not
// among them.
bool isImmuneType(int type) {
    return type == BuffConst::TYPE_FIRE || type == BuffConst::TYPE_ICE || type == BuffConst::TYPE_LIGHTING ||
           type == BuffConst::TYPE_POSION;
}

// These casts place the boss beside a hero and save its old place in _ox and _oy, so it has to be
// put back once the pause is over.
bool returnsAfterPause(int castType) {
    return castType == SkillConst::CAST_TYPE_WUSHUANG || castType == SkillConst::CAST_TYPE_CAOPI_1 ||
           castType == SkillConst::CAST_TYPE_CAOPI_2 || castType == SkillConst::CAST_TYPE_CAOPI_3;
}

// The result is a reference, so the empty pointer is a static: a local one would be gone by the
// time the caller tests it.
const std::shared_ptr<IBattleHud>& hud() {
    static const std::shared_ptr<IBattleHud> none;
    return GameFactory::gameScene ? GameFactory::gameScene->ui() : none;
}

}  // namespace

Boss::Boss(int heroId, RoleViewPtr view, int row) : Monster(heroId, std::move(view), row, 10) {}

void Boss::init() {
    Monster::init();
    initBossSkill();
    _dialogSDS = findDialog();
    if (_view) {
        // The view's listener holds the boss weakly, so it does not keep the boss alive; dispose
        // removes it through _flashHandle.
        std::weak_ptr<Boss> weak = std::static_pointer_cast<Boss>(shared_from_this());
        _flashHandle = _view->addEventListener(RoleEvent::FLASH_COMPLETE, [weak](engine::Event&) {
            if (auto self = weak.lock()) self->onFlashComplete();
        });
    }
}

std::shared_ptr<const BossDialogSDS> Boss::findDialog() const {
    // The opening battle's generals speak through its script only.
    if (isTutorial()) return nullptr;
    // Only the last six digits of the level id count: 3000012 is looked up as 12.
    return StaticData::getBossDialog(heroSds()->id(), GameSceneUtil::_groupID, GameSceneUtil::_levelID % 1000000);
}

// Id 0 stands for no skill and skips the lookup, so callers may pass a _cloneSkillID of 0 or text
// that parsed to 0.
int Boss::castTypeOf(int skillId) const { return skillId == 0 ? 0 : StaticData::getSkill(skillId)->castType(); }

int Boss::skillDamage(int skillId) { return getSkillDamage(*StaticData::getSkill(skillId)); }

// ---- skills from the battle description ----

void Boss::initBossSkill() {
    // Both lists start empty so that a second call adds no duplicates. Each usable id goes into
    // _bossSkill, which hpRule and checkAntiInvi search; types that run on a cooldown also get a
    // slot holding the call that starts them.
    _bossSkill.clear();
    _bossCDSkillDatas.clear();
    // In the tutorial both lists stay empty, so nothing fires by cooldown or HP; castHeroSkill
    // reads the description for itself.
    if (isTutorial() || !GameSceneUtil::vo) return;
    for (const auto& text : GameSceneUtil::vo->getBossSkill(heroSds()->id())) {
        const int id = std::atoi(text.c_str());
        // Text that does not begin with a number parses to 0 and is passed over.
        if (id == 0) continue;
        _bossSkill.push_back(id);
        switch (castTypeOf(id)) {
            case SkillConst::CAST_TYPE_BOSS_CHANGE_VLINE:
                // This type is not cast at all: it switches on the timer in updateRowChange and
                // draws the first wait.
                _needChangeLine = true;
                _yMovingSkillPeriod = Random::battle().randomValueInArr(_yMovingSkillPeriods);
                break;
            case SkillConst::CAST_TYPE_BOSS_VLINE_FLASH:
                // The callback may hold a bare this because the slots are members of the boss and
                // dispose clears them.
                _bossCDSkillDatas.emplace_back(id, [this](int sid) {
                    skillViewBegin(sid);
                    // The view starts at once, but the jump waits for the hit point frame of the
                    // cast animation.
                    setHitPointAction([this](int s) { flash(s); }, sid);
                });
                break;
            case SkillConst::CAST_TYPE_BOSS_FLASH_ATK:
                _bossCDSkillDatas.emplace_back(id, [this](int sid) {
                    skillViewBegin(sid);
                    setHitPointAction([this](int s) { flashAtk(s); }, sid);
                });
                break;
            case SkillConst::CAST_TYPE_AREA_AT_FONT:
            case SkillConst::CAST_TYPE_RANDOM_TARGET:
            case SkillConst::CAST_TYPE_BULLET:
                _bossCDSkillDatas.emplace_back(id, [this](int sid) { skillHero(sid); });
                break;
            case SkillConst::CAST_TYPE_BOSS_IGNORE_BUFF:
                _bossCDSkillDatas.emplace_back(id, [this](int sid) { ignoreSkillBuff(sid); });
                break;
            default: break;
        }
    }
}

void Boss::updateCDSkills(double dt) {
    // The state is asked again for each slot, so a cast begun by one slot can hold back the next
    // in the same frame. It also comes before the range search, which is skipped while the boss
    // cannot cast.
    for (auto& slot : _bossCDSkillDatas) slot.update(dt, inSkillCastableState() && hasTargetInRange(slot.id()));
}

void Boss::updateSkillPauseTime(double dt) {
    if (_skillPauseTime > 0) {
        // The rest is cut to a whole number each frame: 100 less 16.7 leaves 83.
        _skillPauseTime = detail::truncToInt(_skillPauseTime - dt);
        if (_skillPauseTime <= 0) {
            _skillPauseTime = 0;
            if (const auto& ui = hud()) ui->removeSkillAvatarShow();
            if (GameFactory::gameScene) GameFactory::gameScene->onFadeComplete();
            GameFactory::playAllObj();
            // Both ids are read before the strike, so the test for returning below still concerns
            // this cast even if the strike sets new ones.
            const int clone = _cloneSkillID;
            const int skillId = _skillHeroSkillID;
            castSkillLogic(skillId);
            // The clone's type counts too, matching skillViewBegin, which also moves the boss for
            // a cloned skill.
            if (returnsAfterPause(castTypeOf(skillId)) || returnsAfterPause(castTypeOf(clone))) setPos(_ox, _oy);
        }
    }
    // This is no else branch: in the very frame the pause ends, the cooldown slots run again.
    if (_skillPauseTime <= 0) updateCDSkills(dt);
}

bool Boss::hasTargetInArea(int, int column, int row, int width, int height) const {
    // A block starting at column 0 or further left counts as having a target without a search.
    // Otherwise only player roles are searched; charmed monsters do not prompt a cast, though
    // hitHeroInFrontArea can strike them.
    if (column <= 0) return true;
    const Block block = blockOf(column, row, width, height);
    return std::any_of(GameFactory::playerRoles.begin(), GameFactory::playerRoles.end(),
                       [&](const auto& role) { return block.holds(*role); });
}

bool Boss::hasTargetInRange(int skillId) const {
    const auto skill = StaticData::getSkill(skillId);
    const int h = skill->areaHCount();
    const int v = skill->areaVCount();
    const int c = MonsterFactory::getCurGridXByPosx(_x);
    // Centres v rows on the boss: in row 4, v = 3 covers rows 3 to 5, while v = 4 covers 2 to 5,
    // leaning towards the lower numbers.
    const int r0 = _vIndex - v / 2;
    const int radius = skill->starRadio();
    const auto cell = [&](int col, int row) { return hasTargetInArea(skillId, col, row, 1, 1); };
    switch (skill->castType()) {
        case SkillConst::CAST_TYPE_AREA_AT_FONT: {
            // The area ends at the cell 70 units in front of the boss and reaches h columns
            // towards the wall: with that cell at column 6 and h = 3 it covers 4 to 6.
            // castSkillLogic uses the same formula, so the two must change together.
            const int c0 = MonsterFactory::getCurGridXByPosx2(_x - 70) - h + 1;
            if (c0 <= 0) return true;
            for (const auto& role : GameFactory::playerRoles) {
                const int row = role->vIndex();
                if (row < r0 || row > r0 + v - 1 || row < 0 || row > 6) continue;
                const int col = MonsterFactory::getCurGridXByPosx(role->x());
                if (col >= c0 && col <= c0 + h - 1) return true;
            }
            return false;
        }
        case SkillConst::CAST_TYPE_AROUND:
            // One block lies behind the boss and one of three columns in front; its own column c
            // is in neither. From c = 3 downwards the front block starts at column 0 or less and
            // passes at once.
            return hasTargetInArea(skillId, c + 1, r0, h, v) || hasTargetInArea(skillId, c - 3, r0, 3, v);
        case SkillConst::CAST_TYPE_STAR:
            // The sum of the two distances cuts a diamond out of the square: radius 2 tests 13
            // cells, against all 25 in the case below.
            for (int dx = -radius; dx <= radius; ++dx)
                for (int dy = -radius; dy <= radius; ++dy)
                    if (std::abs(dx) + std::abs(dy) <= radius && cell(c + dx, _vIndex + dy)) return true;
            return false;
        case SkillConst::CAST_TYPE_STAR_ROUND_REC_ZHUO_TAI:
            // Only the test: the cast itself puts the skill's buffs on the caster.
            for (int dx = -radius; dx <= radius; ++dx)
                for (int dy = -radius; dy <= radius; ++dy)
                    if (cell(c + dx, _vIndex + dy)) return true;
            return false;
        case SkillConst::CAST_TYPE_FRONT_AND_BACK_WING:
            if (hasTargetInArea(skillId, c + 1, r0, h, v)) return true;
            // Columns c and c - 1 are tried up to three rows either way, but k = 0 leaves out the
            // cell straight in front of the boss.
            for (int k = -3; k <= 3; ++k) {
                if (k != 0 && cell(c - 1, _vIndex + k)) return true;
                if (cell(c, _vIndex + k)) return true;
            }
            return false;
        case SkillConst::CAST_TYPE_LV_BU_ADV:
        case SkillConst::CAST_TYPE_LV_BU_ADV2:
            // The dash in lvBuDash can reach a hero anywhere, so one living hero is enough.
            return std::any_of(GameFactory::heros.begin(), GameFactory::heros.end(),
                               [](const auto& hero) { return !hero->isDead; });
        // Types without a shape of their own are always taken to have a target.
        default: return true;
    }
}

// ---- one frame ----

void Boss::update(double dt) {
    // The base goes first, so the checks below see this frame's position and state.
    Monster::update(dt);
    // A fallen boss only ends its own field pause (it is updated until the
    // registry lets it go, which waits for that pause).
    if (isDead) {
        updateSkillPauseTime(dt);
        return;
    }
    onceOnlyLines();
    updateRowChange(dt);
    updateImmunities(dt);
    // This may run below zero, since speakTimed only asks whether it is above.
    _spkTimer = detail::truncToInt(_spkTimer - dt);
    updateSkillPauseTime(dt);
    checkAntiInvi();
}

void Boss::onceOnlyLines() {
    if (!_helloSaid && _x < HELLO_X) {
        // The flag is set before speaking and whatever speak does, so a boss frozen at this moment
        // does not greet later.
        _helloSaid = true;
        speak(linesOf(_dialogSDS).hello());
        if (GameSceneUtil::gameType() != LevelConst::TYPE_PVP) GameFactory::shakeScene(20);
    }
    const auto& data = GameSceneUtil::myInfoDatas;
    if (!_wallHpLowSaid && data && data->hpPercent() < 0.1) {
        _wallHpLowSaid = true;
        speak(linesOf(_dialogSDS).wallHPLow());
    }
}

void Boss::updateRowChange(double dt) {
    // A target of -1 means no change is under way.
    if (_targetIndex != -1) {
        _yMovingTimer = detail::truncToInt(_yMovingTimer + dt);
        // At 70 units a second the boss passes 35 about halfway through the change and is filed
        // under the new row while still gliding, with its y left alone. After that the distance is
        // measured from the new line, so it is not filed back and forth.
        if (std::abs(_y - lineOf(_vIndex)) > 35) fileUnder(_targetIndex, false);
        if (_yMovingTimer >= 1000) {
            velocityY = 0;
            _yMovingTimer = 0;
            // A change halted part-way (an attack or a cast stops the boss)
            // still ends filed in the row it stands in.
            fileUnder(_targetIndex, false);
            // Frame steps seldom add up to the exact distance, so the last one is replaced by the
            // row's own line.
            setY(lineOf(_targetIndex));
            _targetIndex = -1;
        }
    }
    if (!_needChangeLine) return;
    _yMovingSkillJudgementTimer = detail::truncToInt(_yMovingSkillJudgementTimer + dt);
    // The timer keeps growing while the boss is frozen or not walking, so an overdue change starts
    // in the first frame that allows it.
    if (_yMovingSkillJudgementTimer > _yMovingSkillPeriod && _state == RoleState::MOVE && !isFrozen()) {
        _yMovingSkillJudgementTimer = 0;
        // Even if no row is free the timer has been reset, so the next try waits out a fresh
        // random period.
        tryRowChange();
        _yMovingSkillPeriod = Random::battle().randomValueInArr(_yMovingSkillPeriods);
    }
}

void Boss::tryRowChange() {
    // Only the rows next to the boss's own are considered, and just one of them exists at rows 0
    // and 6.
    std::vector<int> rows;
    if (_vIndex > 0) rows.push_back(_vIndex - 1);
    if (_vIndex < 6) rows.push_back(_vIndex + 1);
    std::erase_if(rows, [this](int row) {
        return std::any_of(GameFactory::heros.begin(), GameFactory::heros.end(), [&](const auto& hero) {
            // The difference is signed: with the boss at 800, a hero at 550 blocks the row (250),
            // one at 450 does not (350), and one behind at 900 does (-100).
            return hero->vIndex() == row && _x - hero->x() < 300;
        });
    });
    if (rows.empty()) return;
    _targetIndex = Random::battle().randomValueInArr(rows);
    _yMovingTimer = 0;
    // A speed of 70 units a second matches the 1000 ms that updateRowChange allows for the move.
    velocityY = _targetIndex > _vIndex ? 70 : -70;
}

void Boss::cancelRowChange() {
    // Stops the glide without finishing it; the callers choose a row and place the boss straight
    // afterwards.
    _targetIndex = -1;
    _yMovingTimer = 0;
    velocityY = 0;
}

void Boss::fileUnder(int row, bool setLine) {
    if (setLine) setY(lineOf(row));
    // A boss already filed there skips the registry, though its y may just have been set to the
    // line above.
    if (row == _vIndex) return;
    const auto self = std::static_pointer_cast<Monster>(shared_from_this());
    // Filing during the object pause would hold the one object it spares.
    const bool paused = isPause;
    // Order matters: the boss is taken out while _vIndex still names the old row and added again
    // once it names the new one.
    GameFactory::removeMonster(self);
    setVIndex(row);
    GameFactory::addMonster(self);
    isPause = paused;
}

void Boss::updateImmunities(double dt) {
    // Serves both immunities. A timer at 0 means off and is left alone, so the effect is removed
    // just once, in the frame that brings the timer down to 0 or past it.
    const auto count = [&](int& timer, std::weak_ptr<engine::DisplayObject>& view) {
        if (timer <= 0) return;
        timer = detail::truncToInt(timer - dt);
        if (timer > 0) return;
        timer = 0;
        if (auto effect = view.lock(); effect && roleView) roleView->removeBuffEffect(effect);
        view.reset();
    };
    count(_ignorePlayerArrowTimer, _ignoreBuffView);
    count(_ignoreSkillBuffTimer, _ignoreSkillBuffView);
}

void Boss::checkAntiInvi() {
    // The answer to the wall's invincibility waits until the boss has come inside the battle
    // width.
    if (_x > GameConstData::INGAME_WIDTH || !GameFactory::gameScene) return;
    const auto& wall = GameFactory::gameScene->wall();
    if (!wall || !wall->inviBelowPeriod) return;
    const auto found = std::find_if(_bossSkill.begin(), _bossSkill.end(), [this](int id) {
        return castTypeOf(id) == SkillConst::CAST_TYPE_BOSS_ANTI_INVI;
    });
    if (found == _bossSkill.end()) return;
    // Lowering the flag first keeps the next frame from casting again. Unlike the skills hpRule
    // spends, this one stays in _bossSkill and can answer the next time the flag goes up.
    wall->inviBelowPeriod = false;
    castSkillBegin(*found);
}

// ---- lines ----

void Boss::speak(const std::vector<std::string>& lines) {
    // These checks come before the draw, so a call that stays silent takes nothing from the
    // battle's random stream.
    if (lines.empty() || isFrozen() || !roleView) return;
    roleView->speak(Random::battle().randomValueInArr(lines));
}

void Boss::speakTimed(const std::vector<std::string>& lines) {
    if (_spkTimer > 0) return;
    speak(lines);
    // The wait starts anew even if speak said nothing, so an empty list also holds back the next
    // timed line.
    _spkTimer = SPEAK_PERIOD;
}

// ---- HP, pushes, intake ----

int Boss::bandOf(double hp) const {
    // HP is split into fifths: with a maximum of 1000, HP 1000 is band 5, 999 is band 4 and 150 is
    // band 0. The check avoids a division by zero before the maximum is set.
    if (_maxHP <= 0) return 0;
    return detail::truncToInt(hp / (_maxHP / 5));
}

void Boss::setCurHP(double value) {
    // The band has to be read before the base call changes _curHP.
    const int before = bandOf(_curHP);
    Monster::setCurHP(value);
    // Falling into a lower band pushes the boss back, once however many bands the hit crosses.
    // Band 5 is full HP alone, so with a maximum of 1000 the first hit, 1000 to 950, pushes
    // nothing, while 650 to 590 (band 3 to 2) does.
    if (bandOf(_curHP) < before && before != 5) {
        const auto& data = GameSceneUtil::myInfoDatas;
        // Strength is five times the arrow quality, or 0 without player data. The qualified name
        // goes straight to the base push, past any override.
        Monster::hitBack(detail::truncToInt((data ? data->arrowQuality() : 0) * 5), true, true);
        speakTimed(linesOf(_dialogSDS).hitEffect());
    }
    // An HP skill can start on the hit itself instead of at the next think. Arrow immunity is only
    // tried here, since think leaves it out.
    if (inSkillCastableState() && hpRules(true)) _thinkTimer = 0;
    eventDispather.dispatchEventWith(RoleEvent::HP_CHANGE);
}

void Boss::forceHitBack(int quality, bool clamp) { Monster::hitBack(quality, true, clamp); }

void Boss::playerHitted(int damage, int quality, int critN, int buffId, int forcedTime) {
    // While the immunity runs, a plain hit is dropped whole, but one that carries a buff still
    // goes on to the base with its damage.
    if (_ignorePlayerArrowTimer != 0 && buffId == 0) return;
    Monster::playerHitted(damage, quality, critN, buffId, forcedTime);
}

int Boss::beHitted(double damage, int hitType, int quality, bool oneShot, bool trueDamage) {
    const int result = Monster::beHitted(damage, hitType, quality, oneShot, trueDamage);
    // Only bolts are counted, after the base has dealt with the hit. The count restarts even when
    // speakTimed is still waiting and says nothing.
    if (hitType == HitConst::TYPE_BOLT && ++_arrowHitted >= ARROW_LINE_HITS) {
        _arrowHitted = 0;
        speakTimed(linesOf(_dialogSDS).arrowHitted());
    }
    return result;
}

ARole::BuffPtr Boss::addBuff(int buffId, int hitType, int damage, int forcedTime) {
    const int type = StaticData::getBuff(buffId)->type();
    // Null tells the caller that no buff was added, the same answer the base may give below.
    if (_ignoreSkillBuffTimer != 0 && isImmuneType(type)) return nullptr;
    auto buff = Monster::addBuff(buffId, hitType, damage, forcedTime);
    if (!buff) return buff;
    // Buffs wear off a boss sooner. One of 3000 from a skill lasts 1500, or the full 3000 if it
    // raises attack or cuts damage; from any other source it lasts 300.
    if (hitType == HitConst::TYPE_SKILL) {
        if (type != BuffConst::TYPE_ATK_ADD && type != BuffConst::TYPE_DAMAGE_DEC)
            buff->setTimeLeft(detail::truncToInt(buff->timeLeft() * 0.5));
    } else {
        buff->setTimeLeft(detail::truncToInt(buff->timeLeft() * 0.1));
    }
    return buff;
}

ARole::BuffPtr Boss::createBuffModel(int buffId, int damage, int forcedTime) {
    // Nothing is refused or killed here: a charm only shows its effect.
    const auto sds = StaticData::getBuff(buffId);
    // Without a view or a resource name the list stays empty, and the buff is still created and
    // counts.
    std::vector<std::shared_ptr<engine::DisplayObject>> effects;
    const auto res = sds->buffRes();
    if (roleView && !res.empty() && !res[0].empty())
        effects.push_back(roleView->addBuffView(res, false, false, 0, 0, true, false, sds->useSkeleton()));
    auto buff = std::make_shared<BuffModel>(buffId, std::move(effects), damage, forcedTime);
    // The buff is listed before onFrozenChange runs, so a look through _buffs from there already
    // finds it.
    _buffs.push_back(buff);
    if (sds->type() == BuffConst::TYPE_ICE || sds->type() == BuffConst::TYPE_STUN) {
        if (roleView) roleView->stop();
        onFrozenChange();
    }
    return buff;
}

// ---- state, thinking, attacks ----

void Boss::setState(const std::string& s) {
    // In the tutorial a wish to move becomes idle, so the boss stays put even when onSkillEnd or a
    // finished flash attack asks for MOVE.
    Monster::setState(isTutorial() && s == RoleState::MOVE ? RoleState::IDLE : s);
}

// While further flash strikes are due, no other cast may start by cooldown, HP or thinking.
bool Boss::inSkillCastableState() const { return _flashAtkCount <= 0 && Monster::inSkillCastableState(); }

bool Boss::think() {
    // HP skills go before the normal attack, and one that starts ends the thinking for this turn.
    if (inSkillCastableState() && hpRules(false)) return true;
    return tryToNomarAtk();
}

bool Boss::tryToNomarAtk() { return !isTutorial() && Monster::tryToNomarAtk(); }

void Boss::atkHero(const std::shared_ptr<ARole>& target) {
    Monster::atkHero(target);
    speakTimed(linesOf(_dialogSDS).normalAtk());
}

void Boss::atkWall() {
    Monster::atkWall();
    // Each third blow on the wall has an even chance of a line. It uses speak directly, so the
    // wait between timed lines does not apply.
    if (++_atkWallCount < 3) return;
    _atkWallCount = 0;
    if (Random::battle().boolean()) speak(linesOf(_dialogSDS).hitWall());
}

void Boss::onAtkEnd() {
    // With strikes still to come, the end of one swing must not hand the boss back to its usual
    // routine; flashAtkStep sets up the next one.
    if (_flashAtkCount > 0) return;
    Monster::onAtkEnd();
}

void Boss::onSkillEnd() {
    Monster::onSkillEnd();
    setState(RoleState::MOVE);
    // flash and flashAtk speak this line themselves and zero the id, so it is not repeated here
    // for them.
    if (_castingSkillID != 0) speak(StaticData::getSkill(_castingSkillID)->bossDialog());
    _castingSkillID = 0;
}

void Boss::dead() {
    Monster::dead();
    speak(linesOf(_dialogSDS).dead());
}

void Boss::dispose() {
    // The base dispose comes last because the steps before it still use _view and the callbacks
    // bound to this boss.
    if (_view && _flashHandle.valid()) _view->removeEventListener(_flashHandle);
    _flashHandle = {};
    _onSkillHitPointCall = nullptr;
    _bossCDSkillDatas.clear();
    _ignoreBuffView.reset();
    _ignoreSkillBuffView.reset();
    Monster::dispose();
}

// ---- HP thresholds and immunities ----

bool Boss::hpRule(int castType) {
    // Takes the first listed skill of this type whose threshold lies strictly above the HP
    // fraction: 0.5 fires at 0.49 but not at 0.5.
    const double fraction = hpPercent();
    const auto found = std::find_if(_bossSkill.begin(), _bossSkill.end(), [&](int id) {
        const auto skill = StaticData::getSkill(id);
        return skill->castType() == castType && skill->bossSkillCondHPPer() > fraction;
    });
    if (found == _bossSkill.end()) return false;
    const int id = *found;
    // Removing the entry makes it fire once per battle listing; the id is copied beforehand
    // because erase invalidates the iterator.
    _bossSkill.erase(found);
    // HP skills go straight to the view instead of through beginCast, so they do not pause the
    // field.
    skillViewBegin(id);
    if (castType == SkillConst::CAST_TYPE_BOSS_SUMMON)
        setHitPointAction([this](int s) { summonGuards(s); }, id);
    else if (castType == SkillConst::CAST_TYPE_BOSS_MIRROR)
        setHitPointAction([this](int s) { callMirrors(s); }, id);
    else
        setHitPointAction([this](int s) { ignorePlayerArrow(s); }, id);
    return true;
}

bool Boss::hpRules(bool withArrowImmunity) {
    // The chain stops at the first success, so one call starts one skill at most, with summoning
    // ahead of mirrors and mirrors ahead of arrow immunity.
    return hpRule(SkillConst::CAST_TYPE_BOSS_SUMMON) || hpRule(SkillConst::CAST_TYPE_BOSS_MIRROR) ||
           (withArrowImmunity && hpRule(SkillConst::CAST_TYPE_BOSS_IGNORE_PLAYER_ARROW));
}

void Boss::summonGuards(int skillId) {
    const auto skill = StaticData::getSkill(skillId);
    speak(skill->bossDialog());
    // Counts the pool groups made up of a single normal monster. With fewer than two of them no
    // guard comes, although the line has already been spoken.
    int candidates = 0;
    for (const auto& group : MonsterFactory::monsterPoolCopy) {
        if (group->monsters.size() != 1) continue;
        const auto& sds = group->monsters.front()->heroSds();
        if (sds && HeroConst::isNormalMonster(sds->classType())) ++candidates;
    }
    if (candidates <= 1) return;
    std::vector<int> free;
    for (int row = 0; row < 7; ++row)
        if (row != _vIndex) free.push_back(row);
    // Guards take different rows, none of them the boss's, until the six free rows are used up;
    // further ones go to row 0.
    for (int i = 0; i < skill->bossSkillCountParam(); ++i) {
        int row = 0;
        if (!free.empty()) {
            row = Random::battle().randomValueInArr(free);
            std::erase(free, row);
        }
        auto guard = MonsterFactory::getGuard(heroSds()->id());
        if (!guard) continue;
        guard->setVIndex(row);
        guard->setPos(960, lineOf(row));
        guard->addToScene();
    }
}

void Boss::callMirrors(int skillId) {
    const auto skill = StaticData::getSkill(skillId);
    speak(skill->bossDialog());
    int count = skill->bossSkillCountParam();
    std::vector<int> rows;
    // An odd count puts one mirror in the boss's own row and spreads the rest evenly: a count of 3
    // gives rows 2, 1 and 3 from row 2, but only 0 and 1 from row 0, since rows off the field are
    // dropped.
    if (count % 2 == 1) {
        rows.push_back(_vIndex);
        --count;
    }
    for (int row = _vIndex - count / 2; row <= _vIndex + count / 2; ++row)
        if (row >= 0 && row <= 6 && row != _vIndex) rows.push_back(row);
    for (const int row : rows) {
        auto mirror = MonsterFactory::getMirror(heroSds()->id());
        if (!mirror) continue;
        mirror->setVIndex(row);
        mirror->setPos(detail::truncToInt(_x + 70), lineOf(row));
        mirror->addToScene();
    }
}

void Boss::showImmunity(int skillId, int& timer, std::weak_ptr<engine::DisplayObject>& view) {
    const auto skill = StaticData::getSkill(skillId);
    // The immunity's length and picture come from the skill's first hero buff; without one,
    // nothing changes.
    if (skill->heroBuffs().empty()) return;
    const auto buff = StaticData::getBuff(std::atoi(skill->heroBuffs().front().c_str()));
    // A repeated cast replaces the old effect instead of adding a second, and the timer below
    // starts over instead of growing.
    if (auto old = view.lock(); old && roleView) roleView->removeBuffEffect(old);
    view.reset();
    const auto res = buff->buffRes2();
    if (roleView && !res.empty() && !res[0].empty())
        view = roleView->addBuffView(res, false, true, 0, 0, true, true, false);
    // The timer is set even when no effect could be shown, so the immunity does not depend on the
    // view.
    timer = buff->lastTime();
}

void Boss::ignorePlayerArrow(int skillId) { showImmunity(skillId, _ignorePlayerArrowTimer, _ignoreBuffView); }

void Boss::ignoreSkillBuff(int skillId) {
    speak(StaticData::getSkill(skillId)->bossDialog());
    showImmunity(skillId, _ignoreSkillBuffTimer, _ignoreSkillBuffView);
}

// ---- flash and flash attack ----

void Boss::flash(int skillId) {
    // A row change still under way would carry the boss off the line it is about to take.
    cancelRowChange();
    _castingSkillID = 0;
    speak(StaticData::getSkill(skillId)->bossDialog());
    int row = _vIndex;
    // Looks for another row with no living hero within 50 units of the boss's x. The limit keeps a
    // full field from looping forever; the row drawn last is then used as it is.
    for (int draw = 0; draw < 5000; ++draw) {
        row = static_cast<int>(Random::battle().range(0, 7));
        if (row == _vIndex) continue;
        const bool blocked = std::any_of(GameFactory::heros.begin(), GameFactory::heros.end(), [&](const auto& hero) {
            return !hero->isDead && hero->vIndex() == row && std::abs(hero->x() - _x) < 50;
        });
        if (!blocked) break;
    }
    fileUnder(row);
    // The boss stays in CREATING until the view reports the end of the flash and onFlashComplete
    // sends it walking again.
    setState(RoleState::CREATING);
    if (roleView) roleView->playFlashingAnima();
}

void Boss::onFlashComplete() {
    // The same animation also plays in flashToScene, where the state is IDLE, and a cast may have
    // taken over meanwhile; forcing MOVE then would break off what the boss is doing.
    if (isDead || _state != RoleState::CREATING) return;
    setState(RoleState::MOVE);
}

void Boss::flashAtk(int skillId) {
    cancelRowChange();
    _castingSkillID = 0;
    const auto skill = StaticData::getSkill(skillId);
    _flashAtkSkillID = skillId;
    _flashAtkCount = skill->bossSkillCountParam();
    // The place is saved before the first step moves the boss, so endFlashAtk can bring it back.
    _orgX = _x;
    _orgVIndex = _vIndex;
    speak(skill->bossDialog());
    flashAtkStep();
}

void Boss::flashAtkStep() {
    // This runs once per strike and once more to finish: with a count of 3, the fourth call takes
    // the boss home.
    if (_flashAtkCount <= 0) {
        endFlashAtk();
        setState(RoleState::MOVE);
        return;
    }
    std::vector<std::shared_ptr<ABaseHeroRole>> live;
    for (const auto& role : GameFactory::playerRoles)
        if (!role->isDead) live.push_back(role);
    std::shared_ptr<ABaseHeroRole> target;
    int row = 0;
    // With no living player role the strike goes to the wall, in a random row.
    double x = GameConstData::WALL_POS_X;
    if (!live.empty()) {
        target = Random::battle().randomValueInArr(live);
        row = target->vIndex();
        x = target->x() + 70;
    } else {
        row = static_cast<int>(Random::battle().range(0, 7));
    }
    fileUnder(row);
    setX(x);
    // From the second strike on the state can still be ATK, so passing through IDLE makes the next
    // line a real change.
    setState(RoleState::IDLE);
    setState(RoleState::ATK);
    --_flashAtkCount;
    std::weak_ptr<ARole> weak = target;
    // Noted separately because an empty weak pointer cannot tell a strike at the wall from a
    // target that has since gone. A lost target takes no damage, but the chain goes on.
    const bool atWall = !target;
    const int skillId = _flashAtkSkillID;
    _atkFun = [this, weak, atWall, skillId] {
        const int damage = skillDamage(skillId);
        if (atWall) {
            // The wall takes a tenth of the damage: 250 becomes 25.
            if (!WallDamage::isInvi()) WallDamage::strike(detail::truncToInt(damage / 10.0));
        } else if (auto role = weak.lock(); role && !role->isDead) {
            role->beHitted(damage, HitConst::TYPE_MELEE);
        }
        flashAtkStep();
    };
}

void Boss::endFlashAtk() {
    // A count above 0 means a cast has cut in, so the waiting strike is dropped. At the normal end
    // after a strike this is called from inside _atkFun, which is left alone.
    if (_flashAtkCount > 0) _atkFun = nullptr;
    _flashAtkCount = 0;
    setX(_orgX);
    fileUnder(_orgVIndex);
}

// ---- the hero-like cast flow ----

void Boss::setHitPointAction(std::function<void(int)> action, int skillId) {
    // There is room for one action, so a new cast replaces whatever an earlier one left waiting.
    _onSkillHitPointCall = std::move(action);
    _onSkillHitPointCallParam = skillId;
}

void Boss::skillHero(int skillId) { castSkillBegin(skillId); }

void Boss::castSkillBegin(int skillId) { beginCast(skillId, getSkillPauseTime(*StaticData::getSkill(skillId))); }

void Boss::beginCast(int skillId, int pause) {
    // A cast that takes over ends a flash attack under way.
    if (_flashAtkCount > 0) endFlashAtk();
    const auto skill = StaticData::getSkill(skillId);
    if (pause > 0) {
        if (GameFactory::gameScene) GameFactory::gameScene->fade(0);
        // The caster is spared because its own update counts the pause down and ends it.
        GameFactory::pauseAllObjExcept(shared_from_this());
        _skillPauseTime = pause;
        _skillHeroSkillID = skillId;
        const auto& ui = hud();
        if ((skill->needAvatarShown() || isTutorial()) && ui) {
            // With the avatar on show the boss is held as well, and its visuals wait for the
            // avatar's callback. Zeroing the count makes wushuangStart begin with its first group
            // of rows.
            isPause = true;
            _wushuangCount = 0;
            std::weak_ptr<Boss> weak = std::static_pointer_cast<Boss>(shared_from_this());
            ui->addSkillAvatarShow(heroSds()->id(), skillId, [weak](int id) {
                if (auto self = weak.lock()) self->skillViewBegin(id);
            }, -1);
        } else {
            skillViewBegin(skillId);
        }
    } else {
        skillViewBegin(skillId);
    }
    // The stored action shows the skill's effect at the hit point, and castSkill decides there
    // whether to strike as well.
    setHitPointAction([this](int id) { castSkill(id); }, skillId);
    speak(linesOf(_dialogSDS).castSkill());
}

void Boss::skillViewBegin(int skillId) {
    _castingSkillID = skillId;
    const int own = castTypeOf(skillId);
    const int clone = castTypeOf(_cloneSkillID);
    // The clone's type counts as much as the skill's own here, while the dash further down looks
    // at the skill's own type alone.
    const auto either = [&](int lo, int hi) { return (own >= lo && own <= hi) || (clone >= lo && clone <= hi); };
    if (either(SkillConst::CAST_TYPE_WUSHUANG, SkillConst::CAST_TYPE_WUSHUANG)) {
        // Counts 0 and 1 allow a jump each; from 2 on nothing more is shown.
        if (_wushuangCount > 1) return;
        wushuangStart();
        ARole::skillViewBegin(skillId);
        // Recorded after the jump, so this is the spot beside the hero and not the starting place.
        _wushuangPoint.emplace_back(_x, _y);
    } else if (either(SkillConst::CAST_TYPE_CAOPI_1, SkillConst::CAST_TYPE_CAOPI_3)) {
        _ox = _x;
        _oy = _y;
        caoPiJump();
        ARole::skillViewBegin(skillId);
    } else if (own == SkillConst::CAST_TYPE_LV_BU_ADV || own == SkillConst::CAST_TYPE_LV_BU_ADV2) {
        ARole::skillViewBegin(skillId);
        lvBuDash();
    } else {
        ARole::skillViewBegin(skillId);
    }
}

void Boss::wushuangStart() {
    std::vector<int> rows;
    int fallback = 1;
    if (_wushuangCount == 0) {
        // Only the first jump saves the way back. By the second the boss already stands beside a
        // hero, and saving again would lose its real starting place.
        _ox = _x;
        _oy = _y;
        _wushuangPoint.clear();
        rows = {0, 1, 2};
    } else {
        rows = {3, 4, 5, 6};
        fallback = 4;
    }
    std::shared_ptr<Hero> target;
    for (const auto& hero : GameFactory::heros) {
        if (hero->isDead || std::find(rows.begin(), rows.end(), hero->vIndex()) == rows.end()) continue;
        // The living hero with the largest x in the group wins, which is the one furthest from the
        // wall.
        if (!target || hero->x() > target->x()) target = hero;
    }
    // If the group has nobody, the last hero in the list is taken whatever its row; with no heroes
    // at all the boss keeps its x and takes row 1 or 4.
    if (!target && !GameFactory::heros.empty()) target = GameFactory::heros.back();
    if (target)
        setPos(target->x() + 70, target->y());
    else
        setPos(_x, lineOf(fallback));
}

void Boss::caoPiJump() {
    // The enemy side stands beside the foremost hero it strikes.
    const auto heroes = GameFactory::getNearestHero(1);
    if (heroes.empty()) return;
    setPos(heroes.front()->x() + 70, heroes.front()->y());
}

void Boss::lvBuDash() {
    std::shared_ptr<Hero> target;
    for (const auto& hero : GameFactory::heros)
        if (!hero->isDead) {
            // The first living hero in list order is taken, not the nearest.
            target = hero;
            break;
        }
    const double tx = target ? target->x() : _x;
    const double ty = target ? target->y() : _y;
    _tempX = _x;
    _tempY = _y;
    if (!GameFactory::juggler) return;
    // The speed is in units a second, set to cover the distance in 700 ms: 350 units need 500.
    const double vx = (tx - _x) / 700 * 1000;
    const double vy = (ty - _y) / 700 * 1000;
    std::weak_ptr<Boss> weak = std::static_pointer_cast<Boss>(shared_from_this());
    // The boss waits 0.2 s, dashes for 0.7 s, stays 0.6 s and then jumps back to the saved place.
    // Each step locks the weak pointer anew, so the chain ends quietly if the boss is gone.
    GameFactory::juggler->delayCall(GameFactory::owner(), [weak, vx, vy] {
        auto self = weak.lock();
        if (!self) return;
        self->moveTo(vx, vy, 700, [weak] {
            if (!GameFactory::juggler) return;
            GameFactory::juggler->delayCall(GameFactory::owner(), [weak] {
                if (auto back = weak.lock()) back->setPos(back->_tempX, back->_tempY);
            }, 0.6);
        });
    }, 0.2);
}

void Boss::onSkillHitPointFrame() {
    ARole::onSkillHitPointFrame();
    if (!_onSkillHitPointCall) return;
    // Works on a copy, since the action may store a new one while it runs.
    auto action = _onSkillHitPointCall;
    const int param = _onSkillHitPointCallParam;
    // The stored action is cleared before it runs, so a later frame cannot repeat it. A wushuang
    // cast keeps it until the count reaches 2, because both of its jumps need it.
    if (castTypeOf(param) != SkillConst::CAST_TYPE_WUSHUANG || _wushuangCount >= 2) {
        _onSkillHitPointCall = nullptr;
        _onSkillHitPointCallParam = 0;
    }
    action(param);
}

void Boss::castSkill(int skillId) {
    castSkillView(skillId);
    // A skill with a pause strikes from updateSkillPauseTime instead; doing so here too would hit
    // twice.
    if (getSkillPauseTime(*StaticData::getSkill(skillId)) == 0) castSkillLogic(skillId);
}

void Boss::castSkillView(int skillId) {
    const auto skill = StaticData::getSkill(skillId);
    switch (skill->castType()) {
        case SkillConst::CAST_TYPE_AREA_AT_FONT: frontAreaView(*skill); break;
        case SkillConst::CAST_TYPE_BOSS_ANTI_INVI: {
            const auto res = skill->resShow();
            if (res.empty() || res[0].empty() || !GameFactory::topLayer || !GameFactory::skeletonClock) break;
            auto mc = std::make_shared<SimpleDBSkillMC>(res[0]);
            mc->setX(178 - GameConstData::getDetalX());
            mc->setY(320);
            GameFactory::topLayer->addChild(mc);
            break;
        }
        default: break;
    }
}

void Boss::frontAreaView(const SkillSDS& skill) {
    const int skillId = skill.id();
    // This is the column just before the struck area, which puts the clip in its middle: front
    // cell 6 and h = 3 give 3 here and column 5 below, the centre of 4 to 6.
    const int g = MonsterFactory::getCurGridXByPosx2(_x - 70) - skill.areaHCount();
    const int column = g + (skill.areaHCount() + 1) / 2;
    const auto res = skill.resShow();
    const auto& twins = ABaseHeroRole::TWIN_CLIP_SKILLS;
    if (std::find(twins.begin(), twins.end(), skillId) != twins.end()) {
        // These skills show two clips, one two rows up and, after a delay, one a row down.
        createGridAnima(res, column + 2, _vIndex - 2, 1, 1, -1, false);
        const int later = _vIndex + 1;
        // The delayed call owns the boss, so the second clip still plays if the boss dies in
        // between.
        auto self = std::static_pointer_cast<Boss>(shared_from_this());
        // The global juggler runs while the battle is paused; the
        // owner drops the call when the battle is torn down first.
        engine::ValueTween::delayedCall(GameFactory::owner(), ABaseHeroRole::TWIN_CLIP_DELAY,
                                        [self, res, column, later] {
                                            self->createGridAnima(res, column + 2, later, 1, 1, -1, false);
                                        });
    } else {
        createGridAnima(res, column, _vIndex, 1, 1, -1, skill.useSkeleton());
    }
}

void Boss::castSkillLogic(int skillId) {
    const auto skill = StaticData::getSkill(skillId);
    const int type = skill->castType();
    switch (type) {
        case SkillConst::CAST_TYPE_AREA_AT_FONT: {
            const int h = skill->areaHCount();
            const int v = skill->areaVCount();
            hitHeroInFrontArea(skillId, MonsterFactory::getCurGridXByPosx2(_x - 70) - h + 1, _vIndex - v / 2, h, v);
            break;
        }
        case SkillConst::CAST_TYPE_RANDOM_TARGET: queueHitAllHeros(skillId); break;
        case SkillConst::CAST_TYPE_BULLET: skillShot(skillId, -1); break;
        case SkillConst::CAST_TYPE_BOSS_ANTI_INVI:
            if (GameFactory::gameScene && GameFactory::gameScene->wall()) GameFactory::gameScene->wall()->removeInvi();
            break;
        default:
            // This relies on the CAOPI and CAOJIE constants following one another in number.
            if (type >= SkillConst::CAST_TYPE_CAOPI_1 && type <= SkillConst::CAST_TYPE_CAOJIE_3)
                caoPiStrike(skillId, type);
            break;
    }
}

void Boss::caoPiStrike(int skillId, int type) {
    const auto skill = StaticData::getSkill(skillId);
    int n = 1;
    if (type == SkillConst::CAST_TYPE_CAOJIE_2) n = 2;
    if (type == SkillConst::CAST_TYPE_CAOJIE_3) n = 3;
    const int damage = skillDamage(skillId);
    for (const auto& hero : GameFactory::getNearestHero(n)) {
        switch (type) {
            case SkillConst::CAST_TYPE_CAOPI_1:
                // With damage 100 against a maximum HP of 900, the three CAOPI types pass on 550,
                // 600 and 900.
                hero->beHitted(damage + hero->maxHP() / 2, HitConst::TYPE_SKILL, 0, false, true);
                break;
            case SkillConst::CAST_TYPE_CAOPI_2:
                hero->beHitted(hero->maxHP() * 2 / 3, HitConst::TYPE_SKILL, 0, false, true);
                break;
            case SkillConst::CAST_TYPE_CAOPI_3:
                hero->beHitted(hero->maxHP(), HitConst::TYPE_SKILL, 0, true, true);
                break;
            default:
                hero->beHitted(damage, HitConst::TYPE_SKILL, 0);
                // The hit lands before the debuffs here, the other way round from the area
                // strikes.
                for (const auto& id : skill->hitDebuffs()) hero->addBuff(std::atoi(id.c_str()), HitConst::TYPE_SKILL);
                break;
        }
    }
}

void Boss::skillWallHit(int skillId) {
    if (WallDamage::isInvi()) return;
    const auto& data = GameSceneUtil::myInfoDatas;
    // The wall loses a twentieth of the skill's damage, cut to a whole number: 250 costs it 12.
    if (data) data->setCurHP(data->curHP() - detail::truncToInt(skillDamage(skillId) / 20.0));
    GameFactory::shakeScene(4);
}

void Boss::hitHeroInFrontArea(int skillId, int column, int row, int width, int height) {
    // An area reaching past column 0 also hits the wall, in addition to any roles inside it.
    if (column < 0) skillWallHit(skillId);
    const Block block = blockOf(column, row, width, height);
    const auto skill = StaticData::getSkill(skillId);
    const int damage = skillDamage(skillId);
    // Targets are gathered first, so the shared lists are not being walked while buffs and hits,
    // which can kill, take effect.
    std::vector<std::shared_ptr<ARole>> struck;
    for (const auto& role : GameFactory::playerRoles)
        if (block.holds(*role)) struck.push_back(role);
    for (const auto& monster : GameFactory::charmedMonsters)
        if (block.holds(*monster)) struck.push_back(monster);
    for (const auto& role : struck) {
        for (const auto& id : skill->hitDebuffs()) role->addBuff(std::atoi(id.c_str()), HitConst::TYPE_SKILL, damage);
        role->beHitted(damage, HitConst::TYPE_SKILL, skill->hitEffectQuality());
        if (role->roleView) role->roleView->addSkillEffectMC(skill->resHit());
    }
}

void Boss::hitHeroInArea(int skillId, int column, int row, int width, int height, bool noDebuffs) {
    // A negative column is treated as 0, and unlike the front strike this one leaves the wall
    // alone.
    const Block block = blockOf(std::max(0, column), row, width, height);
    const auto skill = StaticData::getSkill(skillId);
    const int damage = skillDamage(skillId);
    for (int r = block.first; r <= block.last; ++r) {
        // Each row walks its own copy, so a role that leaves the shared list when struck does not
        // upset the loop.
        const auto roles = GameFactory::playerRoles;
        for (const auto& role : roles) {
            if (role->vIndex() != r || !block.holds(*role)) continue;
            if (!noDebuffs)
                for (const auto& id : skill->hitDebuffs())
                    role->addBuff(std::atoi(id.c_str()), HitConst::TYPE_SKILL, damage);
            // A boss among the player's roles takes the damage times bossDamagePercent, so 0.5
            // would halve it.
            role->beHitted(damage * (role->isBoss() ? skill->bossDamagePercent() : 1), HitConst::TYPE_SKILL,
                           skill->hitEffectQuality());
            if (role->roleView) role->roleView->addSkillEffectMC(skill->resHit());
        }
    }
}

void Boss::queueHitAllHeros(int skillId) {
    if (!GameFactory::juggler) return;
    const auto skill = StaticData::getSkill(skillId);
    auto self = std::static_pointer_cast<Boss>(shared_from_this());
    for (int i = 0; i < skill->randomHitCount(); ++i) {
        // Queued strikes land even when the boss dies meanwhile.
        GameFactory::juggler->delayCall(GameFactory::owner(), BattleObserver::carry([self, skillId] {
            const auto sds = StaticData::getSkill(skillId);
            // The choice is made when the strike lands, not when it is queued, so roles killed by
            // earlier strikes are no longer picked.
            std::vector<std::shared_ptr<ABaseHeroRole>> candidates;
            for (const auto& role : GameFactory::playerRoles)
                if (!role->isDead && role->x() <= 1030 && !(sds->ignoreSpecTarget() && role->isSpec()))
                    candidates.push_back(role);
            int column = 0;
            int row = 0;
            auto& stream = Random::battle();
            if (!candidates.empty()) {
                const auto& pick = stream.randomValueInArr(candidates);
                column = MonsterFactory::getCurGridXByPosx3(pick->x());
                row = pick->vIndex();
            } else {
                // With nobody to aim at, a random cell is struck, so the effect still shows.
                column = stream.integer(9);
                row = stream.integer(7);
            }
            self->hitHeroInArea(skillId, column, row, 1, 1);
            self->createGridAnima(sds->resShow(), column, row, 1, 1, -1, sds->useSkeleton());
        }), i * 0.1);
    }
}

// ---- the opening battle's script ----

void Boss::flashToScene(int column, int row) {
    // The row is set directly and not through fileUnder, because the boss joins the scene only
    // further down.
    setVIndex(row);
    setPos(MonsterFactory::getPosxByGridX(column), lineOf(row));
    if (roleView) roleView->playFlashingAnima();
    addToScene();
    setState(RoleState::IDLE);
}

void Boss::flashOut() {
    if (roleView) roleView->playFlashingAnima(true);
    std::weak_ptr<Boss> weak = std::static_pointer_cast<Boss>(shared_from_this());
    // Disposal waits so that the flash can play out, and is skipped if the boss has gone by then.
    engine::ValueTween::delayedCall(GameFactory::owner(), FLASH_SECONDS, [weak] {
        if (auto self = weak.lock()) self->dispose();
    });
}

void Boss::castHeroSkill() {
    if (!GameSceneUtil::vo) return;
    for (const auto& text : GameSceneUtil::vo->getBossSkill(heroSds()->id())) {
        const int id = std::atoi(text.c_str());
        const int type = castTypeOf(id);
        // Casts the first described skill of a type castSkillLogic strikes with directly, through
        // the full flow with its pause, and ignores the rest.
        if (type == SkillConst::CAST_TYPE_AREA_AT_FONT || type == SkillConst::CAST_TYPE_RANDOM_TARGET ||
            type == SkillConst::CAST_TYPE_BULLET) {
            castSkillBegin(id);
            return;
        }
    }
}

}  // namespace varnholt
