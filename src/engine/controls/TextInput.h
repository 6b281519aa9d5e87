#pragma once
// A one-line text input field over SDL's text input. A tap gives it the focus
// (SDL text input starts; the input method's candidate box is placed at the
// field); while an input method composes, the composition is shown after the
// text, underlined; committed text is appended, cut to maxChars code points.
// Backspace deletes the last code point, Return sends ENTER. With
// displayAsPassword every code point shows as "*".
//
// Events: CHANGE when the text changes, ENTER, FOCUS_IN and FOCUS_OUT. One field
// has the focus at a time. The SDL events reach the focused field through the
// runtime's event hook; handleSdlEvent takes them directly (tests).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/display/DisplayObjectContainer.h"

union SDL_Event;

namespace engine {

class TextField;

class TextInput : public DisplayObjectContainer {
public:
    static constexpr const char* ENTER = "enter";
    static constexpr const char* FOCUS_IN = "focusIn";
    static constexpr const char* FOCUS_OUT = "focusOut";

    TextInput(int width, int height, std::string fontName = "Verdana", double fontSize = 20,
              std::uint32_t color = 0x000000);
    ~TextInput() override;

    [[nodiscard]] const std::string& text() const { return _text; }
    // Cut to maxChars; CHANGE when it differs.
    void setText(std::string text);
    // 0: no limit. Counts code points, not bytes.
    [[nodiscard]] int maxChars() const { return _maxChars; }
    void setMaxChars(int n);
    [[nodiscard]] bool displayAsPassword() const { return _password; }
    void setDisplayAsPassword(bool on);
    // The colour of the text (the prompt keeps its grey).
    [[nodiscard]] std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color);
    [[nodiscard]] bool isEditable() const { return _editable; }
    void setIsEditable(bool on);
    // Shown in grey while the field is empty and has no focus.
    [[nodiscard]] const std::string& prompt() const { return _prompt; }
    void setPrompt(std::string prompt);

    // The input method's text not yet committed.
    [[nodiscard]] const std::string& composition() const { return _composition; }
    // What the field shows now (masked, with the composition).
    [[nodiscard]] std::string displayedText() const;
    [[nodiscard]] const std::shared_ptr<TextField>& textField() const { return _field; }

    void setFocus();
    void clearFocus();
    [[nodiscard]] bool hasFocus() const;

    // SDL_TEXTEDITING, SDL_TEXTINPUT and SDL_KEYDOWN (Backspace, Return); others are ignored.
    void handleSdlEvent(const SDL_Event& event);

    void setWidth(double v) override;
    void setHeight(double v) override;
    [[nodiscard]] Rectangle getBounds(const DisplayObject* targetSpace) const override;
    [[nodiscard]] DisplayObject* hitTest(Point local, bool forTouch = true) override;
    // Drops the focus and wipes the text and composition from memory (a
    // password must not outlive its field).
    void dispose() override;

    // The number of code points of UTF-8 text; a broken sequence counts one per byte.
    [[nodiscard]] static int codePointCount(const std::string& text);
    // The first n code points.
    [[nodiscard]] static std::string firstCodePoints(const std::string& text, int n);

private:
    void refresh();
    void append(const std::string& committed);
    void backspace();
    void changed();

    std::shared_ptr<TextField> _field;
    std::string _text, _composition, _prompt;
    int _maxChars = 0;
    bool _password = false;
    bool _editable = true;
    double _width, _height;
    std::uint32_t _color;
    PhaseHandle _hook;
    bool _hooked = false;
};

}  // namespace engine
