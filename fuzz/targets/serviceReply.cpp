// The reply envelope: ServiceLoader's reply handling on arbitrary bytes, which
// arrive as the body of a real server's reply (status 200) on the loopback
// server. Two loaders take each reply, one with a failure callback and one
// without, in a fresh headless Runtime. Every exchange ends; a loader hands over
// at most one result, success data is never null and failure data is an object
// with the status and the message; nothing waits for a retry (the network did
// not fail); the exit button of a fatal box ends the game through the exit hook.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "harness/FuzzEnv.h"
#include "harness/ReplyServer.h"
#include "net/ServiceLoader.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"

using namespace varnholt;
using nlohmann::json;

namespace {

struct Calls {
    int success = 0;
    int failure = 0;
};

std::shared_ptr<ServiceLoader> loader(const std::string& path, Calls& calls, bool withFailure) {
    auto onSuc = [&calls](const json& data) {
        ++calls.success;
        FUZZ_CHECK(!data.is_null());
    };
    ServiceLoader::Callback onFailed;
    if (withFailure)
        onFailed = [&calls](const json& data) {
            ++calls.failure;
            FUZZ_CHECK(data.is_object() && data.contains("server_status") && data.contains("server_msg") &&
                       data["server_msg"].is_string());
        };
    ServiceRequest request{vfuzz::ReplyServer::instance().baseUrl() + path, {{"token", "fuzz"}}, {}};
    return std::make_shared<ServiceLoader>(std::move(request), onSuc, onFailed);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& server = vfuzz::ReplyServer::instance();
    FUZZ_CHECK(server.running());
    static const bool configured = [] {
        engine::HttpSettings limits;
        limits.connectTimeoutMs = 2000;
        limits.transferTimeoutMs = 4000;
        engine::HttpClient::setSettings(limits);
        ConfigInfo::ISNET = true;
        return true;
    }();
    (void)configured;

    vfuzz::FuzzInput input;
    server.setBody(std::string(vfuzz::asText(data, size)));
    engine::Runtime runtime;
    // The loop's guard keeps the game going after an exception; here it is a finding.
    runtime.setErrorHook([](const std::string& where, const std::string& what) {
        std::fprintf(stderr, "exception in %s: %s\n", where.c_str(), what.c_str());
        vfuzz::fail("no exception reaches the loop", __FILE__, __LINE__);
    });

    Calls withFailure;
    Calls without;
    loader("/game/Fuzz/withFailure", withFailure, true)->run();
    loader("/game/Fuzz/without", without, false)->run();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (engine::HttpClient::pendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        runtime.step();
        std::this_thread::yield();
    }

    FUZZ_CHECK(engine::HttpClient::pendingCount() == 0);
    FUZZ_CHECK(server.requestCount() == 2);
    FUZZ_CHECK(ServiceLoader::waitingForRetry() == 0 && !Alert::isShown());
    FUZZ_CHECK(withFailure.success + withFailure.failure <= 1);
    FUZZ_CHECK(without.success <= 1 && without.failure == 0);

    if (ConfirmPanel::isShown()) {
        const bool fatal = ConfirmPanel::confirmLabel() == ServiceLoader::LABEL_EXIT;
        ConfirmPanel::tapConfirm();
        FUZZ_CHECK(input.exits().size() == (fatal ? 1u : 0u));
    } else {
        FUZZ_CHECK(input.exits().empty());
    }
    return 0;
}
