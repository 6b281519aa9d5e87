/*
 * Builds a row of digit images from a damage number, then animates it with two chained tweens: the
 * end of the hold starts the rise and fade, and the end of that takes the number off its parent.
 * The constructor only builds the row; nothing moves until start() is called. The callbacks hold
 * the number and the juggler weakly, so a pending one keeps neither alive.
 */
#include "inGame/view/role/RaidHpAnima.h"

#include <string>

#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "inGame/GameFactory.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/HBox.h"

namespace varnholt {

RaidHpAnima::RaidHpAnima(int damage, double tweenTime) : _row(std::make_shared<HBox>()), _tweenTime(tweenTime) {
    setTouchable(false);
    _row->setTouchable(false);
    HBox::Items digits;
    // The guard keeps the minus sign of a negative number out of the loop.
    if (damage > 0)
        for (char d : std::to_string(damage)) {
            auto texture = TextureManager::getTexture(TextureManager::ATLAS_INGAME, std::string("needCount_") + d);
            if (!texture) continue;
            auto image = std::make_shared<engine::Image>(std::move(texture));
            image->setTouchable(false);
            digits.push_back(std::move(image));
        }
    _row->setSpacing(-4);
    _row->addItems(digits);
    addChild(_row);
}

void RaidHpAnima::start() {
    auto clock = GameFactory::juggler;
    if (!clock) return;
    std::weak_ptr<engine::Juggler> weakClock = clock;
    auto self = std::static_pointer_cast<RaidHpAnima>(shared_from_this());
    std::weak_ptr<RaidHpAnima> weak = self;
    engine::TweenSpec hold;
    hold.properties = {{"scaleX", 1}, {"scaleY", 1}};
    hold.transition = engine::Transitions::EASE_OUT_BOUNCE;
    hold.onComplete = [weak, weakClock] {
        auto number = weak.lock();
        auto clock = weakClock.lock();
        if (!number || !clock) return;
        engine::TweenSpec rise;
        // The target is taken from y when the hold ends, so a number moved meanwhile still rises
        // from where it stands, for instance from 500 to 300.
        rise.properties = {{"alpha", 0}, {"y", number->y() - 200}};
        rise.onComplete = [weak] {
            auto done = weak.lock();
            if (done) done->removeFromParent(true);
        };
        clock->tween(number, 1, std::move(rise));
    };
    clock->tween(self, _tweenTime, std::move(hold));
}

}  // namespace varnholt
