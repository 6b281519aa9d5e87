/*
 * Shows a hero's portrait, name plate and a text, and reports a tap as TRIGGERED. create() builds
 * the box and starts its delays: after ARM_SECONDS arm() begins to listen for touches on the
 * stage, and in auto battle a second delay raises TRIGGERED without a tap. Nothing here closes the
 * box on TRIGGERED; that takes a call to hide(). stopAll() undoes the delays and the touch
 * listener, and runs from both dispose() and the destructor.
 */
#include "inGame/ui/AvatarDialog.h"

#include "data/gameConst/GameConstData.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "engine/animation/Juggler.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/TouchPhase.h"
#include "inGame/GameScene.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/UIMananger.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

namespace {

constexpr int FRAME_WIDTH = 600;
constexpr int FRAME_HEIGHT = 125;
constexpr int TEXT_WIDTH = 540;
constexpr int TEXT_HEIGHT = 80;
constexpr double PLATE_BAND = 232;
constexpr double PLATE_SCALE = 0.4;
constexpr double HINT_ABOVE_BOTTOM = 10;

// Mirrors an object about its left edge: it then covers x − width … x.
void mirror(engine::DisplayObject& object) { object.setScaleX(-std::abs(object.scaleX())); }

}  // namespace

// The delays cannot start in the constructor: startDelays() calls shared_from_this(), which needs
// a shared_ptr that already owns the box.
std::shared_ptr<AvatarDialog> AvatarDialog::create(int heroId, const std::string& text, int side) {
    auto box = std::make_shared<AvatarDialog>(heroId, text, side);
    box->startDelays();
    return box;
}

AvatarDialog::AvatarDialog(int heroId, const std::string& text, int side) : _heroId(heroId), _side(side == -1 ? -1 : 1) {
    _frame = Scale9ImageFactory::getTutorialFrame(FRAME_WIDTH, FRAME_HEIGHT);
    _text = std::make_shared<GameLab>(TEXT_WIDTH, TEXT_HEIGHT, text, TextureManager::DEFAULT_FONT, 26,
                                      TextureManager::COLOR_BROWN, false, 8);
    _text->setHAlign(engine::HAlign::LEFT);
    _text->setVAlign(engine::VAlign::TOP);
    _portrait = TextureManager::getCharcaterAvatar(heroId);
    _plate = TextureManager::createImage(TextureManager::ATLAS_INGAME, "BOSS技能底图");
    _plate->setScale(PLATE_SCALE);
    const auto hero = StaticData::getHero(heroId);
    // Created 1 wide because the auto-size below fits the label to the name, whose width then
    // serves to centre it on the plate. A missing row or name gives an empty label.
    _name = std::make_shared<GameLab>(1, 40, hero && hero->name() ? *hero->name() : "", TextureManager::DEFAULT_FONT,
                                      30, 0xFFFFFF, true, 0, 0x401407);
    _name->setAutoSize(engine::TextFieldAutoSize::BothDirections);

    const double portraitW = _portrait->width(), portraitH = _portrait->height();
    const double frameW = FRAME_WIDTH, frameH = FRAME_HEIGHT;
    // Frame and plate stand on the portrait's lower edge: under a portrait 300 high, the frame of
    // 125 starts at y 175.
    const double bottom = portraitH;
    if (_side == 1) {
        _portrait->setPos(-35, 0);
        _plate->setPos(_portrait->x() + (PLATE_BAND - _plate->width()) / 2, bottom - _plate->height());
        _frame->setPos(120, bottom - frameH);
        // Comes to x = 120 + 20 + (600 − 20 − 540) / 2 = 160.
        _text->setPos(_frame->x() + 20 + (frameW - 20 - TEXT_WIDTH) / 2, _frame->y() + 20);
    } else {
        // A mirrored object extends to the left of its x, so this is the right edge: a portrait
        // 200 wide gets x 440 and covers 240 to 440.
        _portrait->setPos(portraitW + frameW - 400 + 40, 0);
        mirror(*_portrait);
        _plate->setPos(_portrait->x() + (PLATE_BAND - _plate->width()) / 2 - 220, bottom - _plate->height());
        // The mirrored frame covers 0 to 600, and the text below starts at 600 + 20 − 600 = 20.
        _frame->setPos(frameW, bottom - frameH);
        mirror(*_frame);
        _text->setPos(_frame->x() + (frameW - 20 - TEXT_WIDTH) / 2 - frameW, _frame->y() + 20);
    }
    _name->setPos(_plate->x() + (_plate->width() - _name->width()) / 2,
                  _plate->y() + (_plate->height() - _name->height()) / 2);

    // Children added later are drawn on top: the portrait covers the frame, the plate the
    // portrait, and the name lies on the plate.
    addChild(_frame);
    addChild(_text);
    addChild(_portrait);
    addChild(_plate);
    addChild(_name);
    auto hint = TextureManager::getClickContinueView();
    // Measured before the hint is added, so the hint does not shift the bottom edge it is placed
    // against.
    const auto box = getBounds(this);
    // Centred under the text, its bottom just above the box's.
    hint->setPos(_text->x() + (TEXT_WIDTH - hint->width()) / 2,
                 box.y + box.height - HINT_ABOVE_BOTTOM - hint->height());
    addChild(hint);
    _hint = hint;
}

AvatarDialog::~AvatarDialog() { stopAll(); }

void AvatarDialog::startDelays() {
    auto self = std::static_pointer_cast<AvatarDialog>(shared_from_this());
    // The delayed calls lock this weak pointer and do nothing once the box is gone. The target
    // passed with them is what stopAll() removes them by.
    std::weak_ptr<AvatarDialog> weak = self;
    auto& clock = engine::Stage::juggler();
    _armCall = clock.delayCall(self, [weak] {
        if (const auto box = weak.lock()) box->arm();
    }, ARM_SECONDS);
    // Read once, here: switching auto battle while the box is open neither adds nor cancels this
    // delay.
    if (GameScene::isAutoBattle())
        _autoCall = clock.delayCall(self, [weak] {
            if (const auto box = weak.lock()) box->dispatchEventWith(engine::DisplayEvent::TRIGGERED);
        }, AUTO_SECONDS);
}

void AvatarDialog::arm() {
    _armCall.reset();
    engine::Stage* stage = this->stage();
    // The delay runs from create(), whether or not the box has been shown, so the stage may have
    // to come from the UI container.
    if (!stage && UIMananger::getContainer()) stage = UIMananger::getContainer()->stage();
    if (!stage) return;
    std::weak_ptr<AvatarDialog> weak = std::static_pointer_cast<AvatarDialog>(shared_from_this());
    // Remembered so that stopAll() can take the listener off this same stage even after the box
    // has left it.
    _touchStage = stage->shared_from_this();
    _stageTouch = stage->addEventListener(engine::DisplayEvent::TOUCH, weak, [weak, stage](engine::Event& e) {
        const auto box = weak.lock();
        if (!box) return;
        if (static_cast<engine::TouchEvent&>(e).getTouch(stage, engine::TouchPhase::ENDED))
            box->dispatchEventWith(engine::DisplayEvent::TRIGGERED);
    });
}

void AvatarDialog::show() {
    // Measured before the portrait is moved below, so PORTRAIT_SINK does not affect the placing. A
    // box 300 high gets y 340.
    const auto box = getBounds(this);
    const double w = box.width, h = box.height;
    setX((GameConstData::STAGE_WIDTH - w) / 2 + (_side == 1 ? -58 : 80));
    setY(640 - h);
    _portrait->setY(PORTRAIT_SINK);
    UIMananger::add(shared_from_this());
}

void AvatarDialog::hide() {
    // Removal from UIMananger may release the last other reference, and dispose() still needs a
    // living object.
    const auto keep = shared_from_this();
    UIMananger::remove(this);
    dispose();
}

// May run twice, from dispose() and then the destructor; the handles are cleared, so the second
// pass finds no listener to remove. It passes this because shared_from_this() would throw during
// destruction.
void AvatarDialog::stopAll() {
    if (const auto stage = _touchStage.lock(); stage && _stageTouch.valid()) stage->removeEventListener(_stageTouch);
    _touchStage.reset();
    _stageTouch = {};
    engine::Stage::juggler().removeByTarget(this);
    _armCall.reset();
    _autoCall.reset();
}

void AvatarDialog::dispose() {
    stopAll();
    engine::Sprite::dispose();
}

}  // namespace varnholt
