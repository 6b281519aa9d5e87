#include "inGame/view/skillAnima/SimpleDBSkillMC.h"

#include "engine/core/Runtime.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonEvent.h"
#include "inGame/GameFactory.h"
#include "toolkit/asset/SkeletonLoader.h"

namespace varnholt {

SimpleDBSkillMC::SimpleDBSkillMC(const std::string& name, bool removeAtEnd, bool stopAtEnd, int plays)
    : _name(name), _removeAtEnd(removeAtEnd) {
    setTouchable(false);
    _armature = SkeletonLoader::factory.buildArmature(name);
    const bool once = removeAtEnd || stopAtEnd;
    if (!_armature) {
        if (!removeAtEnd) return;
        std::weak_ptr<int> alive = _alive;
        engine::Runtime::instance().callLater([this, alive] {
            if (alive.lock()) ended();
        });
        return;
    }
    addChild(_armature->display());
    if (GameFactory::skeletonClock) GameFactory::skeletonClock->add(_armature);
    _armature->animation().gotoAndPlay(name, -1, -1, plays >= 0 ? plays : once ? 1 : 0);
    if (!once) return;
    std::weak_ptr<int> alive = _alive;
    _armature->addEventListener(engine::SkeletonEvent::COMPLETE, [this, alive](engine::Event&) {
        if (alive.lock()) ended();
    });
}

SimpleDBSkillMC::~SimpleDBSkillMC() {
    if (_armature) _armature->dispose();
}

void SimpleDBSkillMC::ended() {
    if (_removeAtEnd) removeFromParent(true);
}

void SimpleDBSkillMC::play() {
    if (_armature) _armature->animation().play();
}

void SimpleDBSkillMC::stop() {
    if (_armature) _armature->animation().stop();
}

void SimpleDBSkillMC::dispose() {
    _alive.reset();
    if (auto armature = std::exchange(_armature, nullptr)) armature->dispose();
    engine::Sprite::dispose();
}

}  // namespace varnholt
