/*
 * Builds a WM_DELETE_WINDOW client message for the X window behind an SDL window and sends it over
 * a short-lived connection.
 */
#include "probe/WindowClose.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace probe {

bool closeAsAWindowManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks this version to know the struct's layout, so it must be set before the query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = info.info.x11.window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, X delivers the event to the client that created the window.
    XSendEvent(display, info.info.x11.window, False, NoEventMask, &event);
    XCloseDisplay(display);  // flushes the request
    return true;
}

}  // namespace probe
