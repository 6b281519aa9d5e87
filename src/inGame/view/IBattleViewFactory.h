#pragma once
// Makes the views of a battle: each role's (by kind), each trap's and each
// effect's, and answers the size queries the battle rules make of views. The
// models reach views only through what it makes; the product installs the
// factory of the real views, tests, benchmarks and tools the simulator's
// (SimRoleView), in GameFactory::viewFactory.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class DisplayObject;
class MovieClip;
}

namespace varnholt {

class IRoleView;

// Which role view a model asks for.
enum class RoleViewKind {
    Monster,
    Boss,
    PvpBoss,
    Guard,
    BossMirror,
    StepMonster,
    Elephant,
    Tank,
    WoodMan,
    RaidBoss,
    Stone,
    Iron,
    Hero,
    AssistHero,
    Npc,
    ShadowLvBu,
};

class IBattleViewFactory {
public:
    using Res = std::vector<std::string>;  // [sheet name, pivot x, pivot y]

    struct Size {
        double width = 0;
        double height = 0;
    };

    virtual ~IBattleViewFactory() = default;

    // The view of a role of that kind and hero row; level for heroes and arena
    // opponents, masterHeroId for guards and mirrors.
    [[nodiscard]] virtual std::shared_ptr<IRoleView> makeRoleView(RoleViewKind kind, int heroId, int level = 1,
                                                                  int masterHeroId = 0) = 0;
    // A trap's or boulder's clip of a skill sheet, or an effect clip (skills,
    // bullets, hits), put on no clock: the caller adds it to the battle juggler.
    // An effect named with its pivots ([name, pivot x, pivot y], a skill's
    // resBullet) is a clip of that skill sheet; one named alone is the clip of
    // the in-battle object atlas with frames of that prefix ("leiji_view_",
    // a shooter's bulletRes + "_", "3001_hitEffect_") or else its image
    // ("stone"), centred.
    [[nodiscard]] virtual std::shared_ptr<engine::DisplayObject> makeTrapView(const Res& res) = 0;
    [[nodiscard]] virtual std::shared_ptr<engine::DisplayObject> makeEffectView(const Res& res) = 0;
    // An effect clip as makeEffectView makes it, played at that many frames a
    // second instead of its usual 24. A factory whose effects have no frame
    // rate makes the plain effect.
    [[nodiscard]] virtual std::shared_ptr<engine::DisplayObject> makeEffectClip(const Res& res, double fps) {
        (void)fps;
        return makeEffectView(res);
    }
    // A skill's skeletal effect of that armature name (traps, boulders and
    // the acting skills' graphics of rows with useSkeleton): playing without
    // end when neither flag is set, else once (removing itself at its end, or
    // holding its last pose); null for an empty name. Without an override a
    // factory makes none.
    [[nodiscard]] virtual std::shared_ptr<engine::DisplayObject> makeSkillArmature(const std::string& name,
                                                                                   bool removeAtEnd,
                                                                                   bool stopAtEnd) {
        (void)name;
        (void)removeAtEnd;
        (void)stopAtEnd;
        return nullptr;
    }
    // A skill sheet's one-shot clip of that name at that pivot (a cast's clip
    // on grid cells, a full-screen strike's on its rows), put on no clock:
    // the caller adds it to the battle juggler, and it removes itself after
    // its last frame. Without an override a factory makes none.
    [[nodiscard]] virtual std::shared_ptr<engine::MovieClip> makeSkillClip(const std::string& name, double pivotX,
                                                                          double pivotY) {
        (void)name;
        (void)pivotX;
        (void)pivotY;
        return nullptr;
    }
    // The width and height the rules read of a view (a projectile's half width).
    [[nodiscard]] virtual Size sizeOf(const engine::DisplayObject& view) const = 0;
};

}  // namespace varnholt
