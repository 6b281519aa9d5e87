/*
 * Builds the skeletons of placeholder figures and effects in code: bones, the slots that hang
 * pictures on them, and keyframed animations at 24 frames a second. Small helpers turn key lists
 * into timelines, and monsterRig and effectRig put these together. Keys are written relative to a
 * bone's own placement, so none() is the plain stance. Slots name their pictures as rig name,
 * slash, part, and pictureNames collects those names, so both must be kept in step with the
 * pictures drawn.
 */
#include "skeleton/Rigs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

using namespace engine;

// "none" keeps its name but carries a null function instead of one looked up.
Ease curve(const std::string& name) {
    return {name, name == "none" ? nullptr : Transitions::getTransition(name)};
}

// The tween shapes the stretch from this key to the next, which is why the last key of a line
// names none.
struct Key {
    int frame;
    BoneTransform t;
    const char* tween = Transitions::LINEAR;
};

// Keys are copied in the order given, not sorted, so list them by rising frame.
BoneTimeline line(const std::string& bone, std::initializer_list<Key> keys) {
    BoneTimeline out{bone, {}};
    for (const auto& k : keys) out.frames.push_back({k.frame, k.t, curve(k.tween)});
    return out;
}

struct AlphaKey {
    int frame;
    double alpha;
    const char* tween = Transitions::LINEAR;
};

SlotTimeline fade(const std::string& slot, std::initializer_list<AlphaKey> keys) {
    SlotTimeline out{slot, {}};
    for (const auto& k : keys) out.frames.push_back({k.frame, k.alpha, true, curve(k.tween)});
    return out;
}

BoneTransform at(double x, double y, double rotation = 0, double sx = 1, double sy = 1) {
    return {x, y, rotation, sx, sy};
}
BoneTransform none() { return {}; }
BoneTransform turn(double degrees) { return {0, 0, degrees, 1, 1}; }
BoneTransform scaled(double sx, double sy) { return {0, 0, 0, sx, sy}; }

// The duration is in frames: 24 is one second. Plays is 0 for rest and walk, whose last keys equal
// their first, and 1 for the monster's other moves.
AnimationData animation(std::string name, int duration, int plays, double fadeIn) {
    AnimationData a;
    a.name = std::move(name);
    a.duration = duration;
    a.playTimes = plays;
    a.fadeInTime = fadeIn;
    return a;
}

// The attack of each weapon: its strike lands on frame 9, where "hit" is. The
// weapon bone is mirrored to point left, so a positive turn lifts its tip.
BoneTimeline attackWeapon(const std::string& weapon) {
    // The spear slides along x without turning, from -8 at frame 6 to 16 at frame 9; the other
    // weapons swing.
    if (weapon == "spear")
        return line("weapon", {{0, none(), "easeOut"}, {6, at(-8, 0)}, {9, at(16, 0), "easeIn"}, {16, none()}});
    if (weapon == "bow")
        return line("weapon", {{0, none(), "easeOut"}, {6, turn(20)}, {9, turn(-4), "easeIn"}, {16, none()}});
    // The blade, and any name not matched above.
    return line("weapon", {{0, none(), "easeOut"}, {6, turn(100)}, {9, turn(-35), "easeIn"}, {16, none()}});
}

}  // namespace

// attackWeapon does not refuse an unknown name but swings it like a blade, so this is the only
// test here that tells them apart.
bool knownWeapon(const std::string& weapon) { return weapon == "blade" || weapon == "spear" || weapon == "bow"; }

// Likewise, effectRig builds stars for every name it does not know.
bool knownEffectMotion(const std::string& motion) {
    return motion == "rays" || motion == "burst" || motion == "glow" || motion == "stars";
}

// The weapon's name changes the attack alone; every other move is the same for all weapons.
ArmatureData monsterRig(const std::string& name, const std::string& weapon, bool secondForm) {
    ArmatureData a;
    a.name = name;
    // Bone offsets count from the parent and y grows downward, so the head sits 56 above the foot
    // point (30 + 26) and the weapon at (-10, -32). Moving the body carries head and weapon along
    // but leaves the legs standing. Each bone is listed after its parent.
    a.frameRate = 24;
    // Faces left, towards the wall; the origin is the foot point.
    a.bones = {{"root", "", at(0, 0)},
               {"legs", "root", at(0, -6)},
               {"body", "root", at(0, -30)},
               {"head", "body", at(0, -26)},
               {"weapon", "body", at(-10, -2, 0, -1, 1)}};
    a.slots = {{"legs", "legs", name + "/legs", -14, -5, 1, true},
               {"body", "body", name + "/body", -17, -20, 1, true},
               {"head", "head", name + "/head", -12, -12, 1, true},
               {"weapon", "weapon", name + "/weapon", 0, -4, 1, true}};

    AnimationData rest = animation("rest", 24, 0, 0.2);
    rest.timelines = {line("body", {{0, none(), "easeInOut"}, {12, at(0, 1.5, 0, 1, 0.97), "easeInOut"}, {24, none()}}),
                      line("head", {{0, none(), "easeInOut"}, {12, at(0, 1), "easeInOut"}, {24, none()}})};

    // The legs slide over and back once in 16 frames while the body hops twice, at frames 4 and
    // 12: one hop per step. Each line ends on its first pose, so the loop closes without a jump.
    AnimationData walk = animation("walk", 16, 0, 0.1);
    walk.timelines = {
        line("legs", {{0, at(-3, 0), "easeInOut"}, {8, at(3, 0), "easeInOut"}, {16, at(-3, 0)}}),
        line("body", {{0, none(), "easeOut"}, {4, at(0, -3), "easeIn"}, {8, none(), "easeOut"}, {12, at(0, -3), "easeIn"},
                      {16, none()}}),
        line("head", {{0, none(), "easeInOut"}, {8, turn(-5), "easeInOut"}, {16, none()}}),
        line("weapon", {{0, none(), "easeInOut"}, {8, turn(12), "easeInOut"}, {16, none()}})};

    AnimationData attack = animation("attack", 16, 1, 0.05);
    attack.timelines = {line("body", {{0, none(), "easeOut"}, {6, at(4, 0, 6)}, {9, at(-7, 0, -8), "easeOut"},
                                      {16, none()}}),
                        attackWeapon(weapon)};
    // Frame 9, or 0.375 seconds in, is also where the body's lunge and each weapon's strike have
    // their key. Move all three together, or the hit no longer falls on the blow.
    attack.events = {{9, "hit"}};

    AnimationData skill = animation("skill", 20, 1, 0);
    // The weapon ends on 360 degrees, which looks like 0. A last key of none() would wind the
    // whole turn back between frames 12 and 20.
    skill.timelines = {line("body", {{0, none(), "easeOut"}, {8, scaled(1.15, 1.15), "easeIn"}, {12, scaled(0.95, 0.95)},
                                     {20, none()}}),
                       line("weapon", {{0, none(), "easeIn"}, {12, turn(360)}, {20, turn(360)}})};
    skill.events = {{12, "skillHit"}};

    // The body leaps 20 up by frame 8 and lands on frame 14, where the weapon completes its swing
    // and the event fires.
    AnimationData skill2 = animation("skill2", 24, 1, 0);
    skill2.timelines = {line("body", {{0, none(), "easeOut"}, {8, at(0, -20), "easeIn"}, {14, none()}, {24, none()}}),
                        line("weapon", {{0, none()}, {14, turn(100), "easeOut"}, {24, none()}})};
    skill2.events = {{14, "skillHit"}};

    AnimationData dead = animation("dead", 20, 1, 0);
    // Equal keys at 12 and 20 hold the fallen pose while head and weapon fade. No line returns to
    // none(), so the figure stays down at the end.
    dead.timelines = {line("body", {{0, none(), "easeIn"}, {12, at(8, 18, 80)}, {20, at(8, 18, 80)}}),
                      line("legs", {{0, none(), "easeIn"}, {12, scaled(1, 0.6)}, {20, scaled(1, 0.6)}}),
                      line("weapon", {{0, none()}, {12, turn(-40)}, {20, turn(-40)}})};
    dead.slotTimelines = {fade("head", {{0, 1}, {12, 1}, {20, 0.4}}), fade("weapon", {{0, 1}, {12, 1}, {20, 0.2}})};

    // Rises out of the ground into its stance.
    AnimationData born = animation("born", 16, 1, 0);
    // Scaling the root stretches the whole figure from its foot point, so it grows upward from the
    // ground; 1.08 overshoots the full height a little before settling.
    born.timelines = {line("root", {{0, at(0, 0, 0, 1, 0.2), "easeOut"}, {12, at(0, 0, 0, 1, 1.08)}, {16, none()}})};
    born.slotTimelines = {fade("body", {{0, 0}, {8, 1}}), fade("head", {{0, 0}, {10, 1}}),
                          fade("legs", {{0, 0}, {6, 1}}), fade("weapon", {{0, 0}, {12, 1}})};

    // Sinks away and fades out: the role leaves without dying.
    AnimationData disp = animation("disp", 16, 1, 0);
    disp.timelines = {line("root", {{0, none(), "easeIn"}, {16, at(0, 0, 0, 1, 0.2)}})};
    disp.slotTimelines = {fade("body", {{0, 1}, {16, 0}}), fade("head", {{0, 1}, {16, 0}}),
                          fade("legs", {{0, 1}, {16, 0}}), fade("weapon", {{0, 1}, {12, 0}})};

    // A charge: leaning forward, the weapon levelled, the legs running.
    AnimationData rush = animation("rush", 12, 1, 0.05);
    rush.timelines = {line("body", {{0, none(), "easeOut"}, {3, at(-4, 2, -12)}, {9, at(-4, 2, -12), "easeIn"}, {12, none()}}),
                      line("legs", {{0, at(-4, 0), "easeInOut"}, {3, at(4, 0), "easeInOut"}, {6, at(-4, 0), "easeInOut"},
                                    {9, at(4, 0), "easeInOut"}, {12, none()}}),
                      line("weapon", {{0, none(), "easeOut"}, {3, turn(-20)}, {9, turn(-20), "easeIn"}, {12, none()}})};

    // The second form below looks its moves up in this list, so it must be filled first.
    a.animations = {std::move(rest),   std::move(walk), std::move(attack), std::move(skill), std::move(skill2),
                    std::move(dead),   std::move(born), std::move(disp),   std::move(rush)};
    if (secondForm) {
        // The two-stage roles' second form: the same moves, battered — its
        // weapon half gone, the body slumped.
        for (const char* action : {"walk", "attack", "dead", "rest"}) {
            // A copy, not a reference, because the push_back below may move the list's elements.
            AnimationData second = *a.getAnimation(action);
            second.name += "2";
            // The old timeline goes before the new one is added, so the slot keeps just one. In
            // dead2 the weapon therefore stays at 0.35 instead of fading to 0.2. The head's bone
            // is treated the same way below and loses its nod from rest and walk.
            std::erase_if(second.slotTimelines, [](const SlotTimeline& t) { return t.slot == "weapon"; });
            second.slotTimelines.push_back(fade("weapon", {{0, 0.35}, {second.duration, 0.35}}));
            std::erase_if(second.timelines, [](const BoneTimeline& t) { return t.bone == "head"; });
            second.timelines.push_back(line("head", {{0, at(2, 3, 12)}, {second.duration, at(2, 3, 12)}}));
            a.animations.push_back(std::move(second));
        }
    }
    return a;
}

// The name serves as the armature's name, its first animation's name and the prefix of its
// pictures. Every branch below fills the same anim, which is copied for the extra names at the
// end.
ArmatureData effectRig(const std::string& name, const std::string& motion, int plays,
                       const std::vector<std::string>& extraAnimations) {
    ArmatureData a;
    a.name = name;
    a.frameRate = 24;
    a.bones = {{"root", "", at(0, 0)}};
    AnimationData anim = animation(name, 30, plays, 0);
    // Rounded to whole units, which also turns the tiny remainder of a cosine at 90 degrees into
    // 0. polar(80, 45) gives (57, 57).
    auto polar = [](double radius, double degrees) {
        const double r = degrees * std::numbers::pi / 180;
        return std::pair{std::round(radius * std::cos(r)), std::round(radius * std::sin(r))};
    };

    if (motion == "rays") {
        // A core that flares up, and six rays turning about it.
        a.bones.push_back({"core", "root", none()});
        a.bones.push_back({"rays", "root", none()});
        a.slots.push_back({"core", "core", name + "/core", -24, -24, 1, true});
        anim.timelines.push_back(
            line("core", {{0, scaled(0.2, 0.2), "easeOut"}, {10, scaled(1.3, 1.3), "easeInOut"}, {30, scaled(1, 1)}}));
        // Turning the parent carries all six rays, so each ray only needs its own fixed angle:
        // ray2 starts at 120 degrees and ends at 210.
        anim.timelines.push_back(line("rays", {{0, none()}, {30, turn(90)}}));
        anim.slotTimelines.push_back(fade("core", {{0, 0}, {6, 1}, {22, 1}, {30, 0}}));
        for (int i = 0; i < 6; ++i) {
            const std::string ray = "ray" + std::to_string(i);
            a.bones.push_back({ray, "rays", turn(60.0 * i)});
            a.slots.push_back({ray, ray, name + "/ray", 20, -5, 1, true});
            // Only x is scaled, so a ray grows in length along its own direction and keeps its
            // thickness.
            anim.timelines.push_back(
                line(ray, {{0, scaled(0.1, 1), "easeOut"}, {12, scaled(1, 1)}, {30, scaled(1.3, 1)}}));
            anim.slotTimelines.push_back(fade(ray, {{0, 1}, {18, 1}, {30, 0}}));
        }
    } else if (motion == "burst") {
        // A ring that swells and fades, and sparks flying out of it.
        a.bones.push_back({"ring", "root", none()});
        a.slots.push_back({"ring", "ring", name + "/ring", -48, -48, 1, true});
        // Shorter than the 30 set above, to match the last keys of this branch on frame 24.
        anim.duration = 24;
        anim.timelines.push_back(line("ring", {{0, scaled(0.1, 0.1), "easeOut"}, {24, scaled(1.6, 1.6)}}));
        anim.slotTimelines.push_back(fade("ring", {{0, 1}, {10, 0.9}, {24, 0}}));
        for (int i = 0; i < 8; ++i) {
            const std::string spark = "spark" + std::to_string(i);
            auto [x, y] = polar(80, 45.0 * i);
            a.bones.push_back({spark, "root", none()});
            a.slots.push_back({spark, spark, name + "/spark", -8, -8, 1, true});
            anim.timelines.push_back(line(spark, {{0, none(), "easeOut"}, {24, at(x, y, 0, 0.5, 0.5)}}));
            anim.slotTimelines.push_back(fade(spark, {{0, 1}, {16, 1}, {24, 0}}));
        }
    } else if (motion == "glow") {
        // A glow that breathes, with four sparks circling it.
        a.bones.push_back({"glow", "root", none()});
        a.bones.push_back({"orbit", "root", none()});
        a.slots.push_back({"glow", "glow", name + "/glow", -60, -60, 0.8, true});
        // Two seconds. The glow ends at the size and alpha it began with and the orbit makes one
        // full turn, so a repeat shows no jump.
        anim.duration = 48;
        anim.timelines.push_back(line(
            "glow", {{0, scaled(0.9, 0.9), "easeInOut"}, {24, scaled(1.05, 1.05), "easeInOut"}, {48, scaled(0.9, 0.9)}}));
        anim.timelines.push_back(line("orbit", {{0, none()}, {48, turn(360)}}));
        anim.slotTimelines.push_back(fade("glow", {{0, 0.6, "easeInOut"}, {24, 1, "easeInOut"}, {48, 0.6}}));
        for (int i = 0; i < 4; ++i) {
            const std::string star = "star" + std::to_string(i);
            // The stars stand at (62, 0), (0, 62), (-62, 0) and (0, -62) and move with the orbit
            // bone, so they need no timelines of their own.
            auto [x, y] = polar(62, 90.0 * i);
            a.bones.push_back({star, "orbit", at(x, y)});
            a.slots.push_back({star, star, name + "/star", -7, -7, 1, true});
        }
    } else {
        // Stars that pop up, rise and fade.
        const int xs[] = {-60, -30, 0, 30, 60};
        const int delays[] = {1, 5, 3, 7, 4};
        // Each delay must be above 0 and below 20, or the four keys would collide or run out of
        // order. Star 3, with a delay of 7, has them at 0, 7, 17 and 30. Stars with odd numbers
        // start 10 lower.
        for (int i = 0; i < 5; ++i) {
            const std::string star = "star" + std::to_string(i);
            const int d = delays[i];
            a.bones.push_back({star, "root", at(xs[i], 10.0 * (i % 2))});
            a.slots.push_back({star, star, name + "/star", -10, -10, 1, true});
            anim.timelines.push_back(line(star, {{0, scaled(0, 0)},
                                                 {d, scaled(0, 0), "easeOutBack"},
                                                 {d + 10, scaled(1.2, 1.2), "easeIn"},
                                                 {30, at(0, -40, 45, 0.6, 0.6)}}));
            anim.slotTimelines.push_back(fade(star, {{0, 1}, {20, 1}, {30, 0}}));
        }
    }
    // Further animations of the same motion under other names.
    a.animations = {anim};
    for (const auto& extra : extraAnimations) {
        AnimationData more = anim;
        more.name = extra;
        a.animations.push_back(std::move(more));
    }
    return a;
}

// Each picture is listed once, in the order of the slots: a "rays" effect has seven slots but
// gives two names, its core and the ray that six slots share. Slots without a display are passed
// over.
std::vector<std::string> pictureNames(const ArmatureData& armature) {
    std::vector<std::string> names;
    for (const auto& s : armature.slots)
        if (!s.display.empty() && std::find(names.begin(), names.end(), s.display) == names.end())
            names.push_back(s.display);
    return names;
}

}  // namespace assetgen
