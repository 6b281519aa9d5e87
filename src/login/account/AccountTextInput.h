#pragma once
// One labelled row of the account panels: the label right-aligned on the left,
// a one-line input on the right, over the input frame "输入框" and a tap area
// of the row's size that gives the input the focus.
//
// The row shows its placeholder as its own text, in grey; txt() reads "" while
// it does. Gaining the focus clears a shown placeholder (and a password row
// starts masking); losing it brings the placeholder back when nothing was
// typed, else runs the row's check. Return ends the editing. A password row
// masks only what was typed, never traces its text, and wipes it when it is
// disposed.
//
// Re-emits the input's CHANGE, FOCUS_IN and FOCUS_OUT after handling them.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace engine {
class Scale9Image;
class TextInput;
}  // namespace engine

namespace varnholt {

class AlphaGameBtn;
class GameLab;

class AccountTextInput : public engine::Sprite {
public:
    static constexpr std::uint32_t DEFAULT_COLOR = 0x969696;
    static constexpr std::uint32_t TEXT_COLOR = 0x000000;
    static constexpr int WIDTH = 450;
    static constexpr int HEIGHT = 54;
    static constexpr int INPUT_WIDTH = 330;
    static constexpr int INPUT_HEIGHT = 32;
    static constexpr int MAX_CHARS = 50;
    // Where the label ends, from the row's left edge.
    static constexpr double LABEL_RIGHT = 112;
    static inline const std::string KEYBOARD_DEFAULT = "default";
    static inline const std::string KEYBOARD_EMAIL = "email";

    AccountTextInput(std::string label, bool displayAsPassword = false, std::string defaultTxt = "",
                     std::function<void()> checkFunc = {}, std::string keyboard = KEYBOARD_DEFAULT);
    ~AccountTextInput() override;

    // "" while the placeholder is shown, else the typed text.
    [[nodiscard]] std::string txt() const;
    // Sets the text, then applies the focus-leaving rule (a filled-in value is
    // checked at once).
    void setTxt(const std::string& text);
    void setDisplayAsPassword(bool on);

    [[nodiscard]] const std::shared_ptr<engine::TextInput>& input() const { return _input; }
    [[nodiscard]] const std::shared_ptr<GameLab>& label() const { return _label; }
    // The tap area over the whole row.
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& area() const { return _area; }
    [[nodiscard]] const std::string& defaultTxt() const { return _defaultTxt; }
    [[nodiscard]] const std::string& keyboard() const { return _keyboard; }
    [[nodiscard]] bool isPasswordRow() const { return _displayAsPassword; }

    void dispose() override;

private:
    void onFocusIn();
    void onFocusOut();
    [[nodiscard]] bool showsPlaceholder() const;

    std::shared_ptr<engine::Scale9Image> _bg;
    std::shared_ptr<AlphaGameBtn> _area;
    std::shared_ptr<GameLab> _label;
    std::shared_ptr<engine::TextInput> _input;
    std::string _defaultTxt;
    bool _displayAsPassword;
    std::function<void()> _checkFunc;
    std::string _keyboard;
    engine::ListenerHandle _areaTap, _change, _focusIn, _focusOut, _enter;
};

}  // namespace varnholt
