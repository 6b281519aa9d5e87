#pragma once
// Display helpers of the whole program: the toolkit's size factor, centring of
// popups, the battle's screen shake, Chinese numerals for chapter numbers, the
// visibility switch of a layer and thousands separators. Static members only;
// the one state is the shake flag (one shake at a time in the whole program).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Rectangle.h"

namespace engine {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace engine

namespace varnholt {

class DisplayUtils {
public:
    DisplayUtils() = delete;

    // Label sizes and glows, box and list spacings are multiplied by it.
    static constexpr double scale = 1;

    // Centres the object's own bounds in a box of the rectangle's size at (0, 0);
    // x and y lose their fraction (toward zero). The rectangle's x and y are not used.
    static void center(engine::DisplayObject& object, const engine::Rectangle& rect);
    // Shakes the object by `offset` pixels right and down, one step every `speedMs`
    // on the runtime's timer (wall-clock time: it runs on while a battle is paused),
    // for times × 4 + 2 steps, ending at its start position with the fraction
    // dropped. Nothing while another shake runs or without a running loop.
    static void shake(const std::shared_ptr<engine::DisplayObject>& object, unsigned times = 4, unsigned offset = 2,
                      unsigned speedMs = 32);
    [[nodiscard]] static bool isShaking();
    // "零" … "九"; above 9 counts as 9, below 0 as 0.
    [[nodiscard]] static std::string formatCNNum(int n);
    static void setAllChildrenVisible(bool visible, engine::DisplayObjectContainer& container);
    // Groups of three digits joined by ","; 0 gives "0" and a negative number keeps its sign.
    [[nodiscard]] static std::string toThousandFormat(std::int64_t n);
};

}  // namespace varnholt
