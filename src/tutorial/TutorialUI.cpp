/*
 * Builds the tutorial overlay, lays it out and runs its timing. A show reuses or makes the single
 * instance, refills it and puts it on the top layer; the shared juggler then drives the blink, the
 * arrow, the finger and the delayed start of listening for touches. The arrow and finger moves
 * restart from their own completion callbacks, so they go on until they are taken off the clock. A
 * hide leaves the layer and the clock first and runs the completion last, because that completion
 * may show the next content on this same object.
 */
#include "tutorial/TutorialUI.h"

#include <cmath>
#include <utility>

#include "data/gameConst/GameConstData.h"
#include "engine/animation/DelayedCall.h"
#include "engine/animation/IAnimatable.h"
#include "engine/animation/Juggler.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/TouchPhase.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/UIMananger.h"
#include "tutorial/TutorialLogic.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

namespace {

// The guide is laid out upwards from this height: the text frame's top is 640 - 10 - 150 = 480.
constexpr double kDesignHeight = 640;
constexpr double kBlinkFps = 4;

// Returns the slot by reference, so that show() and reset() can replace or clear the instance
// itself.
std::shared_ptr<TutorialUI>& theUI() {
    static std::shared_ptr<TutorialUI> ui;
    return ui;
}

}  // namespace

// The highlight frame's two looks, "框1" and "框2", taking turns four times a
// second while it is on the clock.
class TutorialUI::Blink : public engine::IAnimatable {
public:
    Blink(std::shared_ptr<engine::DisplayObject> a, std::shared_ptr<engine::DisplayObject> b)
        : _a(std::move(a)), _b(std::move(b)) {
        // Sets the first look visible and the second hidden before the first tick; either look may
        // be null.
        show();
    }
    void advanceTime(double seconds) override {
        _time += seconds;
        // The frame comes from the total time, so uneven ticks do not add up to a drift: at 0.3 s
        // floor(1.2) % 2 = 1 shows the second look, at 0.5 s floor(2.0) % 2 = 0 shows the first
        // again.
        const int frame = static_cast<int>(std::floor(_time * kBlinkFps)) % 2;
        if (frame != _frame) {
            _frame = frame;
            show();
        }
    }

private:
    void show() {
        if (auto a = _a.lock()) a->setVisible(_frame == 0);
        if (auto b = _b.lock()) b->setVisible(_frame == 1);
    }
    std::weak_ptr<engine::DisplayObject> _a, _b;
    double _time = 0;
    int _frame = 0;
};

TutorialUI::TutorialUI() = default;

// The listener sits on the stage, not on this object, so it has to be taken off there.
TutorialUI::~TutorialUI() { stopListening(); }

std::shared_ptr<TutorialUI> TutorialUI::instance() { return theUI(); }

void TutorialUI::reset() {
    if (auto ui = theUI()) {
        // Cleared first, because hideOverlay() would otherwise run the pending completion; a reset
        // drops it.
        ui->_onComplete = nullptr;
        ui->hideOverlay();
        ui->removeFromParent();
        ui->dispose();
    }
    theUI().reset();
}

double TutorialUI::shiftedX(double x, int offsetXType) {
    const int detalX = GameConstData::getDetalX();
    switch (offsetXType) {
    case OFFSET_X_TYPE_MID: return x + detalX;
    case OFFSET_X_TYPE_RIGHT: return x + 2 * detalX;
    // One and a half times the shift, cut to a whole number: a detalX of 25 gives 12.5 * 3 = 37.5,
    // so x moves by 37, against 25 for MID and 50 for RIGHT.
    case OFFSET_X_TYPE_LEVEL_SELECTED: return x + static_cast<int>(detalX / 2.0 * 3);
    default: return x;
    }
}

void TutorialUI::show(const std::string& tip, const std::optional<Rect>& rect, bool showPointer, double maskAlpha,
                      std::function<void()> onComplete, bool autoNext, int mcType, int offsetXType) {
    auto& ui = theUI();
    // The overlay dies with the layers it lies on; the next show makes a new one.
    if (ui && ui->_disposed) ui.reset();
    if (!ui) {
        ui = std::make_shared<TutorialUI>();
        ui->build();
    }
    // A reference of its own keeps the object alive through showContent() even if the slot is
    // cleared meanwhile.
    auto keep = ui;
    keep->showContent(tip, rect, showPointer, maskAlpha, std::move(onComplete), autoNext, mcType, offsetXType);
}

void TutorialUI::hide() {
    if (auto ui = theUI(); ui && !ui->_disposed) ui->hideOverlay();
}

bool TutorialUI::isShown() const { return parent() != nullptr; }

// Runs once for each instance. The order of the addChild calls is the drawing order; the highlight
// and the press hint are added later by showContent() and so lie above these parts.
void TutorialUI::build() {
    _maskContainer = std::make_shared<engine::Sprite>();
    addChild(_maskContainer);

    _tipsContainer = std::make_shared<engine::Sprite>();
    _tipsContainer->setX(GameConstData::getDetalX());
    // Must agree with the initial false of _tipsContainerVisible, since setTipsVisible() does
    // nothing when the two states are equal.
    _tipsContainer->setVisible(false);
    addChild(_tipsContainer);
    _portrait = TextureManager::createImage(TextureManager::ATLAS_MAIN_UI, "貂蝉");
    _portrait->setY(kDesignHeight + 20 - _portrait->height());
    _tipsContainer->addChild(_portrait);

    _frameContainer = std::make_shared<engine::Sprite>();
    _frameContainer->setPos(_portrait->width() - 30, kDesignHeight - 10 - FRAME_HEIGHT);
    _tipsContainer->addChild(_frameContainer);
    if (auto frame = Scale9ImageFactory::getTutorialFrame(FRAME_WIDTH, FRAME_HEIGHT)) {
        frame->setX(-20);
        _frameContainer->addChild(frame);
    }
    // Takes the touches on the frame, so that nothing below it reacts.
    auto tapArea = std::make_shared<AlphaGameBtn>(FRAME_WIDTH, FRAME_HEIGHT);
    tapArea->setX(-20);
    _frameContainer->addChild(tapArea);
    auto name = std::make_shared<GameLab>(100, 30, GUIDE_NAME, TextureManager::DEFAULT_FONT, 22,
                                          TextureManager::COLOR_RED);
    name->setAutoSize(engine::TextFieldAutoSize::Horizontal);
    name->setPos(20, 20);
    _frameContainer->addChild(name);
    _textLab = std::make_shared<GameLab>(580, 30, "", TextureManager::DEFAULT_FONT, 22, TextureManager::COLOR_BROWN,
                                         false, 4);
    _textLab->setHAlign(engine::HAlign::LEFT);
    _textLab->setVAlign(engine::VAlign::TOP);
    _textLab->setAutoSize(engine::TextFieldAutoSize::Vertical);
    _textLab->setPos(20, 54);
    _frameContainer->addChild(_textLab);
    auto hint = TextureManager::getClickContinueView();
    hint->setTouchable(false);
    // Centred in the frame, then moved left by 30, of which 20 match the frame picture's own
    // shift. A hint 200 wide and 30 high lands at x 222.5 - 30 = 192.5 and y 150 - 10 - 30 = 110.
    hint->setPos((FRAME_WIDTH - hint->width()) / 2 - 10 - 20, FRAME_HEIGHT - 10 - hint->height());
    _frameContainer->addChild(hint);

    _finger = TextureManager::createMovieClip(TextureManager::ATLAS_MAIN_UI, "手指", 4, false, false);
    // An empty clip stands in when none can be made, so showContent() can use _finger without a
    // null check.
    if (!_finger) _finger = std::make_shared<engine::MovieClip>(std::vector<std::shared_ptr<engine::Texture>>{});
    _finger->setVisible(false);
    addChild(_finger);

    _arrow = TextureManager::createImage(TextureManager::ATLAS_MAIN_UI, "引导框箭头");
    _arrow->setVisible(false);
    addChild(_arrow);
}

// Each show may follow another without a hide between them, so every branch sets the visibility of
// the arrow, the highlight and the finger anew instead of relying on what the last show left.
void TutorialUI::showContent(const std::string& tip, std::optional<Rect> rect, bool showPointer, double maskAlpha,
                             std::function<void()> onComplete, bool autoNext, int mcType, int offsetXType) {
    // 1. The guide's text.
    if (tip.empty()) {
        setTipsVisible(false);
    } else {
        _textLab->setText(tip);
        setTipsVisible(true);
    }
    _autoNext = autoNext;
    _mcType = mcType;

    // 2. The hole and the pointer.
    if (_pressHint) {
        _pressHint->removeFromParent(true);
        _pressHint.reset();
    }
    double margin = HOLE_MARGIN;
    // Without a rectangle the hole has neither size nor margin, so the quads meet and cover the
    // stage. The caller's showPointer is overridden here: there is nothing for an arrow to point
    // at, while the finger follows a fixed path and is shown.
    if (!rect) {
        rect = Rect{};
        margin = 0;
        showPointer = mcType != MC_ARROW;
    }
    Rect r = *rect;
    r.x = shiftedX(r.x, offsetXType);
    layoutMask(r, margin);

    if (!_highlight) {
        _highlight = std::make_shared<engine::Sprite>();
        _highlight->setTouchable(false);
    }
    _highlight->removeChildren(0, -1, true);
    // Both looks reach 20 beyond the rectangle on each side, which the position below matches: a
    // 100 x 60 rectangle at (300, 200) gets a 140 x 100 frame at (280, 180).
    auto look1 = Scale9ImageFactory::getTutorialTouchRect(static_cast<int>(r.width + 40), static_cast<int>(r.height + 40));
    auto look2 =
        Scale9ImageFactory::getTutorialTouchRect2(static_cast<int>(r.width + 40), static_cast<int>(r.height + 40));
    if (look1) _highlight->addChild(look1);
    if (look2) _highlight->addChild(look2);
    // The old blink leaves the clock before its pointer is overwritten; afterwards there would be
    // no handle left to remove it by.
    if (_blink) engine::Stage::juggler().remove(_blink.get());
    _blink = std::make_shared<Blink>(look1, look2);
    _highlight->setPos(r.x - 20, r.y - 20);
    addChild(_highlight);  // on top, also when it is there already

    // The old moves restart themselves, so without this a second loop would pull at the same arrow
    // or finger.
    stopPointerMoves();
    const int detalX = GameConstData::getDetalX();
    if (mcType == MC_DRAG) {
        _arrow->setVisible(false);
        _highlight->setVisible(false);
        _finger->setVisible(showPointer);
        // The path is fixed and does not use the rectangle: with detalX 0 the finger goes from
        // (210, 140) to (310, 340).
        startFinger(210 + 2 * detalX, 140, 100, 200, DRAG_SECONDS);
    } else if (mcType == MC_PRESS) {
        _arrow->setVisible(false);
        _highlight->setVisible(false);
        _finger->setVisible(showPointer);
        startFinger(800 + 2 * detalX, 150, 0, 340, PRESS_SECONDS);
        _pressHint = TextureManager::createCommonLab(300, 40, 24, PRESS_HINT);
        _pressHint->setAutoSize(engine::TextFieldAutoSize::BothDirections);
        _pressHint->setPos(620 + 2 * detalX, 110);
        addChild(_pressHint);
    } else {
        _finger->setVisible(false);
        placeArrow(r, showPointer);
        startBob();
    }

    // 3. The mask's darkness.
    if (maskAlpha == -1) {
        // An alpha of exactly -1 means no mask: the container is hidden, not made transparent. The
        // other branch has to show it again after such a show.
        _maskContainer->setVisible(false);
    } else {
        _maskContainer->setVisible(true);
        _maskContainer->setAlpha(maskAlpha);
    }

    // 4. On top of everything, the clips on the clock, the touches heard soon.
    UIMananger::addAtTop(shared_from_this());
    auto& clock = engine::Stage::juggler();
    // A hide takes both clips off the clock, so each show puts them back.
    clock.add(_finger);
    clock.add(_blink);
    // Only a show with a text begins listening, and not while a listener or a pending start
    // exists, so a touch is never handled twice. A touch that ends before the delay is over, such
    // as the tap that led here, does not close the overlay.
    if (!tip.empty() && !_listening && !_listenStart) {
        std::weak_ptr<DisplayObject> self = weak_from_this();
        _listenStart = clock.delayCall(
            [this, self] {
                if (self.expired()) return;
                _listenStart.reset();
                startListening();
            },
            LISTEN_DELAY_SECONDS);
    }

    // 5. This show's completion; a pending one is dropped.
    _onComplete = std::move(onComplete);
}

void TutorialUI::setTipsVisible(bool visible) {
    // Going from one text to the next changes nothing here, so the guide slides in only when it
    // was hidden before.
    if (visible == _tipsContainerVisible) return;
    _tipsContainerVisible = visible;
    _tipsContainer->setVisible(visible);
    if (!visible) return;
    auto& clock = engine::Stage::juggler();
    // The completion of an unfinished slide would otherwise reveal the text frame too early.
    clock.removeTweens(_portrait.get());
    _portrait->setX(-_portrait->width());
    _frameContainer->setVisible(false);
    std::weak_ptr<engine::Sprite> frame = _frameContainer;
    clock.tween(_portrait, GUIDE_SLIDE_SECONDS, engine::TweenSpec{.properties = {{"x", 0}}, .onComplete = [frame] {
                                                                   if (auto f = frame.lock()) f->setVisible(true);
                                                               }});
}

// The side quads take the full height and the other two only the hole's width, so none overlap and
// darken twice. For a 50 x 40 rectangle at (100, 200) with margin 5, the left quad is 95 wide, the
// right one starts at x 155, the top one is 60 wide and 195 high, and the bottom one starts at y
// 245.
void TutorialUI::layoutMask(const Rect& r, double margin) {
    _maskContainer->removeChildren(0, -1, true);
    const double w = GameConstData::STAGE_WIDTH, h = GameConstData::STAGE_HEIGHT, m = margin;
    struct Piece {
        double x, y, width, height;
    };
    const Piece pieces[] = {
        {0, 0, r.x - m, h},
        {r.x + r.width + m, 0, w - r.x - r.width - m, h},
        {r.x - m, 0, r.width + 2 * m, r.y - m},
        {r.x - m, r.y + r.height + m, r.width + 2 * m, h - r.height - r.y - m},
    };
    for (const auto& p : pieces) {
        // A side with no room gets no quad (a quad cannot be less than empty).
        auto quad = std::make_shared<engine::Quad>(std::max(0.0, p.width), std::max(0.0, p.height), 0x000000);
        quad->setPos(std::trunc(p.x), std::trunc(p.y));
        quad->setTouchable(true);
        _maskContainer->addChild(quad);
    }
}

void TutorialUI::placeArrow(const Rect& r, bool visible) {
    // The texture's size is preferred because it does not depend on the flip set below.
    const double aw = _arrow->texture() ? _arrow->texture()->width() : _arrow->width();
    const double ah = _arrow->texture() ? _arrow->texture()->height() : _arrow->height();
    _arrow->setX(r.x + (r.width - aw) / 2);
    // With an arrow 50 high, a rectangle at y 60 gives 60 - 70 < 0, so the arrow is flipped; if
    // the rectangle is 40 high, y becomes 60 + 40 + 50 = 150 and the arrow is drawn upwards from
    // there to 100, the rectangle's lower edge.
    if (r.y - (ah + 20) < 0) {
        // No room above: upside down, just below the rectangle.
        _arrow->setScaleY(-1);
        _arrow->setY(r.y + r.height + ah);
    } else {
        _arrow->setScaleY(1);
        _arrow->setY(r.y - ah);
    }
    _arrow->setVisible(visible);
    _highlight->setVisible(visible);
}

void TutorialUI::startBob() {
    std::weak_ptr<engine::Image> arrow = _arrow;
    // Each leg starts from the present y, and the flag's sign turns the next one back: upright at
    // y 50 with flag 1 it moves to 35, then with flag -1 to 50 again. For a flipped arrow scaleY
    // reverses both directions.
    const double target = _arrow->y() - BOB_DISTANCE * _arrowTweenFlag * _arrow->scaleY();
    engine::Stage::juggler().tween(_arrow, BOB_SECONDS,
                                   engine::TweenSpec{.properties = {{"y", target}}, .onComplete = [this, arrow] {
                                                         if (!arrow.lock()) return;
                                                         _arrowTweenFlag = -_arrowTweenFlag;
                                                         startBob();
                                                     }});
}

// Moves the finger once, waits FINGER_REST_SECONDS and calls itself with the same start, so the
// finger jumps back and repeats. A drag takes 2 + 2 = 4 seconds a round, a press 3 + 2 = 5.
void TutorialUI::startFinger(double x, double y, double dx, double dy, double seconds) {
    _finger->stop();  // only the place moves
    _finger->setPos(x, y);
    std::weak_ptr<engine::MovieClip> finger = _finger;
    auto& clock = engine::Stage::juggler();
    clock.tween(_finger, seconds,
                engine::TweenSpec{.properties = {{"x", x + dx}, {"y", y + dy}},
                                  .onComplete = [this, finger, x, y, dx, dy, seconds] {
                                      if (!finger.lock()) return;
                                      _fingerRest = engine::Stage::juggler().delayCall(
                                          [this, finger, x, y, dx, dy, seconds] {
                                              if (!finger.lock()) return;
                                              _fingerRest.reset();
                                              startFinger(x, y, dx, dy, seconds);
                                          },
                                          FINGER_REST_SECONDS);
                                  }});
}

void TutorialUI::stopPointerMoves() {
    auto& clock = engine::Stage::juggler();
    if (_arrow) clock.removeTweens(_arrow.get());
    if (_finger) clock.removeTweens(_finger.get());
    // During the rest no tween is running, only this delayed call, which removeTweens() is not
    // asked about; left on the clock it would set the finger moving again.
    if (_fingerRest) {
        clock.remove(_fingerRest.get());
        _fingerRest.reset();
    }
}

void TutorialUI::hideOverlay() {
    // Leaving the layer or running the completion may drop the other references to this object,
    // which is still needed until the end of the method.
    auto keep = shared_from_this();
    UIMananger::removeAtTop(this);
    removeFromParent();
    // The touches end before the completion runs, so that a completion that
    // shows a new text keeps the listening that show starts.
    stopClockAndTouches();
    // Moved out and cleared before it runs, so a nested hide cannot run it again and a completion
    // that shows new content keeps the one it stores. The explicit null is needed because a
    // moved-from std::function has an unspecified state.
    auto complete = std::move(_onComplete);
    _onComplete = nullptr;
    if (complete) complete();
}

void TutorialUI::stopClockAndTouches() {
    auto& clock = engine::Stage::juggler();
    if (_finger) clock.remove(_finger.get());
    if (_blink) clock.remove(_blink.get());
    stopPointerMoves();
    stopListening();
    // A start left pending would begin listening for a hidden overlay, and its handle would stop
    // the next show from scheduling its own.
    if (_listenStart) {
        clock.remove(_listenStart.get());
        _listenStart.reset();
    }
}

void TutorialUI::startListening() {
    auto* stage = this->stage();
    // Off the stage there is nothing to listen to, and a second listener would lose the handle of
    // the first.
    if (!stage || _listening) return;
    std::weak_ptr<DisplayObject> self = weak_from_this();
    auto handle = stage->addEventListener(engine::DisplayEvent::TOUCH, [this, self](engine::Event& e) {
        if (self.expired()) return;
        onStageTouch(e);
    });
    _listening = Listening{stage->weak_from_this(), handle};
}

void TutorialUI::stopListening() {
    if (!_listening) return;
    // The stage is held weakly; if it is gone, its listeners went with it and only the record is
    // cleared.
    if (auto stage = _listening->stage.lock()) stage->removeEventListener(_listening->handle);
    _listening.reset();
}

void TutorialUI::onStageTouch(engine::Event& event) {
    auto* touches = dynamic_cast<engine::TouchEvent*>(&event);
    if (!touches) return;
    // One ended touch is enough, and several ending in the same event still hide the overlay once.
    bool ended = false;
    for (const auto& t : touches->touches())
        if (t && t->phase() == engine::TouchPhase::ENDED) ended = true;
    if (!ended) return;
    auto keep = shared_from_this();
    hideOverlay();
    // Read after the hide: a completion that showed the overlay again without
    // autoNext keeps the tutorial where it is.
    if (_autoNext) TutorialLogic::showNextStep();
}

void TutorialUI::dispose() {
    if (_disposed) return;
    // Set before the rest, so that a repeated call returns at once; show() reads it to make a new
    // instance and hide() to do nothing. The pending completion is dropped, not run.
    _disposed = true;
    _onComplete = nullptr;
    stopClockAndTouches();
    Sprite::dispose();
}

}  // namespace varnholt
