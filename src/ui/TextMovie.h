#pragma once
// The text roll: a full-screen black cover on the top layer over which a text
// rolls slowly upwards through a 560-wide window whose top and bottom edges
// fade the text out, with a skip area in the lower right corner. It tells the
// chapter stories and the about text. Line breaks in table texts are written
// as the two characters backslash and "n"; each becomes a line break.
//
// The roll ends when the label reaches its end position (30 s) or on a tap of
// the skip area: it leaves the top layer, disposes itself and then calls the
// end callback, at most once.
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace engine {
class Quad;
class TextField;
}  // namespace engine

namespace varnholt {

class TextMovie : public engine::Sprite {
public:
    static constexpr int WINDOW_WIDTH = 560;
    static constexpr int STRIP_HEIGHT = 30;
    static constexpr double START_Y = 150;
    static constexpr double ROLL_SECONDS = 30;
    static constexpr double FADE_SECONDS = 0.6;

    TextMovie(const std::string& text, std::function<void()> onSkip, bool fadeIn = true, double labelHeight = 500,
              double endY = -320, double textureHeight = 200);
    ~TextMovie() override;

    // Puts the roll on top of the top layer.
    void show();
    // Ends the roll at once, as the skip area does.
    void skip();

    // The label's text: every piece of the text followed by a line break.
    [[nodiscard]] const std::string& text() const { return _text; }
    // Null until the roll has started (after the fade-in).
    [[nodiscard]] const std::shared_ptr<engine::TextField>& label() const { return _label; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& window() const { return _window; }
    [[nodiscard]] bool ended() const { return _ended; }

    void dispose() override;

private:
    void startRoll();
    void cancelTweens();

    std::string _text;
    std::function<void()> _onSkip;
    double _labelHeight, _endY, _windowHeight;
    bool _started = false;
    bool _ended = false;
    std::shared_ptr<engine::Quad> _cover;
    std::shared_ptr<engine::Sprite> _window;
    std::shared_ptr<engine::TextField> _label;
};

}  // namespace varnholt
