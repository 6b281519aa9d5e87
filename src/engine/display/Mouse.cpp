#include "engine/display/Mouse.h"

#include <SDL.h>

namespace engine {

namespace {
std::string g_cursor = Mouse::AUTO;
}

void Mouse::setCursor(std::string_view cursor) {
    std::string next = cursor == BUTTON ? BUTTON : cursor == ARROW ? ARROW : AUTO;
    if (next == g_cursor) return;
    g_cursor = next;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    // System cursors live for the whole run; SDL keeps the one it shows.
    static SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    static SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_Cursor* use = g_cursor == BUTTON ? hand : arrow;
    if (use) SDL_SetCursor(use);
}

const std::string& Mouse::cursor() { return g_cursor; }

}  // namespace engine
