#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "support/LoopbackServer.h"

using engine::HttpBody;
using engine::HttpClient;
using engine::HttpHandle;
using engine::HttpResponse;
using engine::HttpSettings;
using engine::Runtime;
using vtest::LoopbackServer;
using vtest::pumpUntil;

namespace {

class HttpClientTest : public testing::Test {
protected:
    void SetUp() override {
        _saved = HttpClient::settings();
        HttpSettings quick;
        quick.connectTimeoutMs = 500;
        quick.transferTimeoutMs = 300;
        HttpClient::setSettings(quick);
        ASSERT_TRUE(server.running());
    }
    void TearDown() override { HttpClient::setSettings(_saved); }

    bool waitFor(const std::optional<HttpResponse>& reply) {
        return pumpUntil(runtime, [&] { return reply.has_value(); });
    }

    Runtime runtime;
    LoopbackServer server;

private:
    HttpSettings _saved;
};

}  // namespace

TEST_F(HttpClientTest, PostSendsEveryFieldWholeInOrderAndRepliesOnALaterTurn) {
    server.on("/User/echo", LoopbackServer::reply(R"({"status":200})"));
    const engine::HttpFields fields = {
        {"token", "ab&c=d"},  {"name", "曹 操?"}, {"receipt", "QUJD+/x=="},
        {"empty", ""},        {"path", "/a/b"},   {"plus", "1+1 = 2"},
    };
    std::optional<HttpResponse> reply;
    auto handle = HttpClient::post(server.baseUrl() + "/User/echo", fields, [&](const HttpResponse& r) { reply = r; });
    EXPECT_FALSE(reply.has_value()) << "a reply never arrives inside the call that sent it";
    EXPECT_TRUE(handle.pending());

    ASSERT_TRUE(waitFor(reply));
    EXPECT_TRUE(reply->ok);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->text, R"({"status":200})");
    EXPECT_FALSE(handle.pending());

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/User/echo");
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].fields, fields);
}

TEST_F(HttpClientTest, DownloadsBytesAndTextWithProgress) {
    std::string binary;
    for (int i = 0; i < 70000; ++i) binary += static_cast<char>(i * 7 % 256);
    server.on("/files/blob.bin", LoopbackServer::reply(binary, 200, "application/octet-stream"));
    server.on("/files/list.txt", LoopbackServer::reply("第一行\n2", 200, "text/plain"));

    std::optional<HttpResponse> bytes;
    std::optional<HttpResponse> text;
    std::uint64_t lastLoaded = 0;
    HttpClient::Options withProgress;
    withProgress.onProgress = [&](std::uint64_t loaded, std::uint64_t) { lastLoaded = loaded; };
    auto h1 = HttpClient::download(server.baseUrl() + "/files/blob.bin", HttpBody::Bytes,
                                   [&](const HttpResponse& r) { bytes = r; }, withProgress);
    auto h2 = HttpClient::download(server.baseUrl() + "/files/list.txt", HttpBody::Text,
                                   [&](const HttpResponse& r) { text = r; });
    ASSERT_TRUE(pumpUntil(runtime, [&] { return bytes && text; }));

    EXPECT_TRUE(bytes->ok);
    EXPECT_EQ(bytes->bytes, std::vector<std::uint8_t>(binary.begin(), binary.end()));
    EXPECT_TRUE(bytes->text.empty());
    EXPECT_EQ(lastLoaded, binary.size());
    EXPECT_TRUE(text->ok);
    EXPECT_EQ(text->text, "第一行\n2");
}

TEST_F(HttpClientTest, FailuresArriveAsRepliesWithTheirCause) {
    int refusedPort = 0;
    {
        LoopbackServer gone;
        refusedPort = gone.port();
    }
    server.on("/slow", server.hang());
    server.on("/broken", LoopbackServer::closeMidReply());
    server.on("/error", LoopbackServer::reply("oops", 500, "text/plain"));

    struct Case {
        const char* name;
        std::string url;
        long status;
        bool timedOut;
    };
    const Case cases[] = {
        {"slow server past the time limit", server.baseUrl() + "/slow", 0, true},
        {"refused connection", "http://127.0.0.1:" + std::to_string(refusedPort) + "/x", 0, false},
        {"connection closed mid-reply", server.baseUrl() + "/broken", 200, false},
        {"HTTP error status", server.baseUrl() + "/error", 500, false},
        {"protocol other than http and https", "ftp://127.0.0.1/file", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<HttpResponse> reply;
        auto handle = HttpClient::post(c.url, {{"a", "1"}}, [&](const HttpResponse& r) { reply = r; });
        EXPECT_FALSE(reply.has_value());
        ASSERT_TRUE(waitFor(reply));
        EXPECT_FALSE(reply->ok);
        EXPECT_FALSE(reply->error.empty());
        EXPECT_EQ(reply->status, c.status);
        EXPECT_EQ(reply->timedOut, c.timedOut);
    }
}

TEST_F(HttpClientTest, NoReplyReachesADeadOwnerOrACancelledHandle) {
    server.on("/a", LoopbackServer::reply("{}"));
    int calls = 0;
    auto owner = std::make_shared<int>(1);
    HttpClient::Options owned;
    owned.owner = owner;
    owned.hasOwner = true;
    auto h1 = HttpClient::post(server.baseUrl() + "/a", {}, [&](const HttpResponse&) { ++calls; }, owned);
    owner.reset();
    {
        auto h2 = HttpClient::post(server.baseUrl() + "/a", {}, [&](const HttpResponse&) { ++calls; });
    }  // dropped handle: cancelled
    auto h3 = HttpClient::post(server.baseUrl() + "/a", {}, [&](const HttpResponse&) { ++calls; });
    h3.cancel();
    // The owner-bound one still travels; wait until every exchange has ended.
    ASSERT_TRUE(pumpUntil(runtime, [] { return HttpClient::pendingCount() == 0; }));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(h1.pending());
}

TEST_F(HttpClientTest, AReplyMayCancelAnotherOfTheSameTurn) {
    server.on("/a", LoopbackServer::reply("{}"));
    std::vector<int> order;
    HttpHandle second;
    auto first = HttpClient::post(server.baseUrl() + "/a", {}, [&](const HttpResponse&) {
        order.push_back(1);
        second.cancel();
    });
    second = HttpClient::post(server.baseUrl() + "/a", {}, [&](const HttpResponse&) { order.push_back(2); });
    ASSERT_TRUE(pumpUntil(runtime, [] { return HttpClient::pendingCount() == 0; }));
    // Either the first came first and cancelled the second, or the second came first.
    ASSERT_FALSE(order.empty());
    if (order.front() == 1) {
        EXPECT_EQ(order, std::vector<int>{1});
    }
}

TEST_F(HttpClientTest, DroppingAllEndsEveryExchangeAndReplyWithoutAnswering) {
    server.on("/a", LoopbackServer::reply("{}"));
    server.on("/slow", server.hang());
    HttpSettings patient;
    patient.transferTimeoutMs = 10000;
    HttpClient::setSettings(patient);
    int calls = 0;
    auto slow = HttpClient::post(server.baseUrl() + "/slow", {}, [&](const HttpResponse&) { ++calls; });
    auto fast = HttpClient::post(server.baseUrl() + "/a", {}, [&](const HttpResponse&) { ++calls; });
    // One that curl refuses, its failure perhaps queued at the start already.
    auto refused = HttpClient::post("ftp://127.0.0.1/x", {}, [&](const HttpResponse&) { ++calls; });
    ASSERT_EQ(HttpClient::pendingCount(), 3U);
    HttpClient::dropAll();
    EXPECT_EQ(HttpClient::pendingCount(), 0U);
    EXPECT_FALSE(slow.pending());
    EXPECT_FALSE(fast.pending());
    EXPECT_FALSE(refused.pending());
    for (int i = 0; i < 50; ++i) runtime.step();
    EXPECT_EQ(calls, 0);

    // A reply's handler may drop all, also the other replies of its own pass:
    // whichever comes first, the other never comes.
    std::vector<int> order;
    auto handler = [&](int n) {
        return [&order, n](const HttpResponse&) {
            order.push_back(n);
            HttpClient::dropAll();
        };
    };
    auto first = HttpClient::post("ftp://127.0.0.1/1", {}, handler(1));
    auto second = HttpClient::post("ftp://127.0.0.1/2", {}, handler(2));
    ASSERT_TRUE(pumpUntil(runtime, [] { return HttpClient::pendingCount() == 0; }));
    EXPECT_EQ(order.size(), 1U);
    EXPECT_FALSE(first.pending());
    EXPECT_FALSE(second.pending());
}

TEST(HttpClientAddress, DisplayAddressKeepsAddressAndPathOnly) {
    struct Case {
        const char* url;
        const char* expected;
    };
    const Case cases[] = {
        {"http://host:8000/User/userLogin?token=abc&pwd=x", "http://host:8000/User/userLogin"},
        {"https://user:secret@host/path#frag", "https://host/path"},
        {"http://host", "http://host"},
        {"http://host/a@b", "http://host/a@b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(HttpClient::displayAddress(c.url), c.expected);
    }
}

TEST(HttpClientForm, EncodesEachNameAndValueWhole) {
    EXPECT_EQ(HttpClient::formEncode({{"a b", "x&y=z"}, {"n", "中"}, {"k", "-._~"}}),
              "a%20b=x%26y%3Dz&n=%E4%B8%AD&k=-._~");
}

TEST(HttpClientRuntime, ExchangesOfAnEndedRuntimeNeverReplyUnderTheNextOne) {
    LoopbackServer server;
    server.on("/a", LoopbackServer::reply("{}"));
    bool oldReplied = false;
    bool newReplied = false;
    HttpHandle oldHandle;
    {
        Runtime first;
        oldHandle = HttpClient::post(server.baseUrl() + "/a", {}, [&](const HttpResponse&) { oldReplied = true; });
    }
    Runtime second;
    // Nothing is under way once the Runtime that polled it is gone, also before
    // the next exchange starts.
    EXPECT_EQ(HttpClient::pendingCount(), 0U);
    EXPECT_FALSE(oldHandle.pending());
    auto handle = HttpClient::post(server.baseUrl() + "/a", {}, [&](const HttpResponse&) { newReplied = true; });
    EXPECT_FALSE(oldHandle.pending());
    ASSERT_TRUE(pumpUntil(second, [&] { return newReplied; }));
    EXPECT_FALSE(oldReplied);
}

TEST_F(HttpClientTest, ABodyPastTheCapIsRefusedWithoutKeepingAnyOfIt) {
    auto limits = HttpClient::settings();
    limits.maxReplyBytes = 1000;
    limits.transferTimeoutMs = 5000;  // the cap, not the clock, ends them
    HttpClient::setSettings(limits);
    server.on("/files/fits.txt", LoopbackServer::reply(std::string(1000, 'a'), 200, "text/plain"));
    server.on("/files/long.bin", LoopbackServer::reply(std::string(1001, 'b'), 200, "application/octet-stream"));
    server.on("/files/unannounced.txt", [](const LoopbackServer::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            static const std::string chunk(700, 'c');
            return sink.write(chunk.data(), chunk.size());
        });
    });
    struct Case {
        const char* path;
        HttpBody body;
        bool tooLarge;
    } cases[] = {
        {"/files/fits.txt", HttpBody::Text, false},
        {"/files/long.bin", HttpBody::Bytes, true},
        {"/files/unannounced.txt", HttpBody::Text, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::optional<HttpResponse> reply;
        auto handle = HttpClient::download(server.baseUrl() + c.path, c.body, [&](const HttpResponse& r) { reply = r; });
        ASSERT_TRUE(waitFor(reply));
        EXPECT_EQ(reply->ok, !c.tooLarge);
        EXPECT_EQ(reply->tooLarge, c.tooLarge);
        if (c.tooLarge) {
            EXPECT_TRUE(reply->text.empty());
            EXPECT_TRUE(reply->bytes.empty());
            EXPECT_NE(reply->error.find("larger than 1000 bytes"), std::string::npos) << reply->error;
        } else {
            EXPECT_EQ(reply->text.size(), 1000u);
        }
    }
}

TEST_F(HttpClientTest, AnExchangeMayCarryLimitsOfItsOwnAndTakeHttpsAlone) {
    HttpSettings small = HttpClient::settings();
    small.maxReplyBytes = 1000;
    HttpClient::setSettings(small);
    server.on("/files/large.bin", LoopbackServer::reply(std::string(5000, 'p'), 200, "application/octet-stream"));

    // Its own limits let a larger body through; the settings stay as they were.
    engine::HttpOptions own;
    own.limits = HttpClient::settings();
    own.limits->maxReplyBytes = 10000;
    std::optional<HttpResponse> reply;
    auto handle = HttpClient::download(server.baseUrl() + "/files/large.bin", HttpBody::Bytes,
                                       [&](const HttpResponse& r) { reply = r; }, own);
    ASSERT_TRUE(waitFor(reply));
    EXPECT_TRUE(reply->ok);
    EXPECT_EQ(reply->bytes.size(), 5000u);
    EXPECT_EQ(HttpClient::settings().maxReplyBytes, 1000u);

    // https alone: a plain address is never asked.
    engine::HttpOptions strict;
    strict.httpsOnly = true;
    server.clearRequests();
    reply.reset();
    auto refused = HttpClient::download(server.baseUrl() + "/files/large.bin", HttpBody::Bytes,
                                        [&](const HttpResponse& r) { reply = r; }, strict);
    ASSERT_TRUE(waitFor(reply));
    EXPECT_FALSE(reply->ok);
    EXPECT_EQ(server.requestCount(), 0u);
}
