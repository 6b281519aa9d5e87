/*
 * Assembles the banner inside a content sprite that can be mirrored, then drives it with three
 * entries on GameFactory::juggler. show() starts the portrait's slide and the timed callback side
 * by side; the end of the slide reveals the name and starts its bounce. hide(), dispose() and the
 * destructor share cancelPending(), so no entry stays behind to act on a banner that has been
 * taken down.
 */
#include "inGame/ui/AvatarSkillShow.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Transitions.h"
#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "inGame/GameFactory.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/UIMananger.h"

namespace varnholt {

// Any dir other than −1 counts as 1, so _dir can be used directly as a scale factor.
AvatarSkillShow::AvatarSkillShow(int heroId, int skillId, EndFunc endFunc, int dir)
    : _heroId(heroId), _skillId(skillId), _dir(dir == -1 ? -1 : 1), _endFunc(std::move(endFunc)) {
    setTouchable(false);
    const double cx = GameConstData::STAGE_WIDTH / 2.0, cy = GameConstData::STAGE_HEIGHT / 2.0;
    _content = std::make_shared<engine::Sprite>();
    // Pivot and position are the same point, so the content does not shift at scale 1 and mirrors
    // about the stage centre at −1: a point at x = 140 then appears at STAGE_WIDTH − 140.
    _content->setPivotX(cx);
    _content->setPivotY(cy);
    _content->setPos(cx, cy);
    _content->setScaleX(_dir);
    addChild(_content);

    _bg = TextureManager::createImage(TextureManager::ATLAS_INGAME, "BOSS技能底图");
    _bg->setPos(140, 170);
    _content->addChild(_bg);
    _portrait = TextureManager::getCharcaterAvatar(heroId);
    _content->addChild(_portrait);
    _label = std::make_shared<GameLab>(1, 60, StaticData::getSkill(skillId)->name().value_or(""), TextureManager::DEFAULT_FONT, 50,
                                       0xFFFFFF, true, 0, 0x401407);
    _label->setHAlign(engine::HAlign::LEFT);
    _label->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    // The pivot is taken after auto-sizing, when the width fits the text. With it in the middle,
    // mirroring and the bounce leave the name's centre at (285, 220).
    _label->setPivotX(_label->width() / 2);
    _label->setPivotY(_label->height() / 2);
    _label->setPos(285, 220);
    // Undoes the content's mirroring for the text: −1 × −1 = 1.
    _label->setScaleX(_dir);
    _content->addChild(_label);
}

AvatarSkillShow::~AvatarSkillShow() { cancelPending(); }

void AvatarSkillShow::show() {
    setPos(10, 360);
    UIMananger::add(shared_from_this());
    _portrait->setPos(-200, 0);
    _label->setVisible(false);
    _bg->setVisible(false);
    const auto& juggler = GameFactory::juggler;
    // Without a battle clock the banner stays as set up here, with name and background hidden, and
    // the callback is not scheduled.
    if (!juggler) return;
    std::weak_ptr<AvatarSkillShow> weak = std::static_pointer_cast<AvatarSkillShow>(shared_from_this());
    engine::TweenSpec slide;
    slide.properties = {{"x", 0}, {"y", 0}};
    slide.transition = engine::Transitions::EASE_OUT;
    slide.onComplete = [weak] {
        if (const auto banner = weak.lock()) banner->onPortraitArrived();
    };
    _slide = juggler->tween(_portrait, SLIDE_SECONDS, slide);
    // Timed from show(), not from the end of the slide. The slide takes 500 ms and the bounce 300
    // ms, so the call at 800 ms falls where the bounce ends.
    _call = juggler->delayCall(shared_from_this(), [weak] {
        if (const auto banner = weak.lock()) banner->callEndFunc();
    }, TWEEN_TIME / 1000.0);
}

void AvatarSkillShow::onPortraitArrived() {
    _slide.reset();
    const auto& juggler = GameFactory::juggler;
    // The label is null once dispose() has run.
    if (!juggler || !_label) return;
    _bg->setVisible(true);
    _label->setVisible(true);
    // Start and end scale share the sign of _dir (−2 to −1 when mirrored), so the name shrinks to
    // its size without flipping.
    _label->setScaleX(2 * _dir);
    _label->setScaleY(2);
    engine::TweenSpec bounce;
    bounce.properties = {{"scaleX", _dir}, {"scaleY", 1}};
    bounce.transition = engine::Transitions::EASE_OUT_BOUNCE;
    _bounce = juggler->tween(_label, BOUNCE_SECONDS, bounce);
}

void AvatarSkillShow::callEndFunc() {
    if (!_endFunc) return;
    // Emptied before the call, so a callback that gets back here finds nothing to run. The local
    // copy also outlives the banner if the callback releases it.
    auto fn = std::move(_endFunc);
    _endFunc = nullptr;
    fn(_skillId);
}

void AvatarSkillShow::cancelPending() {
    if (const auto& juggler = GameFactory::juggler) {
        if (_call) juggler->remove(_call);
        if (_slide) juggler->remove(_slide);
        if (_bounce) juggler->remove(_bounce);
    }
    _call.reset();
    _slide.reset();
    _bounce.reset();
}

void AvatarSkillShow::hide() {
    // The UI manager may hold the last reference; this one keeps the members alive for
    // cancelPending(). The callback itself is kept, unlike in dispose().
    const auto keep = shared_from_this();
    UIMananger::remove(this);
    cancelPending();
}

void AvatarSkillShow::dispose() {
    _endFunc = nullptr;
    cancelPending();
    _content.reset();
    _bg.reset();
    _portrait.reset();
    _label.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
