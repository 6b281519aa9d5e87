#pragma once
// An obstacle on a cell of the grid (a breakable stone or an iron block). It
// stops the crossbow's arrows (a stone loses HP, iron takes nothing from
// them); monsters walk past it; a hero's block-breaking weapon destroys any
// obstacle of its row at once. At 0 HP it plays its death, fades over 500 ms
// and disposes itself; dead obstacles are skipped by every test.
//
// Built outside the registry; MonsterFactory::createStone / createIron place
// it on its cell and put it on the field (addToScene).
#include <memory>

#include "inGame/model/base/LinesGameObject.h"

namespace varnholt {

class HeroSDS;
class IRoleView;

class BlockItems : public LinesGameObject {
public:
    static constexpr int DEAD_FADE_TIME = 500;

    // heroId 0: an obstacle without a hero row (no hit box).
    explicit BlockItems(int heroId = 0, std::shared_ptr<IRoleView> view = nullptr, int row = 0);

    void update(double dt) override;
    void dispose() override;

    // A crossbow arrow hits it (critN 2: the critical tip).
    virtual void playerHitted(int damage, int critN = 1);
    // The arrow's hit box: |dx| < half and −top < dy < 20.
    [[nodiscard]] virtual bool checkCollision(const GameObject& arrow) const;
    // curHP −= damage; the hit type changes nothing.
    virtual void beHitted(double damage, int hitType);

    [[nodiscard]] double maxHP() const { return _maxHP; }
    virtual void setMaxHP(double value) { _maxHP = value; }
    [[nodiscard]] double curHP() const { return _curHP; }
    // Clamped to 0 … maxHP; the same value does nothing; 0 kills it; then
    // the HP bar shows.
    virtual void setCurHP(double value);

    [[nodiscard]] const std::shared_ptr<const HeroSDS>& heroSds() const { return _heroSds; }
    [[nodiscard]] int deadFadeTimer() const { return _deadFadeTimer; }

    std::shared_ptr<IRoleView> roleView;
    int areaWidth = 0;
    int areaHeight = 0;
    double half = 0;
    int bottom = 20;
    int top = 0;
    // Destroyed: no longer a target.
    bool isDead = false;

protected:
    virtual void updateViewAlphaByDead();
    virtual void onDeadEnd();
    virtual void dead();
    // Both HPs at once, with no HP bar.
    void setHP(double value);

    std::shared_ptr<const HeroSDS> _heroSds;
    double _maxHP = 0;
    double _curHP = 0;
    int _deadFadeTimer = 0;
};

}  // namespace varnholt
