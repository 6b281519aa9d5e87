#pragma once
// The enemy side's views. MonsterView draws every monster: at sea the raft it
// rides (a container below the four layers with the ripple, the raft and a
// shield soldier's shield), left on the water when the monster steps ashore,
// where it blinks for 1.4 s of the monster's own updates and goes. BossView
// adds the boss's name, glow, foot ring, speech bubble and teleport blink; a
// boss's clone (BossMirrorView) blinks in the same way when it joins; the raid
// boss (RaidBossView) shows the damage dealt to it over its raid HP bar; the
// two-stage monsters (TankView, StepMonsterView) rise again in a second form.
//
// The raft left on the water belongs to the row layer it joined; the view
// keeps it weakly for the blink and removes it, wherever it is, on dispose.
// Every timed step (ripple, ring, blink fade, bubble) runs on the battle
// juggler and reaches its view weakly.
#include <memory>
#include <string>

#include "inGame/view/IBattleViewFactory.h"
#include "inGame/view/role/ARoleView.h"

namespace engine {
class Image;
class MovieClip;
class Sprite;
class Tween;
}  // namespace engine

namespace varnholt {

class RoleDialogBox;

class MonsterView : public ARoleView {
    friend class ARoleView;

public:
    // Boss-side name colours.
    static constexpr std::uint32_t BOSS_NAME_COLOUR = 0xFF1D1D;
    static constexpr std::uint32_t BOSS_GLOW_COLOUR = 0x500909;
    // The raft's blink after landing.
    static constexpr int RAFT_BLINK_MS = 200;
    static constexpr int RAFT_BLINKS = 7;
    // A boss's teleport blink and a clone's blink-in.
    static constexpr double FLASH_SECONDS = RoleMotion::FLASH_SECONDS;

    [[nodiscard]] bool isBoat() const { return _isBoat; }
    void setIsBoat(bool boat) override;
    void addShield() override;
    void destroyShield() override;
    void removeShield();
    bool showAnimation(const std::string& state, bool useSkill2 = false) override;
    void update(double dtMs) override;
    void dispose() override;

    // What tests read: the raft container (on the view or left on the water).
    [[nodiscard]] std::shared_ptr<engine::Sprite> raft() const { return _raft.lock(); }
    [[nodiscard]] const std::shared_ptr<engine::Image>& shield() const { return _shield; }
    [[nodiscard]] int blinkCount() const { return _blinkCount; }
    [[nodiscard]] const std::shared_ptr<engine::MovieClip>& footRing() const { return _circle; }
    [[nodiscard]] const std::shared_ptr<RoleDialogBox>& bubble() const { return _bubble; }
    [[nodiscard]] const std::shared_ptr<engine::MovieClip>& flashRing() const { return _flashRing; }
    [[nodiscard]] const std::shared_ptr<engine::MovieClip>& flashEffect() const { return _flashEffect; }

protected:
    explicit MonsterView(int heroId);
    void init();

    // The boss glow on the animation layer.
    void addEffect();
    // The looping red foot ring in the background-buff layer.
    void addCircle();
    // The name of the boss row bossId followed by that suffix, in boss colours.
    void buildMasterName(int bossId, const std::string& suffix);
    // A line in the speech bubble (made once, at (x, y)) for 3 s; an empty text
    // does nothing.
    void speakAt(const std::string& text, double x, double y);
    // Holds the figure and fades its animation layer in (or out) over 1.6 s with
    // the blink ring and effect at fps frames a second, then plays it and sends
    // the event.
    void blink(bool fadeOut, double fps, const std::string& event);

    std::shared_ptr<RoleDialogBox> _bubble;
    std::shared_ptr<engine::MovieClip> _flashRing;
    std::shared_ptr<engine::MovieClip> _flashEffect;

private:
    void addRaft(double dx, double dy, bool showRaft);
    void leaveRaft();
    [[nodiscard]] static std::string mapAtlas();

    bool _isBoat = false;
    std::shared_ptr<engine::Sprite> _raftHeld;  // while on the view
    std::weak_ptr<engine::Sprite> _raft;        // on the view or on the water
    std::shared_ptr<engine::Image> _shield;
    std::shared_ptr<engine::MovieClip> _circle;
    int _blinkTime = 0;
    int _blinkCount = 0;
};

class BossView : public MonsterView {
    friend class ARoleView;

public:
    // A line of the boss in its bubble for 3 s; an empty text does nothing.
    void speak(const std::string& text) override;
    // Holds the boss and fades it in (or out) over 1.6 s with ring and effect,
    // then plays it and sends RoleEvent::FLASH_COMPLETE.
    void playFlashingAnima(bool fadeOut = false) override;

protected:
    explicit BossView(int heroId);
    void init();
    [[nodiscard]] virtual std::string nameText() const;

    [[nodiscard]] double getHPHeight() const override;
    void clearHPBar() override {}
};

// An arena opponent: a boss view named with its hero's level.
class PvpBossView : public BossView {
    friend class ARoleView;

protected:
    PvpBossView(int heroId, int level) : BossView(heroId), _level(level) {}
    [[nodiscard]] std::string nameText() const override;

private:
    int _level;
};

}  // namespace varnholt

namespace varnholt {

// A boss's guard: "<boss name>的护卫" in boss colours, with the glow.
class GuardView : public MonsterView {
    friend class ARoleView;

protected:
    GuardView(int heroId, int bossId) : MonsterView(heroId), _bossId(bossId) {}
    void init();

private:
    int _bossId;
};

}  // namespace varnholt

namespace varnholt {

// A boss's clone: "<boss name>的分身" in boss colours, with the glow; it joins
// held and transparent and blinks in.
class BossMirrorView : public MonsterView {
    friend class ARoleView;

public:
    // The clone's blink-in over 1.6 s (clips at 12 frames a second), then
    // RoleEvent::GUARD_BORN_COMPLETE.
    void onAddToScene() override;

protected:
    BossMirrorView(int heroId, int bossId) : MonsterView(heroId), _bossId(bossId) {
        _form = RoleMotion::formOf(RoleViewKind::BossMirror);
    }
    void init();

private:
    int _bossId;
};

class RaidBossHPBar;

// The raid boss: no small bar; under its feet the damage dealt to it ("造成伤害：
// n") over the raid HP bar. It stands (only "rest").
class RaidBossView : public MonsterView {
    friend class ARoleView;

public:
    static constexpr std::uint32_t DAMAGE_COLOUR = 0xFF0000;
    static constexpr const char* DAMAGE_TEXT = "造成伤害";

    // The battle's running total of damage dealt to the boss and its HP.
    void setHPBar(double totalDamage, double hp, double maxHp) override;
    // The label and the raid bar hidden (the placement figure).
    void hideHPBar() override;
    void speak(const std::string& text) override;

    [[nodiscard]] const std::shared_ptr<GameLab>& damageLabel() const { return _damageLab; }
    [[nodiscard]] const std::shared_ptr<RaidBossHPBar>& raidBar() const { return _raidBar; }
    // "造成伤害：" and the total, whole (0 below 1).
    [[nodiscard]] static std::string damageText(double totalDamage);

protected:
    using MonsterView::MonsterView;
    void init();
    void initAnimations() override;

private:
    std::shared_ptr<GameLab> _damageLab;
    std::shared_ptr<RaidBossHPBar> _raidBar;
};

// The two-stage monsters: after the first death they rise in a second form
// (step 2, set by the model through setCurStep) with the "…2" animations; the HP bar stays
// through the first death. StepMonsterView's second form attacks with
// "attack2", TankView's with "attack".
class TwoStageMonsterView : public MonsterView {
    friend class ARoleView;

public:
    void setCurStep(int step) override { _form.step = step; }
    [[nodiscard]] int curStep() const { return _form.step; }

protected:
    TwoStageMonsterView(int heroId, bool secondAttack) : MonsterView(heroId), _secondAttack(secondAttack) {
        _form = RoleMotion::formOf(secondAttack ? RoleViewKind::StepMonster : RoleViewKind::Tank);
    }
    void initAnimations() override;
    [[nodiscard]] bool deathRemovesHPBar() const override { return _form.step >= 2; }

private:
    bool _secondAttack;
};

class TankView : public TwoStageMonsterView {
    friend class ARoleView;

protected:
    explicit TankView(int heroId) : TwoStageMonsterView(heroId, false) {}
};

class StepMonsterView : public TwoStageMonsterView {
    friend class ARoleView;

protected:
    explicit StepMonsterView(int heroId) : TwoStageMonsterView(heroId, true) {}
};

// The elephant: a monster that also charges (RUSH).
class ElephantView : public MonsterView {
    friend class ARoleView;

protected:
    using MonsterView::MonsterView;
    void initAnimations() override;
};

// A wooden dummy of the training level: it pops up, stands, and disappears or
// breaks; a gold one shows a "+3" when destroyed.
class WoodManView : public MonsterView {
    friend class ARoleView;

public:
    // "+3" over the dummy, rising 40 px in 0.5 s; it stays until the view goes.
    void showAddThreePoint() override;
    [[nodiscard]] const std::shared_ptr<engine::Image>& addThree() const { return _addThree; }

protected:
    using MonsterView::MonsterView;
    void initAnimations() override;

private:
    std::shared_ptr<engine::Image> _addThree;
};

}  // namespace varnholt
