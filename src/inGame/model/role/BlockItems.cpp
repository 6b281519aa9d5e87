/*
 * Runs an obstacle's life from hit to disposal. A hit lowers the HP through setCurHP, which calls
 * dead at 0; dead starts a countdown that update runs down while fading the view, until onDeadEnd
 * disposes the object. The role view is optional on this whole path.
 */
#include "inGame/model/role/BlockItems.h"

#include <algorithm>
#include <cmath>

#include "data/gameConst/HitConst.h"
#include "data/gameConst/RoleState.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "engine/display/DisplayObject.h"
#include "inGame/view/role/IRoleView.h"
#include "toolkit/sound/GameSound.h"

namespace varnholt {

namespace {

std::shared_ptr<const HeroSDS> rowOf(int heroId) {
    if (heroId != 0) return StaticData::getHero(heroId);
    static const auto empty = std::make_shared<const HeroSDS>();
    return empty;
}

}  // namespace

// The base class is initialised before the members, so view is still intact when its display
// object is read; the move into roleView comes later.
BlockItems::BlockItems(int heroId, std::shared_ptr<IRoleView> view, int row)
    : LinesGameObject(view ? view->displayObject() : nullptr, row, false),
      roleView(std::move(view)),
      _heroSds(rowOf(heroId)) {
    areaWidth = _heroSds->hitAreaWidth();
    areaHeight = _heroSds->hitAreaHeight();
    half = areaWidth / 2.0;
    // Together with bottom at 20 this makes the hit box as tall as areaHeight: a height of 80
    // gives top 60, so dy runs from -60 to 20.
    top = areaHeight - 20;
}

void BlockItems::update(double dt) {
    LinesGameObject::update(dt);
    if (roleView) roleView->update(dt);
    if (!isDead || _deadFadeTimer <= 0) return;
    _deadFadeTimer = std::max(0, static_cast<int>(_deadFadeTimer - dt));
    if (_deadFadeTimer > 0)
        updateViewAlphaByDead();
    else
        onDeadEnd();
}

void BlockItems::playerHitted(int damage, int critN) {
    if (critN == 2 && roleView) roleView->showCritTips();
    beHitted(damage, HitConst::TYPE_BOLT);
    if (roleView) roleView->addPlayerHitEffect();
    GameSound::playHittedFX();
}

bool BlockItems::checkCollision(const GameObject& arrow) const {
    const double dx = arrow.x() - _x;
    const double dy = arrow.y() - _y;
    return -half < dx && dx < half && -top < dy && dy < bottom;
}

void BlockItems::beHitted(double damage, int) { setCurHP(_curHP - damage); }

void BlockItems::setHP(double value) {
    _maxHP = value;
    _curHP = value;
}

void BlockItems::setCurHP(double value) {
    // NaN compares false with both bounds, so clamp would let it through into _curHP.
    if (std::isnan(value)) return;
    // The inner max keeps the upper bound from falling below 0, which clamp requires.
    value = std::clamp(value, 0.0, std::max(0.0, _maxHP));
    if (value == _curHP) return;
    _curHP = value;
    if (_curHP <= 0) dead();
    if (roleView) roleView->showHPBar(isDead ? 0 : _curHP, _maxHP);
}

void BlockItems::dead() {
    if (isDead) return;
    if (roleView) {
        roleView->removeAllBuffEffect();
        roleView->play();
    }
    isDead = true;
    if (roleView) {
        roleView->showAnimation(RoleState::DEAD);
        roleView->stop();
    }
    _deadFadeTimer = DEAD_FADE_TIME;
}

void BlockItems::updateViewAlphaByDead() {
    if (_view) _view->setAlpha(static_cast<double>(_deadFadeTimer) / DEAD_FADE_TIME);
}

void BlockItems::onDeadEnd() { dispose(); }

void BlockItems::dispose() {
    roleView = nullptr;
    LinesGameObject::dispose();
}

}  // namespace varnholt
