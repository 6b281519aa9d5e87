#pragma once
// The enemy general: a monster with ten times the HP that marches, targets and
// attacks like one, and adds
//  - speech lines for a fixed set of situations (a shared 100000 ms timer for
//    the "timed" ones), said through its view's bubble;
//  - HP bands: each fifth of the maximum HP lost pushes it back once and may
//    say a line; every HP assignment is sent as RoleEvent::HP_CHANGE on
//    eventDispather (the HUD's five-layer boss bar follows it);
//  - an intake of its own: no ordinary knock-back, arrow and buff immunities,
//    shortened buff times, a line every 200th crossbow hit;
//  - its skills (the battle description's list for its hero id): cooldown
//    slots (BossCDSkillData) for hero-like casts, the flash and the flash
//    attack and the buff immunity; HP thresholds for guards, mirrors and the
//    arrow immunity; sideways row changes; the answer to the wall's repeated
//    invisibility;
//  - hero-like casts that may hold every other object still for their pause
//    time (the object pause, with the HUD's portrait show), whose effect lands
//    at the hit point or when that pause ends, exactly once.
//
// Two-phase set-up: the constructor only builds the monster (HP factor 10);
// init() builds the skills through the overridable initBossSkill (the arena
// opponent brings its own), then looks up the lines. Draws (lines, periods,
// rows, targets) come from the battle stream.
//
// The registry files a boss in the row it stands in: every move to another
// row (row change, flash, flash attack) goes through fileUnder.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "inGame/model/role/monsters/BossCDSkillData.h"
#include "inGame/model/role/monsters/Monster.h"

namespace engine {
class DisplayObject;
}

namespace varnholt {

class BossDialogSDS;
class SkillSDS;

class Boss : public Monster {
public:
    // The row-change periods (ms).
    static inline const std::vector<int> _yMovingSkillPeriods{2000, 3000, 4000};
    static constexpr int SPEAK_PERIOD = 100000;
    static constexpr int ARROW_LINE_HITS = 200;
    static constexpr double HELLO_X = 900;
    static constexpr double FLASH_SECONDS = 1.6;

    explicit Boss(int heroId = 0, RoleViewPtr view = nullptr, int row = 0);

    // Sends RoleEvent::HP_CHANGE after every HP assignment.
    engine::EventDispatcher eventDispather;

    void update(double dt) override;
    // The band push and line, the HP rules, then HP_CHANGE.
    void setCurHP(double value) override;
    // In the opening battle an entry into MOVE stands (IDLE).
    void setState(const std::string& s) override;
    void dispose() override;

    // False while a flash attack has strikes left, else the monster's rule.
    [[nodiscard]] bool inSkillCastableState() const override;
    // The arrow immunity ignores arrows without a buff.
    void playerHitted(int damage, int quality, int critN = 1, int buffId = 0, int forcedTime = 0) override;
    int beHitted(double damage, int hitType, int quality = 0, bool oneShot = false, bool trueDamage = false) override;
    // The buff immunity refuses fire, ice, lightning and poison; the time of
    // a taken buff is cut (a skill's to half but attack and damage-taken
    // buffs, every other hit's to a tenth).
    BuffPtr addBuff(int buffId, int hitType, int damage = 0, int forcedTime = 0) override;
    // Bosses ignore ordinary knock-back.
    void hitBack(int, bool = true, bool = true) override {}
    // The only push from outside (the lightning support, Cao Jie's skills).
    void forceHitBack(int quality, bool clamp = true);

    // The opening battle's script.
    void flashToScene(int column, int row);
    void flashOut();
    void castHeroSkill();

    // What tests and the HUD read.
    [[nodiscard]] const std::vector<int>& bossSkill() const { return _bossSkill; }
    [[nodiscard]] const std::vector<BossCDSkillData>& cdSkills() const { return _bossCDSkillDatas; }
    [[nodiscard]] bool needChangeLine() const { return _needChangeLine; }
    [[nodiscard]] int targetIndex() const { return _targetIndex; }
    [[nodiscard]] int yMovingSkillPeriod() const { return _yMovingSkillPeriod; }
    [[nodiscard]] int ignorePlayerArrowTimer() const { return _ignorePlayerArrowTimer; }
    [[nodiscard]] int ignoreSkillBuffTimer() const { return _ignoreSkillBuffTimer; }
    [[nodiscard]] int flashAtkCount() const { return _flashAtkCount; }
    [[nodiscard]] int skillPauseTime() const { return _skillPauseTime; }
    [[nodiscard]] int spkTimer() const { return _spkTimer; }
    [[nodiscard]] const std::shared_ptr<const BossDialogSDS>& dialog() const { return _dialogSDS; }
    // The band of an HP value: whole fifths of the maximum (5 only when full).
    [[nodiscard]] int bandOf(double hp) const;
    // Whether a slot's skill has a target now (the range test).
    [[nodiscard]] bool hasTargetInRange(int skillId) const;

protected:
    void init() override;

    // Builds _bossSkill and the slots from the battle description.
    virtual void initBossSkill();
    // The lines of this boss: its row for the chapter and level played.
    [[nodiscard]] virtual std::shared_ptr<const BossDialogSDS> findDialog() const;
    virtual void updateCDSkills(double dt);
    // The boss's field pause, then the slots.
    virtual void updateSkillPauseTime(double dt);
    // One random line of the list (none while frozen or for an empty list).
    void speak(const std::vector<std::string>& lines);
    // A timed line: only when the shared timer has run out; restarts it.
    void speakTimed(const std::vector<std::string>& lines);

    // The hero-like cast flow.
    virtual void skillHero(int skillId);
    virtual void castSkillBegin(int skillId);
    // The cast's start with a given field pause (ms; 0 none): the dimming,
    // the held field, the portrait show, the hit-point action and the line.
    void beginCast(int skillId, int pause);
    void skillViewBegin(int skillId) override;
    void onSkillHitPointFrame() override;
    virtual void castSkill(int skillId);
    virtual void castSkillView(int skillId);
    // The mirrored clip(s) of a front-area strike (the twin-clip skills twice).
    void frontAreaView(const SkillSDS& skill);
    virtual void castSkillLogic(int skillId);
    virtual void skillWallHit(int skillId);
    void hitHeroInFrontArea(int skillId, int column, int row, int width, int height);
    // The one-block strike of random-target casts (player roles only).
    void hitHeroInArea(int skillId, int column, int row, int width, int height, bool noDebuffs = false);
    void queueHitAllHeros(int skillId);
    [[nodiscard]] bool hasTargetInArea(int skillId, int column, int row, int width, int height) const;
    // The pending action of the next skill hit point.
    void setHitPointAction(std::function<void(int)> action, int skillId);

    bool tryToNomarAtk() override;
    bool think() override;
    void atkHero(const std::shared_ptr<ARole>& target) override;
    void atkWall() override;
    void onAtkEnd() override;
    void onSkillEnd() override;
    void dead() override;
    BuffPtr createBuffModel(int buffId, int damage, int forcedTime = 0) override;

    std::vector<int> _bossSkill;
    bool _needChangeLine = false;
    std::vector<BossCDSkillData> _bossCDSkillDatas;
    std::shared_ptr<const BossDialogSDS> _dialogSDS;
    int _skillPauseTime = 0;
    int _skillHeroSkillID = 0;
    int _castingSkillID = 0;
    int _wushuangCount = 0;
    std::vector<std::pair<double, double>> _wushuangPoint;
    double _ox = 0;
    double _oy = 0;
    // A borrowed skill of a clone cast (the arena opponent's); 0 none.
    int _cloneSkillID = 0;
    double _tempX = 0;
    double _tempY = 0;

private:
    [[nodiscard]] int castTypeOf(int skillId) const;
    [[nodiscard]] int skillDamage(int skillId);
    // Moves the boss to another row: unfiled, the row set (and y unless
    // keepY), filed again at once; the same row does nothing.
    void fileUnder(int row, bool setLine = true);
    void onceOnlyLines();
    void updateRowChange(double dt);
    void tryRowChange();
    void cancelRowChange();
    void updateImmunities(double dt);
    void checkAntiInvi();

    // The HP-threshold rules; true when one started.
    bool hpRule(int castType);
    bool hpRules(bool withArrowImmunity);
    void summonGuards(int skillId);
    void callMirrors(int skillId);
    void ignorePlayerArrow(int skillId);
    void ignoreSkillBuff(int skillId);
    // The immunity buff's effect behind the boss and its time.
    void showImmunity(int skillId, int& timer, std::weak_ptr<engine::DisplayObject>& view);

    void flash(int skillId);
    void flashAtk(int skillId);
    void flashAtkStep();
    void endFlashAtk();
    void onFlashComplete();

    void wushuangStart();
    void caoPiJump();
    void lvBuDash();
    void caoPiStrike(int skillId, int castType);

    bool _helloSaid = false;
    int _arrowHitted = 0;
    int _atkWallCount = 0;
    bool _wallHpLowSaid = false;
    int _targetIndex = -1;
    int _yMovingTimer = 0;
    int _yMovingSkillJudgementTimer = 0;
    int _yMovingSkillPeriod = 0;
    int _ignorePlayerArrowTimer = 0;
    std::function<void(int)> _onSkillHitPointCall;
    int _onSkillHitPointCallParam = 0;
    std::weak_ptr<engine::DisplayObject> _ignoreBuffView;
    std::weak_ptr<engine::DisplayObject> _ignoreSkillBuffView;
    int _ignoreSkillBuffTimer = 0;
    int _flashAtkCount = 0;
    int _flashAtkSkillID = 0;
    double _orgX = 0;
    int _orgVIndex = 0;
    int _spkTimer = 0;
    engine::ListenerHandle _flashHandle;
};

}  // namespace varnholt
