#pragma once
// The face every button of the toolkit offers: it is an event dispatcher that
// announces a tap with TRIGGERED (bubbling), and it can be disposed. A long-press
// repeat carries ButtonTrigger{isHover = true}; a Scale9ImageBtn's release
// carries ButtonTrigger{isHover = false}; a GameBtn's release carries nothing.
#include "engine/core/EventDispatcher.h"

namespace varnholt {

struct ButtonTrigger {
    bool isHover = false;
};

class IButton {
public:
    virtual ~IButton() = default;
    [[nodiscard]] virtual engine::EventDispatcher& events() = 0;
    virtual void dispose() = 0;
};

}  // namespace varnholt
