#pragma once
// Opening a web address outside the game (the store page of a new version).
// Only http:// and https:// addresses with a host are opened; anything else
// ("file:", a custom scheme, control characters or blanks) is refused with a
// trace line. The stand-in records every address it opened; with the system
// opener switched on (a desktop window) it also starts "xdg-open" with the
// address as its one argument, through posix_spawn, never a shell.
#include <string>
#include <vector>

namespace engine {

class UrlOpener {
public:
    UrlOpener() = delete;

    // True when the address was accepted and handed on.
    static bool open(const std::string& url);
    [[nodiscard]] static bool isOpenable(const std::string& url);

    [[nodiscard]] static const std::vector<std::string>& opened();
    static void setSystemOpener(bool on);
    // Forgets the addresses and switches the system opener off.
    static void reset();
};

}  // namespace engine
