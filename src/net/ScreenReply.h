#pragma once
// The one rule for a reply to a screen's request, however late it comes:
// 1. the spinner comes down;
// 2. the reply reaches the player state (`record`: what the server did, the
//    client writes down, whether or not the screen still stands);
// 3. the screen redraws (`redraw`) only while it is alive, and is held alive
//    for the length of the redraw.
// `alive` is the screen's own weak pointer or the token its dispose() drops, so
// a screen that was left, released or disposed before the reply is never drawn
// on. Either step may be empty.
#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "net/ServiceLoader.h"

namespace varnholt {

namespace detail {
void replyArrived();  // the spinner comes down
}  // namespace detail

// The rule with a record that reads the reply once and returns what it did
// (`record(data)`), which the redraw is handed (`redraw(outcome)`).
template <class Record, class Redraw>
[[nodiscard]] ServiceLoader::Callback screenReplyOf(std::weak_ptr<const void> alive, Record record, Redraw redraw) {
    return [alive = std::move(alive), record = std::move(record), redraw = std::move(redraw)](
               const nlohmann::json& data) {
        detail::replyArrived();
        decltype(auto) outcome = record(data);
        // Held across the redraw: a redraw that leaves its screen ends it after.
        if (const auto held = alive.lock()) redraw(outcome);
    };
}

using ReplyStep = std::function<void(const nlohmann::json&)>;

[[nodiscard]] ServiceLoader::Callback screenReply(std::weak_ptr<const void> alive, ReplyStep record,
                                                  ReplyStep redraw);

// A reply that only draws (a list, an info page): the spinner comes down
// whatever became of the screen.
[[nodiscard]] inline ServiceLoader::Callback screenReply(std::weak_ptr<const void> alive, ReplyStep redraw) {
    return screenReply(std::move(alive), {}, std::move(redraw));
}

}  // namespace varnholt
