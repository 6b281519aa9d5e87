#pragma once
// The base of every activity's panel in the activity hub: it keeps the
// activity row of the id it was built with (an id the table lacks gets the
// table's fall-back row). builDesc puts the activity's description and period
// as the first row of a scroll list.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Sprite.h"

namespace varnholt {

class ActivitySDS;
class VScrollContainer;

class GameEventSubPanel : public engine::Sprite {
public:
    explicit GameEventSubPanel(int activityId);
    ~GameEventSubPanel() override;

    [[nodiscard]] const std::shared_ptr<const ActivitySDS>& sds() const { return _sds; }
    void dispose() override;

protected:
    // The row of an 800 × 100 base frame (taller when the description is): the
    // description cut at every "\n" in brown, the period in red at the bottom.
    virtual void builDesc(VScrollContainer& list);
    // Adds an untouchable picture or label at (x, y); nothing for null.
    void place(const std::shared_ptr<engine::DisplayObject>& object, double x, double y);

    std::shared_ptr<const ActivitySDS> _sds;
};

}  // namespace varnholt
