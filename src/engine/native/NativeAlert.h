#pragma once
// The platform's own alert dialog with a title, a message and buttons. In the
// desktop window it is SDL's message box (modal: the loop waits while it is
// open); the answer, the index of the pressed button, arrives on a following
// turn of the Runtime. Escape or closing the box counts as the first button.
// When the system cannot show a dialog the handler gets NOT_SHOWN, so that the
// caller can ask in its own way.
//
// Without a window (tests, tools) it is a stand-in that keeps the open dialog
// until answer() presses one of its buttons.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class NativeAlert {
public:
    using Handler = std::function<void(int buttonIndex)>;
    static constexpr int NOT_SHOWN = -1;

    NativeAlert() = delete;

    // One dialog at a time: a second show replaces an open stand-in dialog.
    static void show(std::string title, std::string message, std::vector<std::string> buttons, Handler onAnswer);

    // The open dialog (stand-in): whether there is one, and what it says.
    [[nodiscard]] static bool isShown();
    [[nodiscard]] static const std::string& title();
    [[nodiscard]] static const std::string& message();
    [[nodiscard]] static const std::vector<std::string>& buttons();
    // Presses a button of the open dialog: it closes and its handler gets the
    // index. Nothing when no dialog is open or the index is out of range.
    static void answer(int buttonIndex);
    // Closes the open dialog without an answer.
    static void reset();
    // What a system that cannot show the dialog does: it closes and its
    // handler gets NOT_SHOWN.
    static void fail();

    // An error message with one button, shown at once and waited for: for a
    // program that cannot start, before (or without) its window and loop.
    // The system's message box where it can be shown, else the player's own
    // window (StartErrorWindow). False when neither can be shown (the caller
    // has written the text elsewhere already).
    static bool showStartError(const std::string& title, const std::string& message);

    // The system's simple message box, SDL's by default: 0 when it was shown
    // and closed, negative when it could not be shown. Tests put one here
    // that fails; the test main resets it.
    using SystemBox = std::function<int(const std::string& title, const std::string& message)>;
    static void setSystemBox(SystemBox box);

    // The system's boxes do not wrap their text (the X11 one grows as wide as
    // its longest line): lines longer than this many characters are broken at
    // their last space, or after the last "/" of a long path, or at the limit.
    // Every text given to a system box goes through it.
    static constexpr std::size_t LINE_CHARS = 64;
    [[nodiscard]] static std::string wrapped(const std::string& text);
};

}  // namespace engine
