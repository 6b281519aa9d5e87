#pragma once
// The tavern's recruit state, kept for the whole run: per pub the seconds left
// before its next free recruit and the free recruits left today. Pubs 1 to 3
// recruit only free, pub 4 is the paid ten-recruit without count-down or
// chances. The server owns the state; the login and each visit of the tavern
// hand it over with init, and in between a one-second clock, made by the first
// init and running to the end of the program, runs the count-downs down and
// tells the tavern cards through the dispatcher (SeekHeroEvent).
#include <array>
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class EventDispatcher;
}

namespace varnholt {

class SeekHeroUtil {
public:
    SeekHeroUtil() = delete;

    // Free recruits per day of pubs 1 to 3; pub 4 (the ten-recruit) has none.
    static constexpr std::array<int, 4> maxCount{3, 1, 1, 0};
    // Seconds between two free recruits of a pub (10 min, 12 h, 24 h).
    static constexpr std::array<int, 4> countDownTime{600, 43200, 86400, 0};
    // Jade price of the ten-recruit, the fourth entry; pubs 1 to 3 have no price.
    static constexpr std::array<int, 4> diamondCost{0, 0, 0, 5000};

    // From the server's recruit object ("cntDown1".."cntDown3",
    // "leftChance1".."leftChance3"; pub 4 both 0). The first call starts the
    // clock; no event.
    static void init(const nlohmann::json& recruit);
    // Pubs 1 to 3 back to 3, 1, 1 chances, pub 4 to 0 (the day change); the
    // count-downs run on.
    static void resetLeftChance();
    // The free recruits of a pub (1 to 4) left today; 0 for any other number.
    [[nodiscard]] static int getLeftCount(int pub);
    // Seconds before the pub's next free recruit; 0 = ready.
    [[nodiscard]] static int getTime(int pub);
    // One free recruit of the pub used.
    static void decLeftCount(int pub);
    // The pub's full count-down again (after a free recruit); COUNTDOWN_CHANGE.
    static void resetTime(int pub);
    // Catch-up after the background: every running count-down of pubs 1 to 3
    // loses the whole seconds of the pause, never below 0; COUNTDOWN_CHANGE for
    // each. Nothing before the first init.
    static void handleDetaT(std::int64_t ms);

    [[nodiscard]] static bool isInited();
    [[nodiscard]] static engine::EventDispatcher& dispatcher();

    // For tests: the state of program start (no clock, zeros, no listeners).
    static void reset();
};

}  // namespace varnholt
