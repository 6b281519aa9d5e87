#pragma once
// SIGTERM and SIGINT as a player's quit, from the first line of the program
// on: the handler only notes the request, and the desktop loop ends with
// status 0 on its next turn (or on its first, for a request that came while
// the program was still starting). SDL's own handlers, which would turn the
// signals into quit events, are only installed once its video starts, and
// until then the signal's default would end the program unclean.
namespace engine {

class QuitSignals {
public:
    QuitSignals() = delete;

    // Installs the handlers; the desktop player calls it first of all.
    static void install();
    // Whether a quit was asked by a signal.
    [[nodiscard]] static bool asked();
};

}  // namespace engine
