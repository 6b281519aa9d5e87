/*
 * Takes a text roll through three stages: the cover fades in, startRoll() builds the window and
 * sets the label moving, and skip() ends it. The stage's juggler drives both moves, and their
 * callbacks lead from one stage to the next. _started and _ended guard the steps, so the roll is
 * built once and ended once, whichever of the tap, the tween or a caller comes first. A shared_ptr
 * must own the object before show() is called.
 */
#include "ui/TextMovie.h"

#include "data/gameConst/GameConstData.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/UIMananger.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

// A black strip fading from opaque along one edge to clear along the other.
std::shared_ptr<engine::Quad> fadeStrip(bool opaqueTop) {
    auto strip = std::make_shared<engine::Quad>(TextMovie::WINDOW_WIDTH, TextMovie::STRIP_HEIGHT, 0x000000);
    strip->setTouchable(false);
    // Corners 0 and 1 form the upper edge, 2 and 3 the lower; the alpha blends between them over
    // the strip's 30 px.
    for (int corner : {0, 1}) strip->setVertexAlpha(corner, opaqueTop ? 1 : 0);
    for (int corner : {2, 3}) strip->setVertexAlpha(corner, opaqueTop ? 0 : 1);
    return strip;
}

}  // namespace

TextMovie::TextMovie(const std::string& text, std::function<void()> onSkip, bool fadeIn, double labelHeight,
                     double endY, double textureHeight)
    : _text(GameUtils::toNNNNTxt(text)),
      _onSkip(std::move(onSkip)),
      _labelHeight(labelHeight),
      _endY(endY),
      _windowHeight(textureHeight) {
    _cover = std::make_shared<engine::Quad>(GameConstData::STAGE_WIDTH, GameConstData::STAGE_HEIGHT, 0x000000);
    _cover->setAlpha(0);
    addChild(_cover);
    // The fade's clock starts here and not in show(), so a wait between the two cuts into what is
    // seen. Without the fade the roll starts inside the constructor, and label() is already set
    // when it returns.
    if (fadeIn) {
        std::weak_ptr<engine::Quad> cover = _cover;
        engine::Stage::juggler().tween(_cover, FADE_SECONDS,
                                       engine::TweenSpec{.properties = {{"alpha", 1}}, .onComplete = [this, cover] {
                                                             // The cover is ours alone: alive means we are.
                                                             if (cover.lock()) startRoll();
                                                         }});
    } else {
        _cover->setAlpha(1);
        startRoll();
    }
}

TextMovie::~TextMovie() { cancelTweens(); }

// The callbacks of both tweens use a bare this, so the destructor and dispose() stop them here.
// The label is null until the roll has started.
void TextMovie::cancelTweens() {
    auto& clock = engine::Stage::juggler();
    if (_cover) clock.removeTweens(_cover.get());
    if (_label) clock.removeTweens(_label.get());
}

void TextMovie::show() { UIMananger::addAtTop(shared_from_this()); }

void TextMovie::startRoll() {
    // dispose() sets _ended too, so a roll disposed during the fade is not built afterwards.
    if (_started || _ended) return;
    _started = true;
    const int stageW = GameConstData::STAGE_WIDTH;
    const int stageH = GameConstData::STAGE_HEIGHT;
    const int marginY = GameConstData::getDetalY();

    // The window: the label clipped to 560 × window height, centred on the
    // stage. There is no drawing into a texture here, so the erase-mode strips
    // of the edges become black gradient strips drawn over the text; on the
    // black cover they look the same, wiping the text out where opaque.
    _window = std::make_shared<engine::Sprite>();
    _window->setTouchable(false);
    _window->setClipRect(engine::Rectangle{0, 0, static_cast<double>(WINDOW_WIDTH), _windowHeight});
    _window->setPos((stageW - WINDOW_WIDTH) / 2.0, (stageH - _windowHeight) / 2.0);
    _label = std::make_shared<engine::TextField>(WINDOW_WIDTH, static_cast<int>(_labelHeight), _text,
                                                 TextureManager::DEFAULT_FONT, 24, 0xFFFFFF, false, 10);
    _label->setHAlign(engine::HAlign::LEFT);
    _label->setVAlign(engine::VAlign::TOP);
    _label->setAutoSize(engine::TextFieldAutoSize::Vertical);
    _label->setTouchable(false);
    // In the default window of 200 this puts the label's first 50 px inside the clip at the start.
    _label->setY(START_Y);
    _window->addChild(_label);
    // The strips are added after the label so that they cover it. In the default window the lower
    // one starts at 200 - 30 = 170.
    _window->addChild(fadeStrip(true));
    auto bottom = fadeStrip(false);
    bottom->setY(_windowHeight - STRIP_HEIGHT);
    _window->addChild(bottom);
    addChild(_window);

    auto mark = TextureManager::createImage(TextureManager::ATLAS_MAIN_UI, "跳过");
    if (mark) {
        mark->setPos(stageW - 20 - mark->width(), stageH - 20 - 2 * marginY - mark->height());
        addChild(mark);
    }
    // The tap area and the mark share their lower right corner, 20 px from the right edge and 20 +
    // 2 * marginY from the bottom. The area is added even without the mark's art, so the roll can
    // still be skipped.
    auto skipArea = std::make_shared<AlphaGameBtn>(200, 100);
    skipArea->setPos(stageW - 220, stageH - 120 - 2 * marginY);
    skipArea->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { skip(); });
    addChild(skipArea);

    std::weak_ptr<engine::TextField> label = _label;
    // The time is fixed, so the distance sets the speed: from 150 to -320 is 470 px in 30 s, about
    // 16 px a second. At that end the default window shows label rows 320 to 520, so a longer text
    // needs a lower endY to roll through completely.
    engine::Stage::juggler().tween(_label, ROLL_SECONDS,
                                   engine::TweenSpec{.properties = {{"y", _endY}}, .onComplete = [this, label] {
                                                         if (label.lock()) skip();
                                                     }});
}

void TextMovie::skip() {
    if (_ended) return;
    _ended = true;
    // Keeps this alive while it leaves the layer and disposes itself.
    auto self = weak_from_this().lock();
    // Taken out first, because dispose() clears _onSkip. It is called last, when the roll is
    // already off the layer.
    auto callback = std::move(_onSkip);
    _onSkip = nullptr;
    UIMananger::removeAtTop(this);
    // Covers a roll that was added to a parent other than the top layer.
    removeFromParent();
    dispose();
    if (callback) callback();
}

// Disposing directly drops the end callback without calling it, so a caller that relies on the
// callback has to end the roll with skip(). Once _ended is set, a later skip() does nothing.
void TextMovie::dispose() {
    _ended = true;
    _onSkip = nullptr;
    cancelTweens();
    Sprite::dispose();
}

}  // namespace varnholt
