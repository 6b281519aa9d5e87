#pragma once
// The tavern's recruit state, kept for the whole run. For now only the free
// chances of the four pubs and their reset at the day change; the count-downs,
// their clock and the refresh events join it with the tavern.
#include <array>

namespace varnholt {

class SeekHeroUtil {
public:
    SeekHeroUtil() = delete;

    // Free recruits per day of pubs 1 to 3; pub 4 (the ten-recruit) has none.
    static constexpr std::array<int, 4> maxCount{3, 1, 1, 0};

    // Pubs 1 to 3 back to 3, 1, 1 chances, pub 4 to 0 (the day change).
    static void resetLeftChance();
    // The free recruits of a pub (1 to 4) left today; 0 for any other number.
    [[nodiscard]] static int getLeftCount(int pub);
    // One free recruit of the pub used.
    static void decLeftCount(int pub);

private:
    static std::array<int, 4>& chances();
};

}  // namespace varnholt
