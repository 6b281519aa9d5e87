// The server-list reply: the login screen's reading of "/Account/getServerList"
// (the list, the two recent ids) and the overlay built from it, on arbitrary
// JSON parsed as the request layer parses a reply.
//
// What must hold, whatever the reply says: every server kept has an http(s)
// address (the only kind that may receive the login key and the token); the
// overlay holds one entry per kept server and at most two recent ones, each a
// kept server; building and closing it ends cleanly.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/BoundedJson.h"
#include "harness/FuzzEnv.h"
#include "login/detail/ReplyFields.h"
#include "login/serverList/ServerListItemView.h"
#include "login/serverList/ServerListView.h"
#include "net/ServiceLoader.h"

using namespace varnholt;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vfuzz::FuzzInput input;
    const auto reply = engine::parseBoundedJson(std::string(vfuzz::asText(data, size)), ServiceLoader::MAX_REPLY_DEPTH);
    if (reply.is_discarded()) return 0;
    const std::string where = "reply of /Account/getServerList";
    const auto servers = ServerListView::serversOf(detail::replyList(reply, "serverList", where), where);
    for (const auto& s : servers) FUZZ_CHECK(detail::isWebAddress(s.url));
    const int last = static_cast<int>(detail::replyInt(reply, "lastLoginSid", where));
    const int last2 = static_cast<int>(detail::replyInt(reply, "lastLoginSid2", where));
    auto view = std::make_shared<ServerListView>(last, last2, servers);
    FUZZ_CHECK(view->recentViews().size() <= 2);
    FUZZ_CHECK(view->views().size() == servers.size() + view->recentViews().size());
    for (const auto& recent : view->recentViews()) FUZZ_CHECK(detail::isWebAddress(recent->getServerInfo().url));
    view->dispose();
    return 0;
}
