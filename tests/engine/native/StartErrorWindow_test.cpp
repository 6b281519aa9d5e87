// The start failure's own window, where the system's message box cannot be
// shown: read through the window's surface as the player sees it (the title,
// the message and the button drawn) and ended as the player ends it.
#include "engine/native/StartErrorWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "engine/native/NativeAlert.h"
#include "engine/storage/FileStorage.h"
#include "support/TempDir.h"
#include "TestPaths.h"

namespace {

using engine::NativeAlert;
using engine::StartErrorWindow;

SDL_Color pixelAt(SDL_Surface* surface, int x, int y) {
    SDL_Color c{};
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    SDL_GetRGB(value, surface->format, &c.r, &c.g, &c.b);
    return c;
}

// Pixels of the rectangle much brighter than the window's dark ground: text.
int brightPixels(SDL_Surface* surface, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const SDL_Color c = pixelAt(surface, x, y);
            if (c.r + c.g + c.b > 3 * 0xa0) ++n;
        }
    return n;
}

void push(const SDL_Event& event) {
    SDL_Event copy = event;
    SDL_PushEvent(&copy);
}

}  // namespace

TEST(StartErrorWindow, ShowsTheMessageWhereTheSystemBoxCannotAndEndsByItsButtonEnterOrEscape) {
    NativeAlert::setSystemBox([](const std::string&, const std::string&) { return -1; });
    struct Case {
        const char* name;
        bool gameFont;  // the application folder holds the game's font
        std::function<void(const StartErrorWindow::Shown&)> end;
    };
    const Case cases[] = {
        {"its button, in the game's font", true,
         [](const StartErrorWindow::Shown& s) {
             SDL_Event e{};
             e.type = SDL_MOUSEBUTTONUP;
             e.button.windowID = SDL_GetWindowID(s.window);
             e.button.button = SDL_BUTTON_LEFT;
             e.button.x = s.buttonX + s.buttonWidth / 2;
             e.button.y = s.buttonY + s.buttonHeight / 2;
             push(e);
         }},
        {"Enter, in SDL's own font", false,
         [](const StartErrorWindow::Shown&) {
             SDL_Event e{};
             e.type = SDL_KEYDOWN;
             e.key.keysym.sym = SDLK_RETURN;
             push(e);
         }},
        {"Escape", true,
         [](const StartErrorWindow::Shown&) {
             SDL_Event e{};
             e.type = SDL_KEYDOWN;
             e.key.keysym.sym = SDLK_ESCAPE;
             push(e);
         }},
    };
    vtest::TempDir noFont("no-font");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::FileStorage::setApplicationDir(c.gameFont ? std::filesystem::path(VARNHOLT_TEST_APP_DIR) : noFont.path());
        int shown = 0;
        StartErrorWindow::onShown = [&](const StartErrorWindow::Shown& s) {
            ++shown;
            EXPECT_EQ(s.gameFont, c.gameFont);
            SDL_Surface* surface = SDL_GetWindowSurface(s.window);
            ASSERT_NE(surface, nullptr);
            // The message stands above the button, the button holds its label.
            EXPECT_GT(brightPixels(surface, 0, 0, surface->w, s.buttonY), 200);
            const SDL_Color button = pixelAt(surface, s.buttonX + 2, s.buttonY + 2);
            EXPECT_GT(button.r, 0xa0);
            EXPECT_LT(button.b, 0x60);
            int label = 0;
            for (int y = s.buttonY; y < s.buttonY + s.buttonHeight; ++y)
                for (int x = s.buttonX; x < s.buttonX + s.buttonWidth; ++x)
                    if (const SDL_Color p = pixelAt(surface, x, y); p.r < 0x60 && p.g < 0x60) ++label;
            EXPECT_GT(label, 10) << "the button's label";
            c.end(s);
        };
        EXPECT_TRUE(NativeAlert::showStartError(
            "Varnholt", "cannot start: the game's files are missing: no res/sheet/res.png in /opt/varnholt/app"));
        EXPECT_EQ(shown, 1);
    }
    engine::FileStorage::setApplicationDir(VARNHOLT_TEST_APP_DIR);
}
