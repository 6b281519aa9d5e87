/*
 * Adapts two optional steps to screenReplyOf, which records before it checks that the screen is
 * alive.
 */
#include "net/ScreenReply.h"

#include <nlohmann/json.hpp>

#include "ui/LoadingSpinner.h"

namespace varnholt {

void detail::replyArrived() { LoadingSpinner::hide(); }

ServiceLoader::Callback screenReply(std::weak_ptr<const void> alive, ReplyStep record, ReplyStep redraw) {
    return screenReplyOf(
        std::move(alive),
        [record = std::move(record)](const nlohmann::json& data) -> const nlohmann::json& {
            // Calling an empty std::function would throw; the reference return passes the reply on
            // uncopied.
            if (record) record(data);
            return data;
        },
        [redraw = std::move(redraw)](const nlohmann::json& data) {
            if (redraw) redraw(data);
        });
}

}  // namespace varnholt
