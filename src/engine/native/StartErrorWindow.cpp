/*
 * Shows a start failure in a plain SDL window and blocks until the player ends it. show() brings
 * up SDL video and SDL_ttf if they are not running, lays the text out once, then polls events and
 * redraws from that same layout. The text goes through Writer, which hides whether a font could be
 * opened. On the way out show() shuts down only what it started, in reverse order.
 */
#include "engine/native/StartErrorWindow.h"

#include <SDL.h>
#include <SDL_test_font.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/core/QuitSignals.h"
#include "engine/core/detail/VideoDrivers.h"
#include "engine/display/detail/GameFontFile.h"
#include "engine/native/NativeAlert.h"

namespace engine {

namespace {

// The window does not widen for its text. A line of 64 characters in the 8 pixel font takes 512
// pixels, inside the 552 between the margins.
constexpr int kWidth = 600;
constexpr int kMargin = 24;
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 40;
constexpr int kFontSize = 16;
constexpr int kPlainGlyph = 8;  // SDL's built-in font: 8 × 8 pixels a character
constexpr SDL_Color kBackground{0x2b, 0x2f, 0x3a, 0xff};
constexpr SDL_Color kText{0xf0, 0xf0, 0xf0, 0xff};
constexpr SDL_Color kButton{0xc8, 0x89, 0x1e, 0xff};
constexpr SDL_Color kButtonText{0x1a, 0x14, 0x10, 0xff};

// A blank line within the wrapped text stays a line of its own, while a newline at its very end
// adds none.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(NativeAlert::wrapped(text));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The text drawn in the game's font, or in SDL's own when that font is null.
class Writer {
public:
    // The font is borrowed: show() opens it and closes it after the last draw.
    explicit Writer(TTF_Font* font) : _font(font) {}
    // The built-in font gets 6 pixels of space between lines, 14 in all.
    [[nodiscard]] int lineHeight() const { return _font ? TTF_FontLineSkip(_font) : kPlainGlyph + 6; }
    [[nodiscard]] int textHeight() const { return _font ? TTF_FontHeight(_font) : kPlainGlyph; }
    [[nodiscard]] int width(const std::string& text) const {
        if (!_font) return static_cast<int>(SDL_utf8strlen(text.c_str())) * kPlainGlyph;
        int w = 0, h = 0;
        // A text that cannot be measured counts as 0 wide, so a centred label would start at the
        // middle of the button.
        return TTF_SizeUTF8(_font, text.c_str(), &w, &h) == 0 ? w : 0;
    }
    void draw(SDL_Renderer* renderer, const std::string& text, int x, int y, SDL_Color color) const {
        if (text.empty()) return;
        if (!_font) {
            SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
            SDLTest_DrawString(renderer, static_cast<float>(x), static_cast<float>(y), text.c_str());
            return;
        }
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(_font, text.c_str(), color);
        if (!rendered) return;
        if (SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, rendered)) {
            // The surface supplies the size of the target rectangle, so it is freed only after the
            // copy.
            SDL_Rect to{x, y, rendered->w, rendered->h};
            SDL_RenderCopy(renderer, texture, nullptr, &to);
            SDL_DestroyTexture(texture);
        }
        SDL_FreeSurface(rendered);
    }

private:
    TTF_Font* _font;
};

struct Layout {
    std::vector<std::string> title, message;
    int height = 0;
    SDL_Rect button{};
};

// The window's height follows from the number of lines. With the built-in font, one title line and
// two message lines make 4 lines with the gap: the text ends at 24 + 4 * 14 = 80, the button
// starts at 104 and the window is 168 high.
Layout layOut(const Writer& writer, const std::string& title, const std::string& message) {
    Layout layout;
    layout.title = linesOf(title);
    layout.message = linesOf(message);
    const int lines = static_cast<int>(layout.title.size() + layout.message.size()) + 1;  // a gap after the title
    const int textBottom = kMargin + lines * writer.lineHeight();
    layout.button = SDL_Rect{(kWidth - kButtonWidth) / 2, textBottom + kMargin, kButtonWidth, kButtonHeight};
    layout.height = layout.button.y + kButtonHeight + kMargin;
    return layout;
}

void draw(SDL_Window* window, const Writer& writer, const Layout& layout, const std::string& label) {
    // Fetched anew for each draw, because SDL invalidates a window's surface when the window is
    // resized.
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) return;
    SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(renderer);
    int y = kMargin;
    for (const auto& line : layout.title) {
        writer.draw(renderer, line, kMargin, y, kButton);
        y += writer.lineHeight();
    }
    // This is the gap that layOut() counted as one line. Both must agree, or the message would not
    // end where the button's place assumes.
    y += writer.lineHeight();
    for (const auto& line : layout.message) {
        writer.draw(renderer, line, kMargin, y, kText);
        y += writer.lineHeight();
    }
    SDL_SetRenderDrawColor(renderer, kButton.r, kButton.g, kButton.b, kButton.a);
    SDL_RenderFillRect(renderer, &layout.button);
    writer.draw(renderer, label, layout.button.x + (layout.button.w - writer.width(label)) / 2,
                layout.button.y + (layout.button.h - writer.textHeight()) / 2, kButtonText);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    // The software renderer has only filled the surface in memory; this call puts it on the
    // screen.
    SDL_UpdateWindowSurface(window);
}

// The right and bottom edges are outside: a button at x 240 with width 120 takes 240 to 359.
bool inside(const SDL_Rect& r, int x, int y) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }

// Whether the event ends the window.
bool ends(const SDL_Event& event, Uint32 windowId, const SDL_Rect& button) {
    switch (event.type) {
        case SDL_QUIT: return true;
        case SDL_WINDOWEVENT:
            return event.window.windowID == windowId && event.window.event == SDL_WINDOWEVENT_CLOSE;
        case SDL_KEYDOWN: {
            const auto key = event.key.keysym.sym;
            return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE;
        }
        case SDL_MOUSEBUTTONUP:
            // Without a window manager the pointer may never have entered
            // the window for SDL: its press then names no window.
            return (event.button.windowID == windowId || event.button.windowID == 0) &&
                   event.button.button == SDL_BUTTON_LEFT && inside(button, event.button.x, event.button.y);
        default: return false;
    }
}

}  // namespace

bool StartErrorWindow::show(const std::string& title, const std::string& message) {
    // Remembered so that a video subsystem the caller already uses is still running afterwards.
    const bool videoBefore = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    // Has to come before the init, which is where SDL picks its video driver.
    if (!videoBefore) detail::leaveOutUnreachableWayland();
    if (!videoBefore && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // A driver that shows nothing (a run without a window, asked for): no one
    // could read or end the window, so there is none, unless a test watches.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string shown = driver ? driver : "";
    if ((shown == "offscreen" || shown == "dummy") && !onShown) {
        if (!videoBefore) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    const bool ttfBefore = TTF_WasInit() != 0;
    TTF_Font* font = nullptr;
    // When SDL_ttf does not start or the file does not open, font stays null and the window still
    // appears, in SDL's own font.
    if (ttfBefore || TTF_Init() == 0) font = TTF_OpenFontIndex(detail::gameFontFile().string().c_str(), kFontSize, 0);
    const Writer writer(font);
    // SDL's own font has no characters beyond ASCII.
    const std::string label = font ? "确定" : "OK";
    const Layout layout = layOut(writer, title, message);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          layout.height, SDL_WINDOW_SHOWN);
    if (window) {
        const Uint32 id = SDL_GetWindowID(window);
        SDL_RaiseWindow(window);
        draw(window, writer, layout, label);
        // Called after the first draw, so the surface already holds the message.
        if (onShown)
            onShown(Shown{window, layout.button.x, layout.button.y, layout.button.w, layout.button.h, font != nullptr});
        // Polled, as the game's loop does: SDL's own wait could have another
        // thread's event wake it by a message to a window about to go.
        Uint32 drawnAt = SDL_GetTicks();
        for (bool done = false; !done;) {
            SDL_Event event;
            // Asked on each turn, so a request to quit ends the wait even when no SDL event comes.
            if (QuitSignals::asked()) break;
            if (!SDL_PollEvent(&event)) {
                // The unsigned subtraction gives the right interval even when the tick counter
                // wraps past zero.
                if (SDL_GetTicks() - drawnAt >= 250) {
                    draw(window, writer, layout, label);  // a covered window shows its message again
                    drawnAt = SDL_GetTicks();
                }
                SDL_Delay(10);
                continue;
            }
            if (event.type == SDL_WINDOWEVENT && event.window.windowID == id &&
                (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
                draw(window, writer, layout, label);
                // No window manager gives it the keyboard: it takes it, for
                // Enter and Escape, once it is on the screen.
                (void)SDL_SetWindowInputFocus(window);
            }
            if (event.type == SDL_MOUSEBUTTONDOWN) (void)SDL_SetWindowInputFocus(window);
            // Key presses count whichever window they name, while a close or a click is matched to
            // this one. An event that ends nothing is dropped.
            done = ends(event, id, layout.button);
        }
        SDL_DestroyWindow(window);
    }
    // The font has to be closed while SDL_ttf is still running.
    if (font) TTF_CloseFont(font);
    if (!ttfBefore && TTF_WasInit()) TTF_Quit();
    if (!videoBefore) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The pointer is only compared here; the window itself is already destroyed.
    return window != nullptr;
}

}  // namespace engine
