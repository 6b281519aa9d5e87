/*
 * Extends the text field with an optional glow, colour markup and a link-like button mode. The
 * constructor scales the font size and glow strength; setGlowColor() reuses the stored strength,
 * and subLab() undoes the font scaling before it builds a second label. Touches are handled only
 * while button mode is on, through one stored listener.
 */
#include "toolkit/slComponent/GameLab.h"

#include "engine/display/DisplayEvent.h"
#include "engine/display/GlowFilter.h"
#include "engine/display/Mouse.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/TouchPhase.h"
#include "toolkit/utils/DisplayUtils.h"

namespace varnholt {

namespace {
constexpr double kGlowBlur = 1 + DisplayUtils::scale;
constexpr int kGlowQuality = 2;
}  // namespace

GameLab::GameLab(int width, int height, std::string text, std::string font, double size, std::uint32_t color, bool glow,
                 int leading, std::uint32_t glowColour, int glowStrength)
    : engine::TextField(width, height, std::move(text), std::move(font), size * DisplayUtils::scale, color, false,
                        leading),
      _isGlow(glow) {
    setTouchable(false);
    if (glow) {
        // A strength of -1 means twice the font size, then scaled: size 12 gives 24 × scale.
        _glowStrength = glowStrength == -1 ? size * 2 * DisplayUtils::scale : glowStrength * DisplayUtils::scale;
        setFilter(std::make_shared<engine::GlowFilter>(glowColour, 1, kGlowBlur, kGlowBlur, _glowStrength, kGlowQuality));
    }
}

GameLab::~GameLab() = default;

std::string GameLab::red(const std::string& text) { return color(text, "#c80000"); }
std::string GameLab::coffee(const std::string& text) { return color(text, "#723000"); }
std::string GameLab::green(const std::string& text) { return color(text, "#559600"); }

// The text goes in as it stands, so wording with markup characters needs escape() first; escaping
// the result would turn the tags themselves into text.
std::string GameLab::color(const std::string& text, const std::string& colour) {
    return "<font color='" + colour + "'>" + text + "</font>";
}

std::string GameLab::escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // A single pass keeps the ampersand of an inserted entity from being replaced again; calling
    // escape() twice on a text does replace it.
    for (const char c : text) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out += c;
        }
    }
    return out;
}

void GameLab::setGlowColor(std::uint32_t rgb) {
    if (_glowStrength == 0) return;
    setFilter(std::make_shared<engine::GlowFilter>(rgb, 1, kGlowBlur, kGlowBlur, _glowStrength, kGlowQuality));
}

void GameLab::setButtonMode(bool on) {
    // Returning when nothing changes keeps a second listener from being added, whose handle would
    // overwrite the first.
    if (on == _buttonMode) return;
    _buttonMode = on;
    setTouchable(on);
    setUnderline(on);
    if (!on) {
        removeEventListener(_touchListener);
        _touchListener = {};
        return;
    }
    _touchListener = addEventListener(engine::DisplayEvent::TOUCH, [this](engine::Event& e) {
        auto& te = static_cast<engine::TouchEvent&>(e);
        auto touch = te.getTouch(this);
        engine::Mouse::setCursor(touch ? engine::Mouse::BUTTON : engine::Mouse::AUTO);
        if (touch && touch->phase() == engine::TouchPhase::ENDED)
            dispatchEventWith(engine::DisplayEvent::TRIGGERED, true);
    });
}

std::shared_ptr<GameLab> GameLab::subLab(const std::string& first, const std::string& second, int firstWidth,
                                         int secondWidth) {
    // fontSize() is already scaled and the constructor scales again, hence the division: 24 at
    // scale 2 is passed as 12. The glow colour and strength are not passed on, so their defaults
    // apply.
    auto lab = std::make_shared<GameLab>(secondWidth, int(height()), second, fontName(), fontSize() / DisplayUtils::scale,
                                         engine::TextField::color(), _isGlow, int(leading()));
    lab->setHAlign(hAlign());
    lab->setVAlign(vAlign());
    lab->setTouchable(touchable());
    lab->setUnderline(underline());
    lab->setButtonMode(_buttonMode);
    // This label is narrowed and given the first part only after the copy is made; placing the new
    // label is left to the caller.
    setWidth(firstWidth);
    setText(first);
    return lab;
}

void GameLab::dispose() {
    // Takes the touch listener off before the base is disposed.
    setButtonMode(false);
    engine::TextField::dispose();
}

}  // namespace varnholt
