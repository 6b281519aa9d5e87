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

using ReplyStep = std::function<void(const nlohmann::json&)>;

[[nodiscard]] ServiceLoader::Callback screenReply(std::weak_ptr<const void> alive, ReplyStep record,
                                                  ReplyStep redraw);

// A reply that only draws (a list, an info page): the spinner comes down
// whatever became of the screen.
[[nodiscard]] inline ServiceLoader::Callback screenReply(std::weak_ptr<const void> alive, ReplyStep redraw) {
    return screenReply(std::move(alive), {}, std::move(redraw));
}

}  // namespace varnholt
