#include "net/ScreenReply.h"

#include <nlohmann/json.hpp>

#include "ui/LoadingSpinner.h"

namespace varnholt {

ServiceLoader::Callback screenReply(std::weak_ptr<const void> alive, ReplyStep record, ReplyStep redraw) {
    return [alive = std::move(alive), record = std::move(record), redraw = std::move(redraw)](
               const nlohmann::json& data) {
        LoadingSpinner::hide();
        if (record) record(data);
        if (!redraw) return;
        // Held across the redraw: a redraw that leaves its screen ends it after.
        if (const auto held = alive.lock()) redraw(data);
    };
}

}  // namespace varnholt
