#pragma once
// A real HTTP server on 127.0.0.1 with an ephemeral port, on its own thread,
// for the tests of the HTTP client and the request layer. It records every
// request it gets (the form fields in the order they were sent, decoded) and
// answers with the routes the test sets, or 404.
//
// Header-only on purpose: cpp-httplib is linked into each test program with its
// own compile definitions, which the shared support library does not carry.
//
// Also here: the limits of the tests' exchanges; the loop turners (pumpUntil,
// settleNetwork) are in support/Pump.h.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "support/Pump.h"

namespace vtest {

class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string contentType;
        std::string body;
        std::vector<std::pair<std::string, std::string>> fields;  // form fields, in order, decoded
        std::string target;                                        // the path with its query, as sent
        std::vector<std::pair<std::string, std::string>> query;    // the query's fields, decoded

        [[nodiscard]] std::string field(const std::string& name) const {
            for (const auto& [n, v] : fields)
                if (n == name) return v;
            return {};
        }
        [[nodiscard]] std::vector<std::string> fieldNames() const {
            std::vector<std::string> names;
            for (const auto& f : fields) names.push_back(f.first);
            return names;
        }
    };
    // Runs on the server thread; fills the response.
    using Handler = std::function<void(const Request&, httplib::Response&)>;

    LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>(), "http") {}

    ~LoopbackServer() {
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
        }
        _released.notify_all();
        _server->stop();
        if (_thread.joinable()) _thread.join();
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    [[nodiscard]] bool running() const { return _port > 0 && _server->is_running(); }
    [[nodiscard]] int port() const { return _port; }
    [[nodiscard]] std::string baseUrl() const { return _scheme + "://127.0.0.1:" + std::to_string(_port); }

    // Sets the handler of one path (the path without query), replacing an earlier one.
    void on(const std::string& path, Handler handler) {
        std::lock_guard lock(_mutex);
        for (auto& r : _routes)
            if (r.first == path) {
                r.second = std::move(handler);
                return;
            }
        _routes.emplace_back(path, std::move(handler));
    }
    // The handler of every path without one of its own.
    void onAny(Handler handler) {
        std::lock_guard lock(_mutex);
        _fallback = std::move(handler);
    }
    // A fixed answer.
    static Handler reply(std::string body, int status = 200, std::string contentType = "application/json") {
        return [=](const Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, contentType.c_str());
        };
    }
    // Keeps the connection waiting without an answer until the server stops
    // (or 5 s pass): a server that hangs.
    Handler hang() {
        return [this](const Request&, httplib::Response& res) {
            std::unique_lock lock(_mutex);
            _released.wait_for(lock, std::chrono::seconds(5), [this] { return _stopping; });
            res.status = 200;
            res.set_content("{}", "application/json");
        };
    }
    // Announces a body longer than it sends, then closes the connection.
    static Handler closeMidReply() {
        return [](const Request&, httplib::Response& res) {
            res.set_content_provider(1000, "application/json", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset == 0) sink.write("{\"status\":2", 11);
                return false;
            });
        };
    }

    [[nodiscard]] std::vector<Request> requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }
    [[nodiscard]] std::size_t requestCount() const {
        std::lock_guard lock(_mutex);
        return _requests.size();
    }
    void clearRequests() {
        std::lock_guard lock(_mutex);
        _requests.clear();
    }

    // Splits a form body into decoded fields, keeping their order.
    static std::vector<std::pair<std::string, std::string>> parseForm(const std::string& body) {
        std::vector<std::pair<std::string, std::string>> out;
        if (body.empty()) return out;
        std::size_t start = 0;
        while (start <= body.size()) {
            auto end = body.find('&', start);
            if (end == std::string::npos) end = body.size();
            std::string pair = body.substr(start, end - start);
            auto eq = pair.find('=');
            std::string name = eq == std::string::npos ? pair : pair.substr(0, eq);
            std::string value = eq == std::string::npos ? std::string() : pair.substr(eq + 1);
            out.emplace_back(httplib::detail::decode_url(name, true), httplib::detail::decode_url(value, true));
            start = end + 1;
        }
        return out;
    }

protected:
    // Serves through that server (plain or TLS) under that address scheme.
    LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme)
        : _server(std::move(server)), _scheme(std::move(scheme)) {
        _server->set_keep_alive_max_count(1);
        auto route = [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); };
        _server->Post(R"(/.*)", route);
        _server->Get(R"(/.*)", route);
        _port = _server->bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server->listen_after_bind(); });
        for (int i = 0; i < 2000 && !_server->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

private:
    void handle(const httplib::Request& req, httplib::Response& res) {
        Request r;
        r.method = req.method;
        r.path = req.path;
        r.contentType = req.get_header_value("Content-Type");
        r.body = req.body;
        if (req.method == "POST") r.fields = parseForm(req.body);
        r.target = req.target;
        if (auto q = req.target.find('?'); q != std::string::npos) r.query = parseForm(req.target.substr(q + 1));
        Handler h;
        {
            std::lock_guard lock(_mutex);
            _requests.push_back(r);
            for (auto& route : _routes)
                if (route.first == r.path) h = route.second;
            if (!h) h = _fallback;
        }
        if (h) {
            h(r, res);
        } else {
            res.status = 404;
            res.set_content("not found", "text/plain");
        }
    }

    std::unique_ptr<httplib::Server> _server;
    std::string _scheme;
    std::thread _thread;
    int _port = -1;
    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _stopping = false;
    std::vector<std::pair<std::string, Handler>> _routes;
    Handler _fallback;
    std::vector<Request> _requests;
};

// Limits for exchanges that are meant to be answered: a sanitized build on a
// loaded machine (load average 40 and more) never reaches them.
inline engine::HttpSettings patientLimits() {
    engine::HttpSettings limits;
    limits.connectTimeoutMs = 10000;
    limits.transferTimeoutMs = 20000;
    return limits;
}
// Short limits, for the tests that wait for a time-out on a hanging server.
inline engine::HttpSettings hastyLimits() {
    engine::HttpSettings limits;
    limits.connectTimeoutMs = 500;
    limits.transferTimeoutMs = 300;
    return limits;
}

}  // namespace vtest
