/*
 * Builds the scene from atlas images and animates it by counting frames. playDrink shows the
 * extras and takes up the frame listener, stepFrame then moves, turns or reveals parts according
 * to _playFrame, and stopDrink restores the rest pose and lets the listener go. The jar's steps
 * are relative to where it stands, so each run has to begin from that pose.
 */
#include "panelModules/gameEvent/dailyDrink/DailyDrinkAvatar.h"

#include <numbers>

#include "engine/core/Runtime.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"

namespace varnholt {

namespace {

using TM = TextureManager;

constexpr double kRadians = std::numbers::pi / 180;

// Gives null when the atlas lacks the image, which is why the kept parts are tested before use.
std::shared_ptr<engine::Image> part(engine::Sprite& parent, const std::string& name, double x, double y,
                                    bool shown = true) {
    auto image = TM::createImage(TM::ATLAS_MAIN_UI, name);
    if (!image) return nullptr;
    image->setPos(x, y);
    image->setVisible(shown);
    parent.addChild(image);
    return image;
}

}  // namespace

DailyDrinkAvatar::DailyDrinkAvatar() {
    setTouchable(false);
    // The mat along the bottom, the figure sitting on it, the jar at its left
    // hand and the cup in front, the stream running from the jar's mouth.
    part(*this, "席子", 0, 230);
    part(*this, "张飞", 95, 10);
    _drumstick = part(*this, "鸡腿", 240, 120, false);
    _grin = part(*this, "牙齿", 175, 72, false);
    _jarBox = std::make_shared<engine::Sprite>();
    if (auto jar = TM::createImage(TM::ATLAS_MAIN_UI, "酒")) {
        // Centres the image on the box's origin, so that the jar turns about its middle and not
        // its corner.
        jar->setPos(-jar->width() / 2, -jar->height() / 2);
        _jarBox->addChild(jar);
    }
    _jarY = 200;
    _jarBox->setPos(50, _jarY);
    addChild(_jarBox);
    // The tipped jar's mouth stands over the cup.
    _stream = part(*this, "酒水条", 84, 166, false);
    part(*this, "杯子", 66, 230);
    _wine = part(*this, "酒水", 73, 233, false);
}

DailyDrinkAvatar::~DailyDrinkAvatar() { listen(false); }

void DailyDrinkAvatar::listen(bool on) {
    // Does nothing when already in the wanted state, so a second listener is never added over a
    // held one.
    if (on == _frameL.valid() || !engine::Runtime::exists()) return;
    if (on)
        _frameL = engine::Runtime::instance().addEventListener(engine::Event::ENTER_FRAME,
                                                               [this](engine::Event&) { stepFrame(); });
    else {
        engine::Runtime::instance().removeEventListener(_frameL);
        _frameL = {};
    }
}

void DailyDrinkAvatar::playDrink() {
    // Puts a half-tipped jar back at rest; otherwise the new run would add its moves to the old
    // ones.
    if (_isPlay) stopDrink();
    _isPlay = true;
    _playFrame = 0;
    if (_drumstick) _drumstick->setVisible(true);
    if (_grin) _grin->setVisible(true);
    listen(true);
}

void DailyDrinkAvatar::stopDrink() {
    _isPlay = false;
    listen(false);
    for (const auto& shown : {_drumstick, _grin, _wine, _stream})
        if (shown) shown->setVisible(false);
    _jarBox->setY(_jarY);
    _jarBox->setRotation(0);
    _playFrame = 0;
}

void DailyDrinkAvatar::stepFrame() {
    if (!_isPlay) return;
    const int f = _playFrame;
    // Both ends count: within(0, 4) covers five frames, in which the jar rises 5 * 5 = 25 px, from
    // y 200 to 175. The five turning frames likewise add up to 55 degrees, and the later ranges
    // undo both.
    const auto within = [f](int from, int to) { return f >= from * FRAME_DX && f < (to + 1) * FRAME_DX; };
    // Frame 25 changes nothing and holds the last picture; the call after it, at 26, ends the
    // scene.
    if (f > 25 * FRAME_DX) {
        stopDrink();
        return;
    }
    if (within(0, 4)) _jarBox->setY(_jarBox->y() - MOVE / FRAME_DX);
    if (within(5, 9)) _jarBox->setRotation(_jarBox->rotation() + TURN / FRAME_DX * kRadians);
    if (within(10, 14) && _stream) _stream->setVisible(true);
    // One frame after the stream appears the cup fills, and it stays full until stopDrink.
    if (f == 11 * FRAME_DX && _wine) _wine->setVisible(true);
    if (within(15, 19)) {
        if (_stream) _stream->setVisible(false);
        _jarBox->setRotation(_jarBox->rotation() - TURN / FRAME_DX * kRadians);
    }
    if (within(20, 24)) _jarBox->setY(_jarBox->y() + MOVE / FRAME_DX);
    ++_playFrame;
}

void DailyDrinkAvatar::dispose() {
    listen(false);
    _isPlay = false;
    engine::Sprite::dispose();
}

}  // namespace varnholt
