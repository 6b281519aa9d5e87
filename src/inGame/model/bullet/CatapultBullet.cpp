/*
 * Throws a spinning stone whose velocity grows each frame until it passes the wall line, where it
 * shows a hit clip, strikes the wall and disposes itself. Monsters and obstacles are not tested.
 */
#include "inGame/model/bullet/CatapultBullet.h"

#include <cmath>
#include <numbers>

#include "data/gameConst/GameConstData.h"
#include "data/gameConst/WallTalentConst.h"
#include "engine/animation/Juggler.h"
#include "engine/core/Event.h"
#include "engine/display/MovieClip.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/model/Wall.h"
#include "inGame/model/WallDamage.h"
#include "inGame/view/IBattleViewFactory.h"

namespace varnholt {

namespace {

GameObject::ViewPtr stoneView() {
    return GameFactory::viewFactory ? GameFactory::viewFactory->makeEffectView({"stone"}) : nullptr;
}

// One turn per 0.2 s.
constexpr double SPIN_PER_MS = 2 * std::numbers::pi / 200;

}  // namespace

CatapultBullet::CatapultBullet(int, int damage, int row, bool joinRegistry)
    : MovingGameObject(stoneView(), joinRegistry), _damage(damage) {
    GameFactory::addToLine(row, _view);
}

void CatapultBullet::update(double dt) {
    MovingGameObject::update(dt);
    // The angle wraps at a full turn, so it stays small; a 16.6 ms frame adds about 30 degrees.
    if (_view) _view->setRotation(std::fmod(_view->rotation() + SPIN_PER_MS * dt, 2 * std::numbers::pi));
    if (_x < GameConstData::WALL_POS_X) {
        onWallHitted();
        return;
    }
    // Velocity changes after the move, so it first shows in the next frame. Scaling by dt keeps
    // the pull even: a 33.2 ms frame adds 4 and 18.
    velocityX += 2 * dt / 16.6;
    velocityY += 9 * dt / 16.6;
}

void CatapultBullet::onWallHitted() {
    const auto& scene = GameFactory::gameScene;
    if (scene && scene->wall() && GameFactory::viewFactory) {
        if (auto clip = GameFactory::viewFactory->makeEffectView({"3001_hitEffect_"})) {
            const auto& wall = scene->wall();
            // The clip becomes a child of the wall, so the field position is turned into an offset
            // from the wall's own.
            clip->setX(_x - wall->x());
            clip->setY(_y - wall->y());
            wall->addChild(clip);
            if (auto frames = std::dynamic_pointer_cast<engine::MovieClip>(clip); frames && GameFactory::juggler) {
                frames->setFps(24);
                frames->setLoop(false);
                // The clip holds this listener; capturing the clip strongly would make it keep
                // itself alive.
                std::weak_ptr<engine::MovieClip> weak = frames;
                (void)frames->addEventListener(engine::Event::COMPLETE, [weak](engine::Event&) {
                    if (auto done = weak.lock()) done->removeFromParent(true);
                });
                GameFactory::juggler->add(frames);
            }
        }
    }
    // The clip above plays even on an invulnerable wall; just the HP loss and the shake are
    // skipped.
    if (!WallDamage::isInvi())
        WallDamage::strike(WallDamage::of(_damage, 10, WallTalentConst::ID_WALL_RANGE_DAMAGE_DEC));
    dispose();
}

}  // namespace varnholt
