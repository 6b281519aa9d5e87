#pragma once
// The loopback server of the reply fuzzing: a real HTTP server on 127.0.0.1,
// started once per process, that answers every request with the body set last
// (status 200). HttpClient has no way to take a reply but from a socket, so the
// bytes reach the request layer the way a server's reply does.
//
// The server itself is test support, not under test: it lives in the harness
// library, which is built without the fuzzer's coverage.
#include <memory>
#include <string>

namespace vfuzz {

class ReplyServer {
public:
    // The process's server, started on first use.
    [[nodiscard]] static ReplyServer& instance();

    [[nodiscard]] bool running() const;
    [[nodiscard]] std::string baseUrl() const;
    // The body of every following reply.
    void setBody(std::string body);
    // Requests answered since the body was set.
    [[nodiscard]] std::size_t requestCount() const;

    ~ReplyServer();

private:
    ReplyServer();
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace vfuzz
