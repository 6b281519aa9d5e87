#pragma once
// How a role view moves through its animations, as far as the fight depends on
// it: which animation a role state plays, at what rate, from which frame, when
// its hit point comes and when it ends. The product's views (ARoleView and its
// subclasses) and the simulator's headless views (SimRoleView) both take these
// decisions from here, so the two cannot time a battle differently.
//
// Two paths, chosen once per row by its useBones:
//  - skeletal: the armature plays the animation of skeletonOf; the hit points
//    are its frame labels "hit" and "skillHit", which the view raises as
//    events; completion is the armature's;
//  - frame clips: the clip of clipOf, built from the role's atlas frames at
//    clipFps; the model polls the hit point (pointReached on the clip's
//    current frame); completion is the end of a non-looping clip.
// A view's Form tells what its class changes in this: the two-stage monsters'
// second form, the bosses' slower death, the blocks' first rest.
#include <string>
#include <vector>

namespace varnholt {

class HeroSDS;
enum class RoleViewKind;

struct RoleMotion {
    // What a view's class changes in the timing.
    struct Form {
        bool twoStage = false;      // StepMonsterView, TankView
        bool secondAttack = false;  // the step monster's second form attacks with "attack2"
        int step = 1;               // the two-stage monster's current form
        bool boss = false;          // BossView: the death clip at BOSS_DEAD_FPS
        bool monster = false;       // a MonsterView: a raft at sea rests instead of walking
        bool restsAtOnce = false;   // the blocks show IDLE when built
        bool flashes = false;       // BossView: the teleport flash (playFlashingAnima)
        bool bornBlinks = false;    // BossMirrorView: the flash of its birth (onAddToScene)
        std::string armature;       // another armature than the row's res
    };
    [[nodiscard]] static Form formOf(RoleViewKind kind);
    static constexpr const char* SHADOW_ARMATURE = "anyinglvbu";
    // The flash and the birth flash: the animation stands still this long,
    // then plays on and the view tells the model (FLASH_COMPLETE,
    // GUARD_BORN_COMPLETE).
    static constexpr double FLASH_SECONDS = 1.6;

    // The state a view shows for the one the model set: a monster on a raft
    // at sea rests while the raft carries it.
    [[nodiscard]] static std::string shownState(const Form& form, const std::string& state, bool onRaft,
                                                bool seaBattle);

    // How an armature plays a state: the animation ("" for none), its fade-in,
    // duration (s) and play count, −1 for the values stored with the
    // animation, 0 plays for without end.
    struct SkeletonPlay {
        std::string name;
        double fadeIn = -1;
        double duration = -1;
        int plays = -1;
    };
    [[nodiscard]] static SkeletonPlay skeletonOf(const Form& form, const HeroSDS& row, const std::string& state,
                                                 bool useSkill2);

    // Which clip a state shows: the action ("" for none), whether it loops,
    // and its first frame index (−1: a random one).
    struct Clip {
        std::string action;
        bool loop = true;
        int startFrame = 1;
    };
    [[nodiscard]] static Clip clipOf(const Form& form, const std::string& state);

    static constexpr double CLIP_FPS = 25;
    static constexpr double BOSS_DEAD_FPS = 12;
    // The walk's rate: int(24 × speed / 120); below 1 the walk is built at 1 and held.
    [[nodiscard]] static int walkFps(const HeroSDS& row);
    [[nodiscard]] static double clipFps(const Form& form, const HeroSDS& row, const std::string& action);
    // A walk too slow for one frame a second stands on its frame.
    [[nodiscard]] static bool holdsWalk(const HeroSDS& row, const std::string& state);

    // The frame clips of a role: its atlas and each action's frame prefix.
    [[nodiscard]] static std::string clipAtlasOf(const HeroSDS& row);
    [[nodiscard]] static std::string clipPrefixOf(const HeroSDS& row, const std::string& action);
    // The frame prefixes a role of the row plays, which its atlas must hold:
    // the training dummies pop up, stand, go and break; the blocks stand and
    // break; every other role walks, attacks, stands and dies, casts when it
    // has a skill, and the step monster does all four again in its second form.
    [[nodiscard]] static std::vector<std::string> clipPrefixesPlayed(const HeroSDS& row);

    // The polled hit point of a frame clip: the row's point frame, or the
    // clip's last frame when the point lies beyond it.
    [[nodiscard]] static bool pointReached(int currentFrame, int numFrames, int pointFrame);
};

}  // namespace varnholt
