#pragma once
// The platform's back key: Escape in the desktop window (the phones' back
// button). The stage's input step calls press() when the key goes down; tests
// call it directly. Handlers run in the order they were added; a handler may
// add or remove handlers, itself included.
#include <cstdint>
#include <functional>

namespace engine {

class BackKey {
public:
    using Handler = std::function<void()>;

    BackKey() = delete;

    // Returns an id for remove().
    static std::uint64_t add(Handler handler);
    static void remove(std::uint64_t id);
    [[nodiscard]] static bool has(std::uint64_t id);
    // The key went down.
    static void press();
    // Forgets every handler (the end of a run, tests).
    static void clear();
};

}  // namespace engine
