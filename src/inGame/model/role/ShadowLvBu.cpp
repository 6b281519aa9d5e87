#include "inGame/model/role/ShadowLvBu.h"

#include <climits>

#include "data/gameConst/HitConst.h"
#include "data/gameConst/RoleState.h"
#include "engine/display/DisplayObject.h"
#include "inGame/GameFactory.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/monsters/Monster.h"
#include "inGame/view/role/IRoleView.h"
#include "toolkit/utils/Random.h"

namespace varnholt {

ShadowLvBu::ShadowLvBu(int heroId, RoleViewPtr view, int row, int damage, bool enemySide)
    : ARole(heroId, std::move(view), row), isFromBoss(enemySide), _damage(damage) {
    if (enemySide && roleView)
        if (auto figure = roleView->displayObject()) figure->setScaleX(-figure->scaleX());
}

void ShadowLvBu::addToScene() {
    ARole::addToScene();
    setState(RoleState::BORN);
    _dispTimer = DISP_TIMER;
    _skillTimer = static_cast<int>(Random::battle().range(0, SKILL_TIMER));
}

void ShadowLvBu::update(double dt) {
    ARole::update(dt);
    if (isDead) return;
    if (_dispTimer > 0) {
        _dispTimer = static_cast<int>(_dispTimer - dt);
        if (_dispTimer <= 0) setState(RoleState::DISP);
    }
    if (_skillTimer > 0) {
        _skillTimer = static_cast<int>(_skillTimer - dt);
        if (_skillTimer <= 0) {
            setState(RoleState::SKILL);
            _skillTimer = SKILL_TIMER;
        }
    }
}

void ShadowLvBu::onSkillHitPointFrame() {
    for (int r = _vIndex - 1; r <= _vIndex + 1; ++r) {
        if (r < 0 || r > 6) continue;
        if (!isFromBoss) {
            if (r >= static_cast<int>(GameFactory::lineMonsters.size())) continue;
            const auto inRow = GameFactory::lineMonsters[static_cast<std::size_t>(r)];
            for (const auto& monster : inRow) {
                if (!(monster->x() > _x - 150 && monster->x() < _x + 360)) continue;
                if (monster->isBoss())
                    monster->beHitted(_damage, HitConst::TYPE_SKILL, 0);
                else
                    monster->beHitted(INT_MAX, HitConst::TYPE_SKILL, 0, true);
            }
        } else {
            const auto heroes = GameFactory::heros;
            for (const auto& hero : heroes)
                if (hero->vIndex() == r && hero->x() > _x - 430 && hero->x() < _x + 150)
                    hero->beHitted(_damage, HitConst::TYPE_SKILL, 0);
        }
    }
}

void ShadowLvBu::onSkillEnd() { setState(_dispTimer > 0 ? RoleState::IDLE : RoleState::DISP); }

}  // namespace varnholt
