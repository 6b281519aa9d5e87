/*
 * Turns role kinds and resource lists into the views of a battle. Effects go from makeEffectView()
 * to makeEffectClip(), which passes lists with explicit pivots on to makeTrapView() and centres
 * the rest itself. A null result means that there is nothing to show, so callers must check for
 * it.
 */
#include "inGame/view/BattleViewFactory.h"

#include <cstdlib>

#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "inGame/view/role/HeroView.h"
#include "inGame/view/role/MonsterView.h"
#include "inGame/view/skillAnima/SimpleDBSkillMC.h"
#include "managers/TextureManager.h"
#include "toolkit/asset/InGameObjPool.h"
#include "utils/GameUtils.h"

namespace varnholt {

// Each kind takes just the arguments its view needs: level counts for PvpBoss, Hero, AssistHero
// and Npc, masterHeroId for Guard and BossMirror, and Stone and Iron use neither. Other values are
// ignored.
std::shared_ptr<IRoleView> BattleViewFactory::makeRoleView(RoleViewKind kind, int heroId, int level,
                                                           int masterHeroId) {
    switch (kind) {
        case RoleViewKind::Boss:
            return ARoleView::create<BossView>(heroId);
        case RoleViewKind::PvpBoss:
            return ARoleView::create<PvpBossView>(heroId, level);
        case RoleViewKind::Guard:
            return ARoleView::create<GuardView>(heroId, masterHeroId);
        case RoleViewKind::Hero:
            return ARoleView::create<HeroView>(heroId, level);
        case RoleViewKind::AssistHero:
            return ARoleView::create<AssistHeroView>(heroId, level);
        case RoleViewKind::Npc:
            return ARoleView::create<NpcView>(heroId, level);
        case RoleViewKind::ShadowLvBu:
            return ARoleView::create<ShadowLvBuView>(heroId);
        case RoleViewKind::Stone:
            return ARoleView::create<StoneView>();
        case RoleViewKind::Iron:
            return ARoleView::create<IronView>();
        case RoleViewKind::Elephant:
            return ARoleView::create<ElephantView>(heroId);
        case RoleViewKind::WoodMan:
            return ARoleView::create<WoodManView>(heroId);
        case RoleViewKind::BossMirror:
            return ARoleView::create<BossMirrorView>(heroId, masterHeroId);
        case RoleViewKind::StepMonster:
            return ARoleView::create<StepMonsterView>(heroId);
        case RoleViewKind::Tank:
            return ARoleView::create<TankView>(heroId);
        case RoleViewKind::RaidBoss:
            return ARoleView::create<RaidBossView>(heroId);
        // Leaves the switch for the shared return below, which also catches a kind without a case
        // of its own; a new kind therefore shows as a plain monster until it is added here.
        case RoleViewKind::Monster:
            break;
    }
    return ARoleView::create<MonsterView>(heroId);
}

// The list holds a name and optionally a pivot x and y as text. {"a", "10", "20"} gives pivot (10,
// 20); with one or two entries the pivot stays (0, 0). Text that is not a number reads as 0
// through atof.
std::shared_ptr<engine::DisplayObject> BattleViewFactory::makeTrapView(const Res& res) {
    if (res.empty() || res[0].empty()) return nullptr;
    double px = 0, py = 0;
    if (res.size() >= 3) {
        px = std::atof(res[1].c_str());
        py = std::atof(res[2].c_str());
    }
    return GameUtils::createSkillMC(res[0], px, py);
}

std::shared_ptr<engine::DisplayObject> BattleViewFactory::makeEffectView(const Res& res) {
    return makeEffectClip(res, EFFECT_FPS);
}

std::shared_ptr<engine::DisplayObject> BattleViewFactory::makeEffectClip(const Res& res, double fps) {
    if (res.empty() || res[0].empty()) return nullptr;
    // Three or more entries bring their own pivot, and fps has no effect on them. With two entries
    // the second is ignored and the pivot is centred.
    if (res.size() >= 3) return makeTrapView(res);
    const std::string& name = res[0];
    // An animation takes precedence over a still picture of the same name. Either gets its pivot
    // in the middle, so the position set later is that of its centre: a 60 × 40 clip has pivot
    // (30, 20).
    if (auto clip = InGameObjPool::createInGameMovieClip(name, fps)) {
        clip->setPivotX(clip->width() / 2);
        clip->setPivotY(clip->height() / 2);
        return clip;
    }
    if (auto image = InGameObjPool::createImage(name)) {
        image->setPivotX(image->width() / 2);
        image->setPivotY(image->height() / 2);
        return image;
    }
    // A missing resource is traced and yields null, whereas an empty name returns null above
    // without a trace.
    engine::trace("BattleViewFactory: no effect " + name);
    return nullptr;
}

std::shared_ptr<engine::DisplayObject> BattleViewFactory::makeSkillArmature(const std::string& name, bool removeAtEnd,
                                                                           bool stopAtEnd) {
    if (name.empty()) return nullptr;
    return std::make_shared<SimpleDBSkillMC>(name, removeAtEnd, stopAtEnd);
}

// The pivot comes from the caller as numbers. Unlike in the makers above, an empty name is not
// filtered out here but passed on.
std::shared_ptr<engine::MovieClip> BattleViewFactory::makeSkillClip(const std::string& name, double pivotX,
                                                                   double pivotY) {
    return GameUtils::createSkillMC(name, pivotX, pivotY, false, true);
}

// The size is copied at the time of the call and does not follow later changes to the view.
IBattleViewFactory::Size BattleViewFactory::sizeOf(const engine::DisplayObject& view) const {
    return {view.width(), view.height()};
}

}  // namespace varnholt
