#pragma once
// The skill projectile: fired in a fan over several rows by a skill of the
// bullet cast type (ARole::skillShot), to the right by the player's side and
// to the left by bosses and arena opponents. It passes through its targets,
// striking each once, up to the skill's hit limit; flying left it strikes the
// player's roles and the charmed monsters on its way and the wall once (a
// twentieth of its damage).
//
// fire() is the role base's bullet maker: GameFactory::init installs it.
#include <memory>
#include <vector>

#include "inGame/model/bullet/Bullet.h"

namespace varnholt {

class SkillSDS;
struct SkillShot;

class SkillBullet : public Bullet {
public:
    // The view is the skill's resBullet clip (mirrored for direction −1) on the
    // battle juggler; velocity bulletSpd × direction.
    SkillBullet(int skillId, int damage, int row, int direction);

    // One projectile of a role's fan, placed where the fan puts it.
    static void fire(const SkillShot& shot);

    void update(double dt) override;
    void dispose() override;

    [[nodiscard]] int hitLimit() const { return _hitLimit; }
    [[nodiscard]] int direction() const { return _direction; }

protected:
    [[nodiscard]] static ViewPtr createAnima(const SkillSDS& skill, int direction);

    std::shared_ptr<const SkillSDS> _sds;
    int _direction;
    int _hitLimit;
    bool _hittedWall = false;

private:
    // One strike; false once the hit limit is used up (the projectile is gone).
    bool strikeMonster(const std::shared_ptr<class Monster>& monster);
    bool strikeRole(const std::shared_ptr<ARole>& role);
    void hitWall();
};

}  // namespace varnholt
