/*
 * Takes a boulder from its rest to its roll and then out of play. update() adds up the rest time,
 * swaps the clips and sets the speed when it is over, and from then on watches for the stage edge
 * or the wall. Roles ask mayStrike() before a hit and report it with addHitted(), which is what
 * limits them to one hit each. Every ending goes through dispose(), which works once.
 */
#include "inGame/model/StoneTrap.h"

#include <algorithm>
#include <utility>

#include "data/gameConst/GameConstData.h"
#include "data/gameConst/WallTalentConst.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/display/Sprite.h"
#include "inGame/GameFactory.h"
#include "inGame/model/WallDamage.h"
#include "inGame/model/role/ARole.h"
#include "inGame/view/skillAnima/SimpleDBSkillMC.h"

namespace varnholt {

namespace {

// Does nothing for a null view or one of another class, since the cast then gives null.
void playClip(const std::shared_ptr<engine::DisplayObject>& view, bool play) {
    if (auto clip = std::dynamic_pointer_cast<SimpleDBSkillMC>(view)) play ? clip->play() : clip->stop();
}

void disposeClip(const std::shared_ptr<engine::DisplayObject>& view) {
    if (!view) return;
    view->removeFromParent();
    view->dispose();
}

}  // namespace

StoneTrap::StoneTrap(int skillId, int damage, ViewPtr rollingView, ViewPtr appearingView, int row, bool joinRegistry,
                     bool onTopLayer)
    : MovingGameObject(std::make_shared<engine::Sprite>(), joinRegistry),
      _vIndex(row),
      _damage(damage),
      _bornView(std::move(appearingView)),
      _mcView(std::move(rollingView)) {
    // The same object as _view, under its real type; the cast holds because the initializer above
    // has just made the sprite.
    _viewContainer = std::static_pointer_cast<engine::Sprite>(_view);
    _viewContainer->setTouchable(false);
    if (onTopLayer)
        GameFactory::addToLineTop(row, _view);
    else
        GameFactory::addToLineBottom(row, _view);
    // Read straight from the static data, so skillId must name an existing skill.
    _hitQuality = StaticData::getSkill(skillId)->hitEffectQuality();
    if (_bornView) _viewContainer->addChild(_bornView);
    playClip(_mcView, false);
}

void StoneTrap::update(double dt) {
    MovingGameObject::update(dt);
    if (_isDisposed) return;
    if (isStopped) {
        // The fraction is lost at each frame: 33.3 ms counts as 33, so the rest takes 243 such
        // frames. The cap keeps the sum within int.
        _time = static_cast<int>(std::min(_time + dt, 2e9));
        if (_time >= REST_TIME) {
            isStopped = false;
            if (_viewContainer) {
                // Only takes the appearing clip off the display; _bornView still holds it until
                // dispose().
                _viewContainer->removeChildren();
                if (_mcView) {
                    _viewContainer->addChild(_mcView);
                    if (isFromBoss) _mcView->setScaleX(-1);
                }
            }
            playClip(_mcView, true);
            // Set after the base update of this frame, so the roll shows from the next one.
            velocityX = isFromBoss ? -SPEED : SPEED;
        }
    }
    if (_x >= GameConstData::STAGE_WIDTH + 100) {
        dispose();
        return;
    }
    // Stops here for a boulder right of the wall line; what follows is the arrival at the wall.
    if (_x > GameConstData::WALL_POS_X) return;
    // An invincible wall takes no damage, yet the boulder is used up all the same.
    if (!WallDamage::isInvi())
        WallDamage::strike(WallDamage::of(_damage, 20, WallTalentConst::ID_WALL_RANGE_DAMAGE_DEC));
    dispose();
}

bool StoneTrap::mayStrike(const ARole& role) const {
    if (_isDisposed) return false;
    // Compared by address. A role that no longer exists locks to null and so matches nobody.
    return std::none_of(hittedMonsters.begin(), hittedMonsters.end(),
                        [&](const std::weak_ptr<ARole>& struck) { return struck.lock().get() == &role; });
}

void StoneTrap::addHitted(const std::shared_ptr<ARole>& role) {
    if (!_isDisposed) hittedMonsters.push_back(role);
}

void StoneTrap::dispose() {
    if (_isDisposed) return;
    // Raised first, so that a call coming back in during the clean-up returns at once.
    _isDisposed = true;
    disposeClip(std::exchange(_bornView, nullptr));
    disposeClip(std::exchange(_mcView, nullptr));
    _viewContainer = nullptr;
    hittedMonsters.clear();
    MovingGameObject::dispose();
}

}  // namespace varnholt
