/*
 * Edits one line of UTF-8 text and shows it through a child TextField. Focus is a weak pointer
 * shared by all fields, and the focused field hooks into the runtime's SDL events. Typed text
 * passes from handleSdlEvent through append and setText, which applies the length limit, to
 * changed, which redraws and sends CHANGE. Text still being composed is kept apart from the
 * committed text and only joined to it for display.
 */
#include "engine/controls/TextInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/display/DisplayEvent.h"
#include "engine/display/TextField.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/TouchPhase.h"

namespace engine {

namespace {
// The field that has the focus (one at a time).
std::weak_ptr<TextInput>& focused() {
    // Held weakly, so the focus does not keep a field alive and a destroyed field loses it by
    // itself.
    static std::weak_ptr<TextInput> f;
    return f;
}
constexpr std::uint32_t kPromptColor = 0x999999;

// Length of the UTF-8 sequence starting with this byte (1 for a stray byte).
int sequenceLength(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    return 1;
}

// Byte offsets where each code point starts.
std::vector<std::size_t> codePointStarts(const std::string& s) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < s.size();) {
        out.push_back(i);
        std::size_t n = std::size_t(sequenceLength(static_cast<unsigned char>(s[i])));
        // The length is checked first, so the loop below never reads past the end of a cut-off
        // sequence. Each following byte must have the form 10xxxxxx.
        bool whole = i + n <= s.size();
        for (std::size_t k = 1; whole && k < n; ++k)
            whole = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        // A broken sequence advances by one byte only: C3 41 gives two starts, 0 and 1, while the
        // valid C3 A9 gives one.
        i += whole ? n : 1;
    }
    return out;
}
}  // namespace

int TextInput::codePointCount(const std::string& text) { return static_cast<int>(codePointStarts(text).size()); }

std::string TextInput::firstCodePoints(const std::string& text, int n) {
    if (n <= 0) return {};
    auto starts = codePointStarts(text);
    if (std::size_t(n) >= starts.size()) return text;
    // The cut falls where the next code point starts, so no character is split. For "aéb" and n =
    // 2 the starts are 0, 1 and 3, and the first 3 bytes are kept.
    return text.substr(0, starts[std::size_t(n)]);
}

TextInput::TextInput(int width, int height, std::string fontName, double fontSize, std::uint32_t color)
    : _field(std::make_shared<TextField>(width, height, "", std::move(fontName), fontSize, color)),
      _width(width),
      _height(height),
      _color(color) {
    _field->setHAlign(HAlign::LEFT);
    // Touches go to the input itself, not to the text inside it.
    _field->setTouchable(false);
    DisplayObjectContainer::addChild(_field);
    addEventListener(DisplayEvent::TOUCH, [this](Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        if (te.getTouch(this, TouchPhase::ENDED) && _editable) setFocus();
    });
}

TextInput::~TextInput() {
    // The hook captures this and must not outlive the field. clearFocus cannot do this here: the
    // weak focus pointer has already expired, so hasFocus is false. The runtime may also be gone
    // before the field.
    if (_hooked && Runtime::exists()) Runtime::instance().removeSdlEventHook(_hook);
}

void TextInput::setText(std::string text) {
    // Cutting comes before the comparison, so typing into a full field sends no CHANGE: with a
    // limit of 3, "abc" plus "d" is "abc" again.
    if (_maxChars > 0) text = firstCodePoints(text, _maxChars);
    if (text == _text) return;
    _text = std::move(text);
    changed();
}

void TextInput::setMaxChars(int n) {
    // Negative limits mean no limit, like 0. A new limit shortens the present text at once.
    _maxChars = n < 0 ? 0 : n;
    if (_maxChars > 0 && codePointCount(_text) > _maxChars) {
        _text = firstCodePoints(_text, _maxChars);
        changed();
    }
}

void TextInput::setDisplayAsPassword(bool on) {
    _password = on;
    refresh();
}

void TextInput::setColor(std::uint32_t color) {
    _color = color;
    refresh();
}

void TextInput::setIsEditable(bool on) {
    _editable = on;
    if (!on) clearFocus();
}

void TextInput::setPrompt(std::string prompt) {
    _prompt = std::move(prompt);
    refresh();
}

std::string TextInput::displayedText() const {
    // One star stands for each code point, not each byte, so "é" shows one.
    std::string shown = _password ? std::string(std::size_t(codePointCount(_text)), '*') : _text;
    return shown + _composition;
}

void TextInput::refresh() {
    // Callers change the text, composition or focus before calling refresh, as the choice between
    // prompt and text is made from those here.
    const bool showPrompt = _text.empty() && _composition.empty() && !hasFocus() && !_prompt.empty();
    if (showPrompt) {
        _field->setColor(kPromptColor);
        _field->setUnderline(false);
        _field->setText(_prompt);
        return;
    }
    _field->setColor(_color);
    if (_composition.empty()) {
        _field->setText(displayedText());
        return;
    }
    // The composition stands out from the committed text by its colour fragment.
    auto escape = [](const std::string& s) {
        std::string out;
        for (char c : s) {
            if (c == '<') out += "&lt;";
            else if (c == '>') out += "&gt;";
            else if (c == '&') out += "&amp;";
            else out += c;
        }
        return out;
    };
    const std::string shown = _password ? std::string(std::size_t(codePointCount(_text)), '*') : _text;
    _field->setHtmlText(escape(shown) + "<font color='#3366cc'>" + escape(_composition) + "</font>");
}

void TextInput::changed() {
    refresh();
    dispatchEventWith(Event::CHANGE);
}

void TextInput::append(const std::string& committed) {
    std::string next = _text + committed;
    setText(std::move(next));
}

void TextInput::backspace() {
    auto starts = codePointStarts(_text);
    if (starts.empty()) return;
    // Erases from the start of the last code point to the end, so all bytes of a multi-byte
    // character go together. A broken tail loses one byte at a time.
    _text.erase(starts.back());
    changed();
}

void TextInput::setFocus() {
    if (hasFocus() || !_editable) return;
    // The old field lets go first, so its FOCUS_OUT comes before the FOCUS_IN of this one.
    if (auto other = focused().lock()) other->clearFocus();
    // Needs the field to be owned by a shared_ptr.
    focused() = std::static_pointer_cast<TextInput>(shared_from_this());
    if (Runtime::exists() && !_hooked) {
        _hook = Runtime::instance().addSdlEventHook([this](const SDL_Event& e) { handleSdlEvent(e); });
        _hooked = true;
    }
    // Focus also works without SDL video; then only the system's text input is left out. The
    // rectangle is passed once, and later moves of the field do not update it.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        const Rectangle b = getBounds(nullptr);
        SDL_Rect r{int(b.x), int(b.y), int(b.width), int(b.height)};
        SDL_SetTextInputRect(&r);
        SDL_StartTextInput();
    }
    refresh();
    dispatchEventWith(FOCUS_IN);
}

void TextInput::clearFocus() {
    if (!hasFocus()) return;
    // Focus is given up before refresh and the event, so the prompt can return and a nested
    // clearFocus from a listener does nothing. A composition not yet committed is dropped.
    focused().reset();
    if (_hooked && Runtime::exists()) Runtime::instance().removeSdlEventHook(_hook);
    _hooked = false;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
    _composition.clear();
    refresh();
    dispatchEventWith(FOCUS_OUT);
}

bool TextInput::hasFocus() const { return focused().lock().get() == this; }

void TextInput::handleSdlEvent(const SDL_Event& event) {
    if (!hasFocus() || !_editable) return;
    switch (event.type) {
        case SDL_TEXTEDITING:
            _composition = event.edit.text;
            refresh();
            break;
        case SDL_TEXTINPUT:
            // Cleared before append, so that CHANGE listeners no longer see the composition beside
            // the text it became.
            _composition.clear();
            append(event.text.text);
            // Needed when append changes nothing, as in a full field: setText then returns early
            // and the old composition would stay on screen.
            refresh();
            break;
        case SDL_KEYDOWN:
            // While a composition is open, Backspace belongs to the input method and leaves the
            // committed text alone.
            if (event.key.keysym.sym == SDLK_BACKSPACE && _composition.empty()) backspace();
            else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
                dispatchEventWith(ENTER);
            break;
        default:
            break;
    }
}

void TextInput::setWidth(double v) {
    _width = v < 0 ? 0 : v;
    _field->setWidth(_width);
}

void TextInput::setHeight(double v) {
    _height = v < 0 ? 0 : v;
    _field->setHeight(_height);
}

// The bounds are the field's set size, whatever the length of its text.
Rectangle TextInput::getBounds(const DisplayObject* targetSpace) const {
    const Rectangle own{0, 0, _width, _height};
    if (targetSpace == this) return own;
    return getTransformationMatrix(targetSpace).transformBounds(own);
}

DisplayObject* TextInput::hitTest(Point local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    if (local.x < 0 || local.y < 0 || local.x >= _width || local.y >= _height) return nullptr;
    return this;
}

void TextInput::dispose() {
    // Comes first, so that FOCUS_OUT listeners can still read the text.
    clearFocus();
    auto wipe = [](std::string& s) {
        std::fill(s.begin(), s.end(), '\0');
        s.clear();
        s.shrink_to_fit();
    };
    wipe(_text);
    wipe(_composition);
    _field->setText("");
    DisplayObjectContainer::dispose();
}

}  // namespace engine
