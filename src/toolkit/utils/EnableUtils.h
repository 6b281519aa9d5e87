#pragma once
// Greys a control out and locks it, or only greys it. A control that may not be
// used is greyed by a colour-matrix filter of saturation -1 rather than hidden.
#include <memory>

namespace engine {
class ColorMatrixFilter;
class DisplayObject;
}  // namespace engine

namespace varnholt {

class EnableUtils {
public:
    EnableUtils() = delete;

    // A shared grey filter; no operation applies it (each greying makes its own).
    [[nodiscard]] static const std::shared_ptr<engine::ColorMatrixFilter>& sfilter();

    // Enabled: touchable, and its filter (whatever it is) disposed and removed.
    // Disabled: untouchable and greyed. `flag` changes nothing.
    static void setButtonEnable(const std::shared_ptr<engine::DisplayObject>& object, bool enabled, bool flag = true);
    // Enabled: the filter removed without disposing it. Disabled: greyed. Touchability stays.
    static void setOnlyEnableFilter(const std::shared_ptr<engine::DisplayObject>& object, bool enabled);
    // As setButtonEnable, but the filter is removed without disposing it.
    static void testBtnEnable(const std::shared_ptr<engine::DisplayObject>& object, bool enabled);

private:
    // A colour-matrix filter already on the object stays; anything else is replaced
    // (not disposed) by a new grey filter.
    static void grey(engine::DisplayObject& object);
};

}  // namespace varnholt
