/*
 * Counts down a life and a strike timer on each update and turns them into state changes; damage
 * is dealt in strike, when the skill animation reports its hit point, not when the timer runs out.
 * The side flag decides whether strike tests heroes or monsters, by row and x. summon builds,
 * places and joins a shadow in that order, while freeColumn only reads the player roles, so a cell
 * can be picked beforehand.
 */
#include "inGame/model/role/ShadowLvBu.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "data/gameConst/HitConst.h"
#include "data/gameConst/RoleState.h"
#include "engine/display/DisplayObject.h"
#include "inGame/GameFactory.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/role/ABaseHeroRole.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/monsters/Monster.h"
#include "inGame/view/IBattleViewFactory.h"
#include "inGame/view/role/IRoleView.h"
#include "toolkit/utils/Random.h"

namespace varnholt {

ShadowLvBu::ShadowLvBu(int heroId, RoleViewPtr view, int row, int damage, bool enemySide)
    : ARole(heroId, std::move(view), row), isFromBoss(enemySide), _damage(damage) {}

void ShadowLvBu::init() {
    ARole::init();
    // Flips the sign and keeps the scale's size, so 1.2 becomes −1.2; a second run would turn the
    // view back.
    if (isFromBoss && _view) _view->setScaleX(-_view->scaleX());
}

std::shared_ptr<ShadowLvBu> ShadowLvBu::summon(int heroId, int row, double x, int damage, bool enemySide) {
    if (!GameFactory::gameScene) return nullptr;
    RoleViewPtr view;
    if (GameFactory::viewFactory) view = GameFactory::viewFactory->makeRoleView(RoleViewKind::ShadowLvBu, heroId);
    auto shadow = GameObject::create<ShadowLvBu>(heroId, std::move(view), row, damage, enemySide);
    shadow->setPos(x, MonsterFactory::getPosyByGridY(row));
    shadow->addToScene();
    return shadow;
}

int ShadowLvBu::freeColumn(int row, int start) {
    const auto isFree = [row](int column) {
        const double centre = MonsterFactory::getPosxByGridX(column);
        // The test is strict: a role exactly 35 from the centre leaves the cell free.
        return std::none_of(GameFactory::playerRoles.begin(), GameFactory::playerRoles.end(), [&](const auto& role) {
            return role->vIndex() == row && std::abs(role->x() - centre) < FREE_CELL_DISTANCE;
        });
    };
    for (int column = start; column >= 0; --column)
        if (isFree(column)) return column;
    for (int column = start + 1; column <= 9; ++column)
        if (isFree(column)) return column;
    return 9;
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
    if (isDead) return;
    // Comes after the life check, so when both timers run out in one update SKILL replaces DISP;
    // onSkillEnd then finds no life left and returns to DISP.
    if (_skillTimer > 0) {
        _skillTimer = static_cast<int>(_skillTimer - dt);
        if (_skillTimer <= 0) {
            setState(RoleState::SKILL);
            _skillTimer = SKILL_TIMER;
        }
    }
}

void ShadowLvBu::onSkillHitPointFrame() { strike(); }

void ShadowLvBu::onSkillEnd() { setState(_dispTimer > 0 ? RoleState::IDLE : RoleState::DISP); }

void ShadowLvBu::strike() {
    ++_strikes;
    const int rows = static_cast<int>(GameFactory::lineMonsters.size());
    // Clamped to rows 0 to 6: a shadow in row 0 strikes rows 0 and 1.
    for (int r = std::max(0, _vIndex - 1); r <= std::min(6, _vIndex + 1); ++r) {
        if (isFromBoss) {
            const auto heroes = GameFactory::heros;
            for (const auto& hero : heroes)
                if (hero->vIndex() == r && hero->x() > _x - ENEMY_AHEAD && hero->x() < _x + ENEMY_BEHIND)
                    hero->beHitted(_damage, HitConst::TYPE_SKILL, 0);
            continue;
        }
        if (r >= rows) continue;
        // A copy, so a hit that takes a monster out of the row's list can't upset the loop.
        const auto inRow = GameFactory::lineMonsters[static_cast<std::size_t>(r)];
        for (const auto& monster : inRow) {
            // With the shadow at x 500, monsters between 350 and 860 are struck, those exactly on
            // either bound not.
            if (monster->x() <= _x - PLAYER_BEHIND || monster->x() >= _x + PLAYER_AHEAD) continue;
            if (monster->isBoss())
                monster->beHitted(_damage, HitConst::TYPE_SKILL, 0);
            else
                monster->beHitted(static_cast<double>(INT_MAX), HitConst::TYPE_SKILL, 0, true);
        }
    }
}

}  // namespace varnholt
