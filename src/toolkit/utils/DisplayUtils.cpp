#include "toolkit/utils/DisplayUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Timer.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayObjectContainer.h"

namespace varnholt {

namespace {

struct Shake {
    bool running = false;
    std::unique_ptr<engine::Timer> timer;
    std::weak_ptr<engine::DisplayObject> target;
    double start[2] = {0, 0};
    double pos[2] = {0, 0};
    unsigned k = 0;
    unsigned times = 0;
    unsigned offset = 0;
};

Shake& shakeState() {
    static Shake s;
    return s;
}

void shakeTick() {
    Shake& s = shakeState();
    const int axis = s.k % 2;  // x on even ticks, y on odd ones
    s.pos[axis] = (s.k % 4 < 2) ? s.start[axis] : s.start[axis] + s.offset;
    s.k += 1;
    if (s.k > s.times * 4 + 1) {
        s.timer->stop();
        s.k = 0;
        s.running = false;
    }
    // The object moves until the last tick, on the stage or not; a destroyed one just ends the count.
    if (auto o = s.target.lock()) o->setPos(s.pos[0], s.pos[1]);
}

}  // namespace

void DisplayUtils::center(engine::DisplayObject& object, const engine::Rectangle& rect) {
    const engine::Rectangle b = object.getBounds(&object);
    object.setPos(std::trunc((rect.width - object.width()) / 2 - b.x), std::trunc((rect.height - object.height()) / 2 - b.y));
}

void DisplayUtils::shake(const std::shared_ptr<engine::DisplayObject>& object, unsigned times, unsigned offset,
                         unsigned speedMs) {
    Shake& s = shakeState();
    // A shake whose loop ended before its last tick is over.
    if (s.running && (!s.timer || !s.timer->running())) s.running = false;
    if (s.running || !object) return;
    if (!engine::Runtime::exists()) {
        engine::trace("DisplayUtils.shake: no running loop, nothing shaken");
        return;
    }
    s.running = true;
    s.target = object;
    s.start[0] = s.pos[0] = std::trunc(object->x());
    s.start[1] = s.pos[1] = std::trunc(object->y());
    s.k = 0;
    s.times = times;
    s.offset = offset;
    // A new timer per shake: the previous one may belong to a loop that is gone.
    s.timer = std::make_unique<engine::Timer>(std::max(1u, speedMs));
    s.timer->addEventListener(engine::Timer::TIMER, [](engine::Event&) { shakeTick(); });
    s.timer->start();
}

bool DisplayUtils::isShaking() { return shakeState().running; }

std::string DisplayUtils::formatCNNum(int n) {
    static const char* const kDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    return kDigits[std::clamp(n, 0, 9)];
}

void DisplayUtils::setAllChildrenVisible(bool visible, engine::DisplayObjectContainer& container) {
    for (auto& child : container.children()) child->setVisible(visible);
}

std::string DisplayUtils::toThousandFormat(std::int64_t n) {
    // Unsigned arithmetic keeps the most negative value representable.
    std::uint64_t v = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    std::string digits = std::to_string(v);
    std::string out;
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3) {
        out += ',';
        out.append(digits, i, 3);
    }
    return n < 0 ? "-" + out : out;
}

}  // namespace varnholt
