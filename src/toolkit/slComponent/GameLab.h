#pragma once
// The game's label: a text field with the toolkit's size factor, an optional
// glow around the glyphs, a palette of named colours and builders of coloured
// HTML fragments (join them and set the result as htmlText). Untouchable.
//
// The glow: colour glowColour, alpha 1, blur 1 + scale, quality 2, strength
// size × 2 × scale for glowStrength -1, else glowStrength × scale (size before scaling).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/TextField.h"

namespace engine {
class GlowFilter;
}

namespace varnholt {

class GameLab : public engine::TextField {
public:
    static constexpr std::uint32_t COLOR_COIN = 0xFFF9DB;
    static constexpr std::uint32_t COLOR_YELLOW = 0xFFE400;
    static constexpr std::uint32_t COLOR_GOLD = 0xFFFC00;
    static constexpr std::uint32_t COLOR_MUD = 0xFFCC00;
    static constexpr std::uint32_t COLOR_BLACK = 0x000000;
    static constexpr std::uint32_t COLOR_WHITE = 0xFFFFFF;
    static constexpr std::uint32_t COLOR_BROWN = 0x580000;
    static constexpr std::uint32_t COLOR_BROWN2 = 0x58412D;
    static constexpr std::uint32_t COLOR_BROWN3 = 0x4B261B;
    static constexpr std::uint32_t COLOR_RED = 0xFE0000;
    static constexpr std::uint32_t COLOR_BLUE = 0x001BE4;
    static constexpr std::uint32_t COLOR_GREEN = 0x30E400;
    static constexpr std::uint32_t COLOR_PURPLE = 0xFC00FF;
    static constexpr std::uint32_t COLOR_ORANGE = 0xFF6600;
    static constexpr std::uint32_t COLOR_BONUS = 0x06FF00;
    static constexpr std::uint32_t COLOR_DARK_BLUE = 0x030DDF;

    GameLab(int width, int height, std::string text, std::string font = "Verdana", double size = 12,
            std::uint32_t color = 0x000000, bool glow = false, int leading = 0, std::uint32_t glowColour = 0x000000,
            int glowStrength = -1);
    ~GameLab() override;

    [[nodiscard]] static std::string red(const std::string& text);
    [[nodiscard]] static std::string coffee(const std::string& text);
    [[nodiscard]] static std::string green(const std::string& text);
    // "<font color='" + colour + "'>" + text + "</font>"
    [[nodiscard]] static std::string color(const std::string& text, const std::string& colour = "#000000");
    // The text colour of the label.
    using engine::TextField::color;
    // Text to place inside HTML text as it is: "<", ">", "&", the quotes
    // written as entities, so that a name from outside never adds or ends a
    // colour fragment.
    [[nodiscard]] static std::string escape(const std::string& text);

    // A new glow of that colour with the label's strength; nothing without a glow.
    void setGlowColor(std::uint32_t rgb);
    [[nodiscard]] double glowStrength() const { return _glowStrength; }
    [[nodiscard]] bool isGlow() const { return _isGlow; }

    // On: touchable, underlined, the hand cursor over it and TRIGGERED when a
    // touch that began on it ends.
    [[nodiscard]] bool buttonMode() const { return _buttonMode; }
    void setButtonMode(bool on);

    // Splits the label: returns a new label of the second width × this height with
    // the second text and this label's style; this one keeps the first width and text.
    std::shared_ptr<GameLab> subLab(const std::string& first, const std::string& second, int firstWidth,
                                    int secondWidth);

    void dispose() override;

protected:
    bool _isGlow = false;

private:
    double _glowStrength = 0;
    bool _buttonMode = false;
    engine::ListenerHandle _touchListener;
};

}  // namespace varnholt
