/*
 * Runs the shared part of a special skill's show. A cast enters at call(), goes to the member's
 * show(), and must pass through baseStep() (directly, or by flip() or baseStepUnmirrored()) before
 * anything is drawn, because put(), putUnder() and after() work on the container made there.
 * Graphics are built from the skill row by sheetClip() or armature(), and delayed ones go through
 * after(). Both the container's children and the token _pendingSteps feed finished(), which tells
 * the caster when the show may be let go.
 */
#include "inGame/view/skillAnima/BaseSpecSkill.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/gameConst/GameConstData.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/animation/Juggler.h"
#include "engine/core/Trace.h"
#include "inGame/GameFactory.h"
#include "inGame/model/role/monsters/Monster.h"
#include "managers/TextureManager.h"
#include "toolkit/utils/Random.h"

namespace varnholt {

void BaseSpecSkill::call(int skillId, double x, double y, double damage, int direction) {
    show(skillId, static_cast<int>(x), static_cast<int>(y), static_cast<int>(damage), direction);
}

void BaseSpecSkill::dispose() {
    // Nothing to remove before the first cast or on a second call. Once the pointer is reset, a
    // later cast builds a new container.
    if (!_container) return;
    _container->removeFromParent(true);
    _container.reset();
}

bool BaseSpecSkill::finished() const {
    // The member itself is one owner of the token and each waiting step from after() holds another
    // copy, so a count of 1 means that no step waits. With two steps pending the count is 3.
    return _pendingSteps.use_count() == 1 && (!_container || _container->numChildren() == 0);
}

void BaseSpecSkill::baseStep(int dir) {
    _scaleX = dir;
    if (!_container) {
        _container = std::make_shared<engine::Sprite>();
        _container->setTouchable(false);
        if (GameFactory::topLayer) GameFactory::topLayer->addChild(_container);
    }
    _container->removeChildren(0, -1, true);
    const bool mirrored = dir == -1;
    // Under scale -1 at x = STAGE_WIDTH, a child at x shows at STAGE_WIDTH - x. Scale and x must
    // change together, or the mirrored picture would fall left of the stage.
    _container->setScaleX(mirrored ? -1 : 1);
    _container->setX(mirrored ? GameConstData::STAGE_WIDTH : 0);
}

int BaseSpecSkill::flip(int casterX, int dir) {
    baseStep(dir);
    // The mirroring is undone in advance: a child placed at STAGE_WIDTH - casterX in the mirrored
    // container shows at casterX again, while offsets added to it run the other way.
    return dir == -1 ? GameConstData::STAGE_WIDTH - casterX : casterX;
}

void BaseSpecSkill::baseStepUnmirrored(int dir) {
    baseStep(dir);
    // Role positions are already stage positions, so the mirroring just set by baseStep() has to
    // be taken back; the direction stays recorded in _scaleX.
    _container->setScaleX(1);
    _container->setX(0);
}

int BaseSpecSkill::roundHalfUp(double value) { return static_cast<int>(std::floor(value + 0.5)); }

// Lines lie 70 px apart from y = 160. A caster at y = 335 gives 2.5, which rounds up to row 3; one
// at y = 334 is still in row 2.
int BaseSpecSkill::casterRow(int y) { return std::clamp(roundHalfUp((y - 160) / 70.0), 0, 6); }

// Column 0 begins at x = 205, where 35 / 70 = 0.5 rounds up to 1 and the subtraction makes it 0.
// At x = 275 the quotient 1.5 rounds to 2, giving column 1.
int BaseSpecSkill::casterColumn(int x) { return std::clamp(roundHalfUp((x - 170) / 70.0) - 1, 0, 9); }

int BaseSpecSkill::areaColumn(int x, int areaHCount, int k) {
    const int half = static_cast<int>(std::ceil(areaHCount / 2.0));
    return roundHalfUp((x - half - 170) / 70.0) + k;
}

int BaseSpecSkill::rowCount(const SkillSDS& skill) { return skill.bulletVCount() < 0 ? 16 : skill.bulletVCount(); }

std::vector<int> BaseSpecSkill::fieldRowsAround(const SkillSDS& skill, int casterY) {
    const int n = rowCount(skill);
    // For n = 5 and a caster in row 1, first is -1: index 0 falls off the field and 1 to 4 are
    // returned, standing for rows 0 to 3. Callers must add the same first to turn an index into a
    // row.
    const int first = casterRow(casterY) - n / 2;
    std::vector<int> out;
    for (int i = 0; i < n; ++i)
        if (first + i >= 0 && first + i <= 6) out.push_back(i);
    return out;
}

int BaseSpecSkill::heldRowCount(const SkillSDS& skill) {
    const int count = skill.areaHCount();
    if (count >= 1 && count <= 7) return count;
    engine::trace("[skill] areaHCount " + std::to_string(count) + " of skill " + std::to_string(skill.id()) +
                  " held within 1 … 7");
    return std::clamp(count, 1, 7);
}

std::vector<int> BaseSpecSkill::crowdedRows(const SkillSDS& skill, int casterRow, int dir) {
    const int count = heldRowCount(skill);
    // Only -1 counts heroes here; any other direction counts monsters.
    return dir == -1 ? GameFactory::getMostHeroCountLines(casterRow, count, true)
                     : GameFactory::getMostMonsterCountLines(casterRow, count, true);
}

std::vector<BaseSpecSkill::Strike> BaseSpecSkill::strikePoints(const SkillSDS& skill, int dir) {
    static constexpr int kRhythm[6] = {12, 20, 26, 27, 29, 31};
    std::vector<Mark> targets;
    if (dir == 1) {
        for (const auto& monster : GameFactory::getNearestMonsters(4))
            targets.push_back({static_cast<int>(monster->x()), static_cast<int>(monster->y())});
    } else {
        for (const auto& hero : GameFactory::getNearestHeros(4))
            targets.push_back({static_cast<int>(hero->x()), static_cast<int>(hero->y())});
    }
    std::vector<Strike> strikes;
    // The upper bound matches the length of kRhythm, which is indexed by the strike number. A zero
    // or negative randomHitCount gives no strikes.
    const int count = std::clamp(skill.randomHitCount(), 0, 6);
    for (int i = 0; i < count; ++i) {
        // The rhythm is counted in 24ths of a second, so the first strike falls at 12 / 24 = 0.5 s
        // and the third at 26 / 24, about 1.08 s.
        Strike strike{kRhythm[i] / 24.0, 0, 0};
        // With two targets and five strikes, strikes 0 and 1 take the targets and 2 to 4 fall
        // through to random points; no target is struck twice by this loop.
        if (static_cast<std::size_t>(i) < targets.size()) {
            strike.x = targets[static_cast<std::size_t>(i)].x;
            strike.y = targets[static_cast<std::size_t>(i)].y;
        } else {
            strike.x = GameConstData::WALL_POS_X + Random::integer(GameConstData::INGAME_WIDTH - GameConstData::WALL_POS_X);
            strike.y = 200 + Random::integer(300);
        }
        strikes.push_back(strike);
    }
    return strikes;
}

std::vector<BaseSpecSkill::Mark> BaseSpecSkill::markTargets(int n, int dir) {
    std::vector<Mark> marks;
    if (n <= 0) return marks;
    if (dir > 0) {
        for (const auto& boss : GameFactory::getNearestBoss(n))
            marks.push_back({static_cast<int>(boss->x()), static_cast<int>(boss->y())});
    } else {
        for (const auto& hero : GameFactory::getNearestHero(n))
            marks.push_back({static_cast<int>(hero->x()), static_cast<int>(hero->y())});
    }
    return marks;
}

void BaseSpecSkill::showAtCaster(int skillId, int casterX, int casterY, int dir) {
    // Done before the row lookup, so the last cast's graphics are cleared even when no row is
    // found.
    const int x = flip(casterX, dir);
    const auto skill = row(skillId);
    if (!skill) return;
    const Res shown = res(skill->resShow());
    if (skill->useSkeleton())
        put(*_container, armature(shown.name, x, casterY));
    else
        put(*_container, sheetClip(shown, 24, Play::Once, x, casterY));
}

std::shared_ptr<const SkillSDS> BaseSpecSkill::row(int skillId) { return StaticData::getSkill(skillId); }

BaseSpecSkill::Res BaseSpecSkill::res(const std::vector<std::string>& triple) { return resAt(triple, 0); }

BaseSpecSkill::Res BaseSpecSkill::resAt(const std::vector<std::string>& list, std::size_t k) {
    Res out;
    // For k = 1 in a list of five, first is 3: the name is entry 3, the x pivot entry 4, and the y
    // pivot keeps its default 0.
    const std::size_t first = 3 * k;
    if (first < list.size()) out.name = list[first];
    if (first + 1 < list.size()) out.pivotX = std::atof(list[first + 1].c_str());
    if (first + 2 < list.size()) out.pivotY = std::atof(list[first + 2].c_str());
    return out;
}

std::shared_ptr<engine::MovieClip> BaseSpecSkill::sheetClip(const Res& graphic, double fps, Play play, double x,
                                                            double y, const std::string& suffix) {
    if (graphic.name.empty()) return nullptr;
    auto clip = TextureManager::createInGameMovieClip(TextureManager::skillTextureKey(graphic.name),
                                                      graphic.name + suffix, fps, false, play == Play::Once);
    if (!clip) return nullptr;
    clip->setLoop(play != Play::Once);
    clip->setPivotX(graphic.pivotX);
    clip->setPivotY(graphic.pivotY);
    clip->setX(x);
    clip->setY(y);
    // A Still clip goes on no juggler, so nothing here advances or removes it; whoever asked for
    // it must do so, for example with moveAndRelease().
    if (play != Play::Still && GameFactory::juggler) GameFactory::juggler->add(clip);
    return clip;
}

std::shared_ptr<SimpleDBSkillMC> BaseSpecSkill::armature(const std::string& name, double x, double y,
                                                         bool disposeWhenEnd, bool stopAtEnd, int plays) {
    if (name.empty()) return nullptr;
    // Any non-empty name yields an object, even if no armature is found: the effect then stays
    // empty and, with disposeWhenEnd, takes itself away.
    auto effect = std::make_shared<SimpleDBSkillMC>(name, disposeWhenEnd, stopAtEnd, plays);
    effect->setX(x);
    effect->setY(y);
    return effect;
}

void BaseSpecSkill::centrePivot(engine::DisplayObject& graphic) {
    graphic.setPivotX(graphic.width() / 2);
    graphic.setPivotY(graphic.height() / 2);
}

void BaseSpecSkill::after(double seconds, std::function<void(engine::Sprite&)> step) const {
    // Without a juggler, a battle owner or a container the step is dropped, not run at once, so
    // after() must follow the base step.
    if (!GameFactory::juggler || !GameFactory::owner() || !_container) return;
    std::weak_ptr<engine::Sprite> box = _container;
    GameFactory::juggler->delayCall(
        GameFactory::owner(),
        [box, step = std::move(step), pending = _pendingSteps] {
            if (auto held = box.lock()) step(*held);
        },
        seconds);
}

void BaseSpecSkill::put(engine::Sprite& box, const std::shared_ptr<engine::DisplayObject>& graphic) {
    if (graphic) box.addChild(graphic);
}

void BaseSpecSkill::putUnder(engine::Sprite& box, const std::shared_ptr<engine::DisplayObject>& graphic) {
    // Index 0 is the bottom, so of several graphics added this way the latest lies beneath the
    // earlier ones.
    if (graphic) box.addChildAt(graphic, 0);
}

void BaseSpecSkill::moveAndRelease(const std::shared_ptr<engine::DisplayObject>& graphic, double seconds, double x,
                                   double y) {
    if (!graphic || !GameFactory::juggler) return;
    std::weak_ptr<engine::DisplayObject> moving = graphic;
    engine::TweenSpec spec;
    spec.properties = {{"x", x}, {"y", y}};
    // A weak reference keeps the callback from owning the graphic it belongs to; if the graphic is
    // gone by the end of the move, nothing is done.
    spec.onComplete = [moving] {
        if (auto done = moving.lock()) done->removeFromParent(true);
    };
    GameFactory::juggler->tween(graphic, seconds, std::move(spec));
}

}  // namespace varnholt
