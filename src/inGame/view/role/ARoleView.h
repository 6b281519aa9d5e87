#pragma once
// The base of every battle role's view (monster, boss, hero, block …): a
// display container whose origin is the role's foot point, holding four layers
// bottom to top — background buffs (foot rings, auras), the animation (the
// armature's display or the current frame clip; pivot and mirroring apply to
// this layer only), effects (skill, hit, revive, crit) and buffs — then the HP
// bar, the origin marker (ConfigInfo::SHOW_POS_POINT) and the name label.
//
// The hero row's useBones chooses once between the two animation paths:
//  - skeletal: the armature named by the row's res (base monsters from the
//    shared "inGameObj" set) on the skeleton clock; its completion and action
//    events come out as engine::Event::COMPLETE, its labels "hit" / "skillHit"
//    as RoleEvent::ANIMA_HIT_POINT / ANIM_SKILL_HIT_POINT;
//  - frame clips: one clip per action of "res/sheet/character/<res>.atf"
//    (frames "<res>_<action>_…"), built on first use and cached for the view's
//    life, on the view's clock; a non-looping current clip's end comes out as
//    engine::Event::COMPLETE, and the model polls checkAtkPf / checkSkillPf.
//
// Clocks: the current clip, effect and buff clips, the hit flash and the revive
// fade run on the view's clock — the battle juggler (useBattleClock, every view
// in battle) or the display engine's juggler (placement figures); crit tips,
// the removal of the skill-hit image and the damage number always on the
// battle juggler; armatures on the battle skeleton clock (the shared one for
// placement figures). Random start frames and the damage number's x come from
// the presentation stream (Random::menu()).
//
// Two-phase set-up: the constructor only reads the record; init() builds the
// layers, the animation, the HP bar and the marker through the overridable
// steps (buildSkeletonMC, getHPHeight, initAnimations, clearHPBar), which a
// constructor could not dispatch to a subclass. create() hands out initialised
// views only.
//
// Effects returned by addBuffView live in their layer; the owner on the model
// side keeps them weakly, and removing one that removeAllBuffEffect or dispose
// already took does nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "inGame/view/role/IRoleView.h"
#include "inGame/view/role/RoleMotion.h"

namespace engine {
class Armature;
class DelayedCall;
class DisplayObject;
class Image;
class Juggler;
class MovieClip;
class SkeletonClock;
class Sprite;
}  // namespace engine

namespace varnholt {

class GameLab;
class HeroSDS;

class HpBar;

class ARoleView : public IRoleView {
public:
    // How long a monster's HP bar stays after a change.
    static constexpr int HP_BAR_LAST_TIME = 500;

    // An initialised view of that kind (ARoleView or a subclass).
    template <class T = ARoleView, class... Args>
    [[nodiscard]] static std::shared_ptr<T> create(Args&&... args) {
        auto view = std::shared_ptr<T>(new T(std::forward<Args>(args)...));
        view->init();
        return view;
    }

    ~ARoleView() override;
    ARoleView(const ARoleView&) = delete;
    ARoleView& operator=(const ARoleView&) = delete;

    // ---- IRoleView ----
    [[nodiscard]] std::shared_ptr<engine::DisplayObject> displayObject() override;
    bool showAnimation(const std::string& state, bool useSkill2 = false) override;
    void update(double dtMs) override;
    void showHPBar(double cur, double max) override;
    void stop() override;
    void play() override;
    [[nodiscard]] bool checkAtkPf() override;
    [[nodiscard]] bool checkSkillPf() override;
    void addSkillEffectMC(const Res& res) override { addSkillEffectMC(res, true, -1); }
    // autoRemove: once, then gone; else a positive lifeMs removes it after that
    // much battle time; else it stays until the view goes.
    void addSkillEffectMC(const Res& res, bool autoRemove, double lifeMs = -1);
    std::shared_ptr<engine::DisplayObject> addBuffView(const Res& res, bool autoRemove, bool background, double x,
                                                       double y, bool loop, bool fromSkillSheet,
                                                       bool useArmature) override;
    void removeBuffEffect(const std::shared_ptr<engine::DisplayObject>& effect) override;
    void removeAllBuffEffect() override;
    void addPlayerHitEffect() override;
    void showCritTips() override;
    void showCrit3Tips() override;
    void showOneShotAnima() override {}
    void mirrorAnimation() override;
    void showBeHitBySkill(double damage) override { showBeHitBySkill(damage, 0.2, -250); }
    void showBeHitBySkill(double damage, double tweenTime, double y);
    void showRevive() override;

    // Hides the bar at once (placement figures).
    void hideHPBar() override;
    // The name label: width × 20, 14 pt, glow, centred on the role with its top
    // at the foot line; ARoleView never calls it, subclasses choose the text.
    virtual void buildName(const std::string& text, std::uint32_t colour = 0xFFFFFF, std::uint32_t glowColour = 0x000000,
                           int width = 110);
    // Releases the view (safe to call twice; the destructor calls it).
    virtual void dispose();

    // ---- what tests and subclasses read ----
    [[nodiscard]] const HeroSDS& sds() const { return *_sds; }
    [[nodiscard]] const std::string& state() const { return _state; }
    [[nodiscard]] const std::shared_ptr<engine::Armature>& armature() const { return _armature; }
    [[nodiscard]] const std::shared_ptr<engine::MovieClip>& currentClip() const { return _curMC; }
    [[nodiscard]] bool isStopped() const { return _stopped; }
    [[nodiscard]] bool isDisposed() const { return _disposed; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& backgroundBuffLayer() const { return _bgBuffLayer; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& animationLayer() const { return _animaLayer; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& effectLayer() const { return _effectLayer; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& buffLayer() const { return _buffLayer; }
    [[nodiscard]] const std::shared_ptr<HpBar>& hpBar() const { return _hpBar; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLabel() const { return _nameLab; }
    [[nodiscard]] bool hpBarVisible() const;
    [[nodiscard]] int hpBarTime() const { return _hpBarTime; }
    // The clip of an action if it is cached.
    [[nodiscard]] std::shared_ptr<engine::MovieClip> cachedClip(const std::string& action) const;
    // The view's clock: the battle juggler or the display engine's (null in a
    // battle view outside a battle).
    [[nodiscard]] engine::Juggler* clock() const;
    // The walk clip's rate at the row's speed: int(24 × speed / 120).
    [[nodiscard]] int walkFps() const;

protected:
    // heroId: the hero row; useBattleClock: false for placement figures;
    // monsterBar: the monster look of the HP bar; armature: another armature
    // than the row's res (variant figures).
    explicit ARoleView(int heroId, bool useBattleClock = true, bool monsterBar = false, std::string armature = "");
    // Construction steps 2–5.
    void init();

    using SkeletonPlay = RoleMotion::SkeletonPlay;

    virtual void buildSkeletonMC();
    // How the trace of a missing armature names it.
    [[nodiscard]] virtual std::string armatureLabel() const { return _armatureName; }
    [[nodiscard]] virtual double getHPHeight() const;
    virtual void initAnimations();
    virtual void playSkeletonAnima(bool useSkill2);
    [[nodiscard]] SkeletonPlay skeletonPlayOf(const std::string& state, bool useSkill2) const;
    // Whether a death takes the HP bar off the view (not a two-stage monster's first).
    [[nodiscard]] virtual bool deathRemovesHPBar() const { return true; }
    void updateCurMC();
    // The clip of an action, from the cache or built (null when it cannot be);
    // startFrame −1 jumps to a random frame, else that index (from 0).
    virtual std::shared_ptr<engine::MovieClip> getAnimation(const std::string& action, bool loop = true,
                                                            int startFrame = 1);
    virtual std::shared_ptr<engine::MovieClip> createAnima(const std::string& atlasPath, const std::string& prefix,
                                                           double fps = 25);
    virtual void clearHPBar();

    // Puts a clip on the view's clock (or takes it off).
    void toClock(const std::shared_ptr<engine::MovieClip>& clip) const;
    void offClock(const engine::MovieClip* clip) const;

    const HeroSDS* _sds = nullptr;
    // What the view's class changes in its timing (RoleMotion).
    RoleMotion::Form _form;
    int _heroId;
    bool _useBattleClock;
    bool _monsterBar;
    std::string _armatureName;
    std::string _state;
    std::shared_ptr<engine::Sprite> _display;
    std::shared_ptr<engine::Sprite> _bgBuffLayer;
    std::shared_ptr<engine::Sprite> _animaLayer;
    std::shared_ptr<engine::Sprite> _effectLayer;
    std::shared_ptr<engine::Sprite> _buffLayer;
    std::shared_ptr<engine::MovieClip> _curMC;
    std::map<std::string, std::shared_ptr<engine::MovieClip>> _clipCache;
    std::set<std::string> _missingActions;  // traced once, not retried
    std::shared_ptr<engine::Armature> _armature;
    std::shared_ptr<engine::SkeletonClock> _skeletonClock;  // the battle's, when the armature is on it
    std::shared_ptr<HpBar> _hpBar;
    int _hpBarTime = 0;
    bool _hasHpBar = true;  // the bar belongs on the view (not in the tutorial battle)
    std::shared_ptr<GameLab> _nameLab;
    bool _shown = false;  // the current state's animation could be shown
    bool _stopped = false;
    bool _disposed = false;
    std::shared_ptr<engine::DelayedCall> _hitImageRemoval;

private:
    class Figure;
    [[nodiscard]] bool pointReached(int pointFrame) const;
    bool showState(const std::string& state, bool useSkill2);
    void showTip(const std::string& prefix);
    [[nodiscard]] static bool hasName(const Res& res);
};

}  // namespace varnholt
