#pragma once
// The enemy foot soldier and the base of every enemy on the field (bosses,
// arena opponents, raid bosses, siege engines, boats, training targets).
//
// A monster enters from the right edge, marches left along its row towards
// the wall line x = 170 and stops in front of the first player-side role (or
// charmed monster) of its row that comes within reach, or in front of the
// wall; it attacks at the hit point of its attack animation, in melee
// (warriors) or with a monster shot. On its way it takes damage from the
// player's traps and rolling boulders, waits behind a resting boulder, and in
// sea battles rides a raft until it reaches its row's land edge (the model
// keeps whether the raft is shown; the view only draws it).
//
// Decisions: every frame in MOVE or IDLE findEnmay() picks IDLE or MOVE by
// the target and wall tests (each sets _atkPos, the x where the march stops);
// at its think, tryToNomarAtk() starts the attack. A charmed monster fights
// for the player: it never walks, strikes the monsters of its row to its
// right, cannot be hit by the player's side and dies when the charm ends.
//
// The state setter holds a monster in IDLE behind a resting boulder and
// during the first tutorial battle's hold. Stats come from the level given by
// updateByLv when it joins (initProps); dispose() counts a dead monster in
// GameScene::killCount.
#include <memory>
#include <string>

#include "inGame/model/role/ARole.h"

namespace varnholt {

class IRoleView;

class Monster : public ARole {
public:
    // The view is put on the field only when the monster joins (addToScene).
    explicit Monster(int heroId = 0, RoleViewPtr view = nullptr, int row = 0, double hpMulityK = 1);

    // Joins the field: start offset by kind, registry, stats, raft check,
    // MOVE, first sighting.
    void addToScene() override;
    void update(double dt) override;
    // Stops a walk but keeps a push.
    void stop() override;
    // The holds (resting boulder, tutorial), then the role's state change.
    void setState(const std::string& s) override;
    // A monster ashore is never beyond its row's land edge (sea battles).
    void checkIsAtLandEdge();

    // Alive and not charmed: every weapon of the player's side tests it.
    [[nodiscard]] virtual bool canHit() const { return !isDead && !_charmed; }
    // Training targets (class types 111–114).
    [[nodiscard]] virtual bool isWoodMan() const;
    // A boat's crewman: never boards a raft, never held at a land edge.
    bool forceNoBoat = false;

    [[nodiscard]] bool charmed() const { return _charmed; }
    // Becoming charmed: IDLE, filed in charmedMonsters, mirrored. Ending:
    // unfiled, then HP falls by max HP.
    void setCharmed(bool value);

    // The level of the stats, given before the monster joins.
    virtual void updateByLv(int level) { _curLv = level; }
    [[nodiscard]] int curLv() const { return _curLv; }

    // A crossbow arrow's hit (critN 2 a critical hit, 3 a triple one).
    virtual void playerHitted(int damage, int quality, int critN = 1, int buffId = 0, int forcedTime = 0);
    // The shield takes whole hits; a charmed monster is not pushed.
    int beHitted(double damage, int hitType, int quality = 0, bool oneShot = false, bool trueDamage = false) override;
    void hitBack(int quality, bool second = true, bool capped = true) override;
    void removeBuff(const BuffPtr& buff) override;
    // The role's disposal, then a dead monster counts as killed.
    void dispose() override;

    // MOVE or IDLE, not frozen, no object pause.
    [[nodiscard]] virtual bool inSkillCastableState() const;

    // The stats by level and the battle's multipliers.
    virtual void initProps();
    [[nodiscard]] virtual double getBaseFullHP() const;
    [[nodiscard]] virtual double getBaseDef() const;

    [[nodiscard]] int atkPos() const { return _atkPos; }
    [[nodiscard]] double acc() const { return _acc; }
    // Rides a raft (sea battles), and whether its view shows one.
    [[nodiscard]] bool isBoat() const { return _isBoat; }
    [[nodiscard]] bool raftShown() const { return _raftShown; }
    [[nodiscard]] int sheildHP() const { return _sheildHP; }
    [[nodiscard]] double hpMulityK() const { return _hpMulityK; }

    // The target and wall tests (each sets atkPos).
    [[nodiscard]] virtual std::shared_ptr<ARole> getHeroInRange();
    [[nodiscard]] virtual bool inAtkWallRange();

protected:
    virtual void findEnmay();
    virtual bool tryToNomarAtk();
    virtual void atkWall();
    virtual void atkWallLogic();
    virtual void atkHero(const std::shared_ptr<ARole>& target);
    virtual void atkHeroLogic(const std::shared_ptr<ARole>& target);
    virtual void shot();

    BuffPtr createBuffModel(int buffId, int damage, int forcedTime = 0) override;
    void updatePos(double dt) override;
    void hpBelowZero() override;
    void updateMove(double dt) override;
    void updateAtk(double dt) override;
    void updateSkill(double dt) override;
    void updateState(double dt) override;
    bool think() override;
    void onIDLEBegin() override;
    void onSkillEnd() override;
    void onAtkEnd() override;
    void move() override;

    // The raft check of sea battles.
    void updateBoat();
    [[nodiscard]] bool ridesTheSea() const;
    [[nodiscard]] bool tutorialHold() const;

    double _acc = 0;
    int _atkPos = 0;
    double _hpMulityK = 1;
    bool _isBoat = false;
    int _sheildHP = 0;
    bool _charmed = false;
    int _curLv = 0;
    // Whether the view shows the raft (MonsterView.isBoat draws it).
    bool _raftShown = false;

private:
    void trapContacts(int dtMs);
    void boulderStrikes();
    // The charmed monster's attack on a monster of its row.
    void atkMonster(const std::shared_ptr<Monster>& target);
    void atkMonsterLogic(const std::shared_ptr<Monster>& target);
    [[nodiscard]] bool isWarrior() const;

    bool _killCounted = false;
};

}  // namespace varnholt
