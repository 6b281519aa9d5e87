#pragma once
// The view of one battle role as its model drives it: the only way battle
// models reach role views. The real views (skeletal and frame-clip figures
// with HP bars and effects) and the headless simulator's SimRoleView implement
// it, so a battle plays the same with either.
//
// The model owns its view and puts displayObject() on its row's layer. The
// view answers on that display object:
//  - engine::Event::COMPLETE at the end of every non-looping animation (ATK,
//    DEAD, SKILL, RUSH, BORN, DISP);
//  - RoleEvent::ANIMA_HIT_POINT at the frame label "hit" and
//    RoleEvent::ANIM_SKILL_HIT_POINT at "skillHit" (skeletal views);
//  - RoleEvent::FLASH_COMPLETE (boss flash) and RoleEvent::GUARD_BORN_COMPLETE
//    (mirror birth).
// Frame-clip views are polled instead: checkAtkPf / checkSkillPf.
//
// Animations run on the battle's clocks (armatures on the battle skeleton
// clock, clips and fades on the battle juggler), so they stand under the scene
// pause. Random start frames come from the presentation stream.
#include <memory>
#include <string>
#include <vector>

namespace engine {
class DisplayObject;
}

namespace varnholt {

class IRoleView {
public:
    using Res = std::vector<std::string>;  // [sheet name, pivot x, pivot y]

    virtual ~IRoleView() = default;

    // What the model places on the field and listens to.
    [[nodiscard]] virtual std::shared_ptr<engine::DisplayObject> displayObject() = 0;

    // Shows the animation of a role state (RoleState); nothing when that state
    // is already shown; DEAD also takes the HP bar away; useSkill2 plays the
    // second skill animation. Returns false when the view cannot show it (no
    // armature, no such animation, no frames): no completion will come, and
    // the model completes the state itself.
    virtual bool showAnimation(const std::string& state, bool useSkill2 = false) = 0;
    // Counts down the HP bar's display time.
    virtual void update(double dtMs) = 0;
    // Shows the HP bar at cur / max for 500 ms.
    virtual void showHPBar(double cur, double max) = 0;
    // Halt and resume the current animation.
    virtual void stop() = 0;
    virtual void play() = 0;
    // Frame-clip views: the current frame reached the row's hit or skill frame
    // (or the last frame of a shorter clip). Always false for skeletal views.
    [[nodiscard]] virtual bool checkAtkPf() = 0;
    [[nodiscard]] virtual bool checkSkillPf() = 0;

    // Effects. An empty name adds nothing.
    virtual void addSkillEffectMC(const Res& res) = 0;
    // An effect at (x, y) of the role on the back or front buff layer; null for
    // an empty name. The model keeps it only weakly.
    virtual std::shared_ptr<engine::DisplayObject> addBuffView(const Res& res, bool autoDispose, bool onBackgroundLayer,
                                                               double x, double y, bool loop, bool fromSkillSheet,
                                                               bool useArmature) = 0;
    // Removing an effect already gone does nothing.
    virtual void removeBuffEffect(const std::shared_ptr<engine::DisplayObject>& effect) = 0;
    virtual void removeAllBuffEffect() = 0;
    virtual void addPlayerHitEffect() = 0;
    virtual void showCritTips() = 0;
    virtual void showCrit3Tips() = 0;
    virtual void showOneShotAnima() = 0;
    // Turns the figure to face the other way (charmed monsters).
    virtual void mirrorAnimation() = 0;
    // A floating damage number with a hit flash (the raid boss).
    virtual void showBeHitBySkill(double value) = 0;
    // The HP bar back, the figure faded in, the rebirth clip.
    virtual void showRevive() = 0;

    // Monster views at sea: the model decides when a monster boards or leaves
    // its raft and when a shield soldier's shield comes and breaks; the view
    // draws it (true: the raft under the figure; false: the raft left on the
    // water). Other views draw nothing.
    virtual void setIsBoat(bool) {}
    virtual void addShield() {}
    virtual void destroyShield() {}

    // What the special roles' models ask of their views; every other view
    // draws nothing for them.
    // Hides the HP bar at once (placement figures; the raid boss's label and bar).
    virtual void hideHPBar() {}
    // A boss's or raid boss's line in its speech bubble for 3 s ("" nothing).
    virtual void speak(const std::string&) {}
    // A boss's teleport blink, fading in (or out), then RoleEvent::FLASH_COMPLETE.
    virtual void playFlashingAnima(bool /*fadeOut*/ = false) {}
    // A boss clone joining the battle: its blink-in, then RoleEvent::GUARD_BORN_COMPLETE.
    virtual void onAddToScene() {}
    // The raid boss: the battle's total damage dealt to it and its HP.
    virtual void setHPBar(double /*totalDamage*/, double /*hp*/, double /*maxHp*/) {}
    // A two-stage monster rising in its second form (2).
    virtual void setCurStep(int) {}
    // A gold training dummy destroyed: its "+3".
    virtual void showAddThreePoint() {}
    // Heroes: lying as a tombstone after the death fade (true), standing again
    // at a revive (false); and the hero model's cues.
    virtual void showDeadFlag(bool) {}
    virtual void showOneHPAnima() {}
    virtual void showDamageTakenDecAnima() {}
    virtual void showDamageTakenAddAnima() {}
    virtual void showDoubleAtkAnima() {}
    virtual void showSkillReadyAnima() {}
};

}  // namespace varnholt
