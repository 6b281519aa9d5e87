/*
 * Shows toasts and keeps a record of them. showTextTips() traces the text, adds it to the latest
 * texts and raises the count; then, if the UI layers exist, it builds a sprite and hands its slide
 * and fade to the stage's juggler. The record, the count and the list of live toasts are
 * function-local statics. The count is not reset by clear(), so a value taken earlier stays usable
 * as a mark for textsSince().
 */
#include "ui/TextAlert.h"

#include <algorithm>
#include <memory>

#include "data/gameConst/GameConstData.h"
#include "engine/animation/Juggler.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Trace.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/FitWidth.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/UIMananger.h"
#include "toolkit/sound/GameSound.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

namespace {
constexpr std::size_t kKept = 32;
// The most of a toast's text its trace line holds.
constexpr std::size_t kTracedBytes = 200;
constexpr int kFrameWidth = 520;
constexpr int kFrameHeight = 56;
std::vector<std::string>& recent() {
    static std::vector<std::string> texts;
    return texts;
}
std::size_t& shown() {
    static std::size_t count = 0;
    return count;
}
// The toasts still on the stage, for clear().
std::vector<std::weak_ptr<engine::Sprite>>& onStage() {
    static std::vector<std::weak_ptr<engine::Sprite>> toasts;
    return toasts;
}
}  // namespace

void TextAlert::showTextTips(const std::string& text, int fontSize) {
    if (text.size() <= kTracedBytes) {
        engine::trace("toast: " + text);
    } else {
        // Steps back over UTF-8 continuation bytes to the start of a character. In a text of
        // three-byte characters, byte 200 is the last byte of the one starting at 198, so the cut
        // lands at 198 and 66 whole characters remain.
        std::size_t cut = kTracedBytes;  // between characters
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        engine::trace("toast: " + text.substr(0, cut) + "… (" + std::to_string(text.size()) + " bytes)");
    }
    auto& r = recent();
    r.push_back(text);
    // The 33rd text pushes out the oldest, so at most 32 stay.
    if (r.size() > kKept) r.erase(r.begin());
    ++shown();
    // Before the UI layers are up the toast is only written down.
    if (!UIMananger::exists()) return;

    auto toast = std::make_shared<engine::Sprite>();
    toast->setTouchable(false);
    toast->addChild(Scale9ImageFactory::getTextTipArea(kFrameWidth, kFrameHeight));
    auto lab = std::make_shared<GameLab>(kFrameWidth, fontSize + 6, text, TextureManager::DEFAULT_FONT, fontSize, 0xECBD55);
    lab->setAutoSize(engine::TextFieldAutoSize::Horizontal);
    // Cutting comes before centring, which needs the final width: a label 300 wide lands at x 110.
    cutToWidth(*lab, kFrameWidth);
    lab->setPos((kFrameWidth - lab->width()) / 2, (kFrameHeight - lab->height()) / 2);
    toast->addChild(lab);
    toast->setPos((GameConstData::STAGE_WIDTH - kFrameWidth) / 2.0, START_Y);
    toast->setAlpha(1);
    UIMananger::addAtTop(toast);
    auto& live = onStage();
    // Drops toasts that have faded out or left their layer, so the list does not grow with every
    // toast.
    std::erase_if(live, [](const std::weak_ptr<engine::Sprite>& t) { return t.expired() || !t.lock()->parent(); });
    live.push_back(toast);
    GameSound::playFX("hintbox.wav");

    auto& clock = engine::Stage::juggler();
    // Both tweens start now and change different properties. The fade's delay of 2.3 s covers the
    // slide and the stay, so a toast lasts 2.6 s.
    clock.tween(toast, SLIDE_SECONDS, engine::TweenSpec{.properties = {{"y", END_Y}}});
    // Weak, so the callback does not itself keep the toast alive; the lock then holds it through
    // removal and dispose.
    std::weak_ptr<engine::Sprite> weak = toast;
    clock.tween(toast, FADE_SECONDS,
                engine::TweenSpec{.properties = {{"alpha", 0}},
                                  .delay = SLIDE_SECONDS + STAY_SECONDS,
                                  .onComplete = [weak] {
                                      auto t = weak.lock();
                                      if (!t) return;
                                      UIMananger::removeAtTop(t.get());
                                      t->dispose();
                                  }});
}

void TextAlert::clear() {
    for (const auto& weak : onStage()) {
        auto t = weak.lock();
        if (!t) continue;
        // The tweens go first, or the clock would go on driving a toast that is already disposed.
        engine::Stage::juggler().removeTweens(t.get());
        t->removeFromParent();
        t->dispose();
    }
    onStage().clear();
    recent().clear();
}

// A reference to the live list: the next toast or clear() changes it, so copy it to keep it.
const std::vector<std::string>& TextAlert::recentTexts() { return recent(); }

std::size_t TextAlert::shownCount() { return shown(); }

std::vector<std::string> TextAlert::textsSince(std::size_t mark) {
    const auto& r = recent();
    // With 40 shown and a mark of 37 the last 3 texts come back; with a mark of 0, the 32 kept. A
    // mark at or above the count gives none, which also keeps the unsigned subtraction from
    // wrapping.
    const std::size_t n = shown() > mark ? std::min(shown() - mark, r.size()) : 0;
    return {r.end() - static_cast<std::ptrdiff_t>(n), r.end()};
}

}  // namespace varnholt
