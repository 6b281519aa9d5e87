#pragma once
// The base of every fighter on the battle field: monsters, siege engines,
// boats, training targets, bosses, raid bosses, arena opponents, the player's
// heroes, the assist hero, the protected ally and the shadow warrior.
//
// A role is a row-bound battle object with its hero row, its hit area, its
// equipment, a state machine driven by its view (RoleState texts), a think
// timer, an attack that waits for the animation's hit point, hit points,
// attack, defence and buffs. The concrete roles fill the hooks (think, the
// attack ends, walking, skills).
//
// Making one: GameObject::create<T>(…) builds the role, then init() runs the
// set-up that reads what the subclass set in its constructor (the equipment
// shortens the think period and lengthens the reach) and listens to the view.
// A role joins the registry through addToScene, never at construction.
//
// The view answers with engine::Event::COMPLETE at the end of a non-looping
// animation and, for skeletal roles (HeroSDS::useBones), with the hit-point
// events at the labels "hit" and "skillHit"; frame-clip roles are polled for
// their hit frame. A view that cannot show the animation a state waits for
// makes the state complete at once (with one trace line per role and state):
// the attack or the skill still lands, so a role without its art still fights.
//
// Timers are whole milliseconds: each frame adds or subtracts dt (a real number
// of ms) and the stored value drops its fraction.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "inGame/model/base/LinesGameObject.h"

namespace varnholt {

class BlockItems;
class BuffModel;
class HeroSDS;
class IRoleView;
class ItemSDS;
class Monster;
class SkillSDS;

// One skill projectile a role fires: the bullet maker turns it into a
// projectile on the field.
struct SkillShot {
    int skillId = 0;
    int damage = 0;
    int row = 0;
    int direction = 1;
    double x = 0;
    double y = 0;
};

class ARole : public LinesGameObject {
public:
    using RoleViewPtr = std::shared_ptr<IRoleView>;
    using BuffPtr = std::shared_ptr<BuffModel>;
    using Res = std::vector<std::string>;  // [sheet name, pivot x, pivot y]

    // The sign of a walk towards the wall: walk velocity = SPEED_K × speed.
    static constexpr int SPEED_K = -1;
    static constexpr int DEAD_FADE_TIME = 500;
    // The defence curve: defK = def / (def + DEF_CAL_ARG).
    static constexpr double DEF_CAL_ARG = 50000;
    // The battle width less half a cell: roles are held left of it.
    static constexpr double SCENE_EDGE = 925;

    // Turns each skill projectile into one on the field (the projectiles plug
    // theirs in; none: skillShot fires nothing).
    static inline std::function<void(const SkillShot&)> skillBulletMaker;

    // heroId 0 makes a role without a hero row (an empty one stands in).
    explicit ARole(int heroId = 0, RoleViewPtr view = nullptr, int row = 0);
    ~ARole() override;

    // Hit area, from the hero row; the registry files a monster in
    // areaHeightCount arrow rows (raid bosses set 5 themselves).
    int areaWidth = 0;
    int areaHeight = 0;
    int areaHeightCount = 1;
    // The role's view; null after disposal.
    RoleViewPtr roleView;
    // True once the role has fallen; a revive sets it back to false.
    bool isDead = false;
    // True once the role has left the battle (disposed): what a delayed step
    // of the role tests before it acts.
    [[nodiscard]] bool disposed() const { return _disposed; }

    [[nodiscard]] const std::string& state() const { return _state; }
    // Changes the state and runs its entry action; the same state again or
    // any state of a dead role is refused.
    virtual void setState(const std::string& s);
    [[nodiscard]] const std::shared_ptr<const HeroSDS>& heroSds() const { return _heroSds; }
    [[nodiscard]] const std::string& lastState() const { return _lastState; }

    void update(double dt) override;
    void setPause(bool paused) override;
    void dispose() override;
    // Holds the role left of x = 925 when it moves right or when forced.
    void checkSceneEdge(bool force = false);

    // Damage intake: equipment factors, double damage, one-shot, damage
    // reduction and defence; then the knock-back. Returns the damage before
    // defence as an int (clamped), 0 on a dead role.
    virtual int beHitted(double damage, int hitType, int quality = 0, bool oneShot = false, bool trueDamage = false);
    // HP falls by amount × (1 − defK), or by amount when ignoring defence.
    void hurt(double amount, bool ignoreDefence = false);
    // The push of a hit's quality; the second flag changes nothing (a role
    // already moving right is never pushed further).
    virtual void hitBack(int quality, bool second = true, bool capped = true);

    [[nodiscard]] double curHP() const { return _curHP; }
    // Clamped to 0 … maxHP; the same value again does nothing; 0 → DEAD.
    virtual void setCurHP(double value);
    [[nodiscard]] double maxHP() const { return _maxHP; }
    void setMaxHP(double value) { _maxHP = value; }
    [[nodiscard]] double hpPercent() const { return _maxHP > 0 ? _curHP / _maxHP : 0; }
    // The attack with the weapon's low-HP bonus and every attack buff.
    [[nodiscard]] virtual int atk() const;
    void setAtk(int value) { _atk = value; }
    [[nodiscard]] double def() const { return _def; }
    [[nodiscard]] double defK() const { return _defK; }
    void setDef(double value);
    [[nodiscard]] virtual int getNormalAtkDamage() { return atk(); }
    [[nodiscard]] virtual int getSkillDamage(const SkillSDS& skill);

    // Generals (class type 0) and raid bosses.
    [[nodiscard]] bool isBoss() const;
    // Bosses, boats, catapults, training targets and tanks: never charmed.
    [[nodiscard]] bool isSpec() const;
    // The crossbow's hit test: |arrow x − x| < half the hit width.
    [[nodiscard]] bool checkCollision(const GameObject& arrow) const;

    // Skill hits on a block of grid cells (see the cpp for the clamps).
    void hitTargetsInFrontArea(int skillId, int column, int row, int hCount, int vCount, int oneShotPercent = 0);
    void hitTargetsInArea(int skillId, int column, int row, int hCount, int vCount, bool strict = false,
                          int oneShotPercent = 0, bool noDebuffs = false);
    // The skill's effect drawn once in every cell of a block; facing −1 (the
    // enemy side) mirrors it and does not clamp the columns.
    void createGridAnima(const Res& res, int column, int row, int hCount, int vCount, int facing = 1,
                         bool skeletal = false);
    // The cells createGridAnima draws in, as (column, row) pairs.
    [[nodiscard]] static std::vector<std::pair<int, int>> gridAnimaCells(int column, int row, int hCount, int vCount,
                                                                         int facing);
    // A fan of skill projectiles (bulletVCount rows; negative: 16) through the
    // bullet maker, direction 1 to the right.
    void skillShot(int skillId, int direction);

    // Buffs.
    virtual BuffPtr addBuff(int buffId, int hitType, int damage = 0, int forcedTime = 0);
    virtual void removeBuff(const BuffPtr& buff);
    void removeAllBuffs();
    [[nodiscard]] bool isFrozen() const;
    [[nodiscard]] std::vector<BuffPtr> getBuffByBuffType(int type) const;
    [[nodiscard]] const std::vector<BuffPtr>& buffs() const { return _buffs; }
    [[nodiscard]] double thinkPeriodK() const { return _thinkPeriodK; }

    [[nodiscard]] int getThinkPeriod() const;
    [[nodiscard]] int thinkPeriod() const { return _thinkPeriod; }
    [[nodiscard]] int range() const { return _range; }
    [[nodiscard]] int thinkTimer() const { return _thinkTimer; }
    [[nodiscard]] int deadFadeTimer() const { return _deadFadeTimer; }
    [[nodiscard]] int curSkillCasting() const { return _curSkillCasting; }

protected:
    // Listens to the view and sets the think period and the reach from the
    // equipment the subclass set in its constructor.
    void init() override;

    // Asks the view for the state's animation; false when it cannot show it.
    virtual bool showAnima(const std::string& s);
    virtual void skillViewBegin(int skillId);
    virtual void onIDLEBegin() {}
    virtual void move() {}
    virtual void updateState(double dt);
    virtual void updateSkill(double dt);
    virtual void onSkillHitPointFrame();
    virtual void updateAtk(double dt);
    virtual void onAtkHitPointFrame();
    virtual void updateIdle(double) {}
    virtual bool think() { return false; }
    virtual void updateMove(double) {}
    virtual void dead();
    virtual void onRushEnd() {}
    virtual void onSkillEnd() {}
    virtual void onAtkEnd() {}
    virtual void updateViewAlphaByDead();
    virtual void onDeadEnd();
    virtual void updateBuffs(double dt);
    virtual BuffPtr createBuffModel(int buffId, int damage, int forcedTime = 0);
    virtual void onFrozenChange() {}
    void updatePos(double dt) override;
    virtual void hpBelowZero();

    // The completion of the view's current animation.
    void onAnimationComplete();
    [[nodiscard]] int getSkillPauseTime(const SkillSDS& skill) const;
    // The first hittable monster of the row to the right within reach.
    [[nodiscard]] std::shared_ptr<Monster> getMonsterTargetInNormalAtkRange() const;
    [[nodiscard]] std::shared_ptr<BlockItems> getBlockItemsInNormalAtkRange() const;
    [[nodiscard]] bool hasBuffOfType(int type) const;
    // The frame's hits of the traps on the role's row laid by the other side
    // (the enemies' for a player-side role): the contact damage as a trap hit,
    // then each trap debuff as a skill buff carrying the trap's damage.
    void takeTrapHits(int dtMs, bool playerSide);

    int half = 0;
    bool _disposed = false;
    std::shared_ptr<const ItemSDS> _weapon, _armor, _ring, _ring2;
    std::function<void()> _atkFun;
    int _thinkTimer = 0;
    bool _isAttacking = false;
    int _thinkPeriod = 2000;
    int _baseSpeed = 0;
    int _range = 0;
    int _atkCache = 0;
    std::string _lastState;
    int _deadFadeTimer = 0;
    bool _isSkilling = false;
    int _curSkillCasting = 0;
    double _thinkPeriodK = 1;
    double _maxHP = 0;
    double _curHP = 0;
    std::shared_ptr<const HeroSDS> _heroSds;
    std::string _state = "null";
    int _atk = 0;
    double _defK = 0;
    double _def = 0;
    std::vector<BuffPtr> _buffs;

private:
    void hitArea(int skillId, int column, int row, int hCount, int vCount, bool strict, int oneShotPercent,
                 bool noDebuffs);
    void showHitArea(int hCount, int lastRow, int row, double left);
    void listenToView();
    void forgetView();
    void attackHitPoint();
    void skillHitPoint();

    std::vector<engine::ListenerHandle> _viewListeners;
    // The states whose missing animation was already reported.
    std::set<std::string> _missingReported;
};

}  // namespace varnholt
