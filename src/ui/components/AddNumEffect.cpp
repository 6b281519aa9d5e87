#include "ui/components/AddNumEffect.h"

#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/UIMananger.h"

namespace varnholt {

namespace {
using TM = TextureManager;
}

AddNumEffect::AddNumEffect(int value, double scale) {
    _box = std::make_shared<HBox>(0);
    _box->setSpacing(0);
    _box->add(TM::createImage(TM::ATLAS_MAIN_UI, "plus"));
    if (value > 0)
        for (char digit : std::to_string(value))
            _box->add(TM::createImage(TM::ATLAS_MAIN_UI, std::string("killCount_") + digit));
    _box->setScale(scale);
    _box->setTouchable(false);
    addChild(_box);
    setTouchable(false);
    start();
}

AddNumEffect::~AddNumEffect() {
    auto& clock = engine::Stage::juggler();
    if (_tween1) clock.remove(_tween1);
    if (_tween2) clock.remove(_tween2);
}

void AddNumEffect::start() {
    engine::TweenSpec rise;
    rise.properties = {{"y", _box->y() - STEP_RISE}};
    rise.onComplete = [this] {
        _tween1.reset();
        second();
    };
    _tween1 = engine::Stage::juggler().tween(_box, STEP_SECONDS, rise);
}

void AddNumEffect::second() {
    engine::TweenSpec fade;
    fade.properties = {{"y", _box->y() - STEP_RISE}, {"alpha", 0}};
    fade.onComplete = [this] {
        _tween2.reset();
        if (auto* holder = parent())
            holder->removeChild(this, true);  // the last reference may go here
        else
            dispose();
    };
    _tween2 = engine::Stage::juggler().tween(_box, STEP_SECONDS, fade);
}

bool AddNumEffect::moving() const {
    const auto& clock = engine::Stage::juggler();
    return (_tween1 && clock.contains(_tween1)) || (_tween2 && clock.contains(_tween2));
}

void AddNumEffect::show(double x, double y, engine::DisplayObjectContainer* parent) {
    setPos(x, y);
    auto self = shared_from_this();
    if (parent)
        parent->addChild(self);
    else
        UIMananger::add(self);
}

void AddNumEffect::dispose() {
    auto& clock = engine::Stage::juggler();
    if (_tween1) clock.remove(_tween1);
    if (_tween2) clock.remove(_tween2);
    _tween1.reset();
    _tween2.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
