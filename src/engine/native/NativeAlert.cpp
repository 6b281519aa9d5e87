/*
 * Shows one message dialog at a time and hands the index of the pressed button to its handler.
 * show() fills the single Open record and, where there is a window, queues the SDL box for a later
 * turn; without one the record waits for answer(). Both ways end in answer() or fail(), which
 * empty the record before calling the handler. Start errors take a separate path that does not use
 * the record.
 */
#include "engine/native/NativeAlert.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/native/StartErrorWindow.h"

namespace engine {

namespace {
struct Open {
    bool shown = false;
    std::string title, message;
    std::vector<std::string> buttons;
    NativeAlert::Handler onAnswer;
};
Open& open() {
    static Open o;
    return o;
}

// SDL's message box; -1 when it cannot be shown.
int runMessageBox(SDL_Window* window, const Open& dialog) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (std::size_t i = 0; i < dialog.buttons.size(); ++i) {
        SDL_MessageBoxButtonData b{};
        // The id is the index in the list, so SDL's result can go straight to answer().
        b.buttonid = static_cast<int>(i);
        b.text = dialog.buttons[i].c_str();
        // Escape picks the first button and Return the last: with "Cancel" and "OK" they give 0
        // and 1. A single button gets both keys.
        if (i == 0) b.flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        if (i + 1 == dialog.buttons.size()) b.flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        buttons.push_back(b);
    }
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.window = window;
    data.title = dialog.title.c_str();
    // SDL's data holds only pointers, so the wrapped text needs a local that lives until the box
    // closes.
    const std::string message = NativeAlert::wrapped(dialog.message);
    data.message = message.c_str();
    data.numbuttons = static_cast<int>(buttons.size());
    data.buttons = buttons.data();
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) {
        trace(std::string("cannot show the dialog: ") + SDL_GetError());
        return NativeAlert::NOT_SHOWN;
    }
    return pressed < 0 ? 0 : pressed;  // closed without a button: the first one
}
}  // namespace

void NativeAlert::show(std::string title, std::string message, std::vector<std::string> buttons, Handler onAnswer) {
    auto& o = open();
    // Replaces a dialog that is still open, whose handler is then dropped without being called.
    o = Open{true, std::move(title), std::move(message), std::move(buttons), std::move(onAnswer)};
    if (!Runtime::exists() || !Runtime::instance().window()) return;  // the stand-in waits for answer()
    Runtime::instance().callLater([] {
        auto& dialog = open();
        // The dialog may have been answered or reset before this turn came.
        if (!dialog.shown) return;
        int pressed = runMessageBox(Runtime::instance().window(), dialog);
        if (pressed == NOT_SHOWN)
            fail();
        else
            answer(pressed);
    });
}

bool NativeAlert::isShown() { return open().shown; }
const std::string& NativeAlert::title() { return open().title; }
const std::string& NativeAlert::message() { return open().message; }
const std::vector<std::string>& NativeAlert::buttons() { return open().buttons; }

void NativeAlert::answer(int buttonIndex) {
    auto& o = open();
    if (!o.shown || buttonIndex < 0 || buttonIndex >= static_cast<int>(o.buttons.size())) return;
    // The handler is moved out and the record emptied first, so the handler may call show()
    // without its new dialog being wiped. An index out of range leaves the dialog open.
    auto handler = std::move(o.onAnswer);
    o = Open{};
    if (handler) handler(buttonIndex);
}

void NativeAlert::reset() { open() = Open{}; }

// Breaks each line longer than LINE_CHARS at a space, else after a "/", else at the limit, and
// keeps the text's own newlines. Were the limit 10, "hello wonderful day" would become "hello",
// "wonderful" and "day".
std::string NativeAlert::wrapped(const std::string& text) {
    // Characters, not bytes: a UTF-8 sequence is one character and never cut.
    auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    std::string out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        while (true) {
            // Where the line passes the limit, if it does.
            std::size_t chars = 0, cut = line.size();
            for (std::size_t i = 0; i < line.size(); ++i) {
                if (isContinuation(line[i])) continue;
                // True at the first character beyond the limit, so cut is the byte where that
                // character starts; a line of exactly LINE_CHARS characters is left whole.
                if (chars++ == LINE_CHARS) {
                    cut = i;
                    break;
                }
            }
            if (cut == line.size()) break;
            // The search includes cut itself, so a space right after a full line still counts. The
            // space is dropped through skip. A space at 0 is passed over, as it would put out an
            // empty line.
            std::size_t breakAt = line.rfind(' ', cut);
            std::size_t skip = 1;
            if (breakAt == std::string_view::npos || breakAt == 0) {
                breakAt = line.rfind('/', cut - 1);
                skip = 0;
                // With the increment below this breaks at cut, which is the start of a character.
                if (breakAt == std::string_view::npos || breakAt == 0) breakAt = cut - 1;
                ++breakAt;  // the "/" stays at the end of its line
            }
            out.append(line.substr(0, breakAt));
            out += '\n';
            line.remove_prefix(std::min(line.size(), breakAt + skip));
        }
        out.append(line);
        if (end == text.size()) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

void NativeAlert::fail() {
    auto& o = open();
    if (!o.shown) return;
    auto handler = std::move(o.onAnswer);
    o = Open{};
    // Calls the handler directly, since answer() refuses a negative index.
    if (handler) handler(NOT_SHOWN);
}

namespace {
NativeAlert::SystemBox& systemBox() {
    static NativeAlert::SystemBox box;
    return box;
}
}  // namespace

void NativeAlert::setSystemBox(SystemBox box) { systemBox() = std::move(box); }

bool NativeAlert::showStartError(const std::string& title, const std::string& message) {
    const int shown = systemBox() ? systemBox()(title, message)
                                  : SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(),
                                                             wrapped(message).c_str(), nullptr);
    // No dialog program, or none of the fonts SDL's own box needs: the
    // player's own window says it.
    return shown == 0 || StartErrorWindow::show(title, message);
}

}  // namespace engine
