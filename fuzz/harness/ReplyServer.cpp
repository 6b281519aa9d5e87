/*
 * Forwards each call to one test server held behind Impl, so that including the header does not
 * pull in the server's own.
 */
#include "harness/ReplyServer.h"

#include "support/LoopbackServer.h"

namespace vfuzz {

struct ReplyServer::Impl {
    vtest::LoopbackServer server;
};

ReplyServer::ReplyServer() : _impl(std::make_unique<Impl>()) {}
// Defaulted here, where Impl is complete; in the header unique_ptr could not delete it.
ReplyServer::~ReplyServer() = default;

ReplyServer& ReplyServer::instance() {
    static ReplyServer s;
    return s;
}

bool ReplyServer::running() const { return _impl->server.running(); }

std::string ReplyServer::baseUrl() const { return _impl->server.baseUrl(); }

void ReplyServer::setBody(std::string body) {
    _impl->server.clearRequests();  // the server keeps every request; only this input's count
    _impl->server.onAny(vtest::LoopbackServer::reply(std::move(body)));
}

std::size_t ReplyServer::requestCount() const { return _impl->server.requestCount(); }

}  // namespace vfuzz
