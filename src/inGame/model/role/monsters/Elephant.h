#pragma once
// A war elephant: once a hero of its row (or, with none, the wall) comes within
// 400 px it stands for its rush animation, then charges at eight times its
// speed until the march stops it, and stuns the hero it charged
// (BuffConst::ELEPHANT_STUN_BUFF_ID) when it stops or attacks. Each attack
// restores its plain speed, so the next approach charges again.
#include <memory>

#include "inGame/model/role/monsters/Monster.h"

namespace varnholt {

class Hero;

class Elephant : public Monster {
public:
    static constexpr int RUSHING_DIS = 400;
    static constexpr int RUSH_SPEED_K = 8;

    explicit Elephant(int heroId = 0, RoleViewPtr view = nullptr, int row = 0, double hpMulityK = 1);

    [[nodiscard]] bool isRushing() const { return _isRushing; }
    [[nodiscard]] std::shared_ptr<Hero> rushTargetHero() const { return _rushTargetHero.lock(); }
    [[nodiscard]] int baseSpeed() const { return _baseSpeed; }

protected:
    void updateMove(double dt) override;
    void onIDLEBegin() override;
    void onRushEnd() override;
    void atkHero(const std::shared_ptr<ARole>& target) override;
    void atkWall() override;

private:
    [[nodiscard]] int plainSpeed() const;
    // The charge's stun, once.
    void stunTarget();

    bool _isRushing = false;
    std::weak_ptr<Hero> _rushTargetHero;
};

}  // namespace varnholt
