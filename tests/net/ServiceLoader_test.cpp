/*
 * Sends requests through UrlLoaderService to a loopback server and checks how each ends: in a
 * callback, a toast, a dialog, the retry prompt or the end of the game. A typical test scripts a
 * reply for a path, sends a request, calls settle() until the reply is handled, then reads the
 * static UI boxes, the trace and the Probe counters. A network failure holds the request back
 * until the Alert box is tapped, which sends it again. The boxes and the retry queue are static,
 * so the loops over cases call resetShared() before each case.
 */
#include "net/ServiceLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/MD5.h"
#include "inGame/data/AntiHackData.h"
#include "net/BattleInfo.h"
#include "net/NetFixture.h"
#include "platform/PlatformManager.h"
#include "support/ExitRecorder.h"
#include "support/TraceCapture.h"
#include "support/ValidRows.h"
#include "ui/TextAlert.h"

using nlohmann::json;
using varnholt::Alert;
using varnholt::AntiHackData;
using varnholt::BattleInfo;
using varnholt::ConfirmPanel;
using varnholt::LoadingSpinner;
using varnholt::ServiceLoader;
using varnholt::TextAlert;
using varnholt::UrlLoaderService;
using vtest::ExitRecorder;
using vtest::LoopbackServer;

namespace {

// The path getFP requests, as the server sees it. The "/game" part comes from REQUEST_BASE_URL in
// the fixture, so a watch, which is given the path below the base address, uses
// "/Rank/getFightCapacity".
constexpr const char* kPath = "/game/Rank/getFightCapacity";

// Counts the callbacks and keeps the last data handed over by either of them. The lambdas hold a
// pointer to the Probe, so it has to stay alive and in place for as long as a request may still
// call them.
struct Probe {
    int successes = 0;
    int failures = 0;
    json last;
    UrlLoaderService::Callback onSuc() {
        return [this](const json& d) {
            ++successes;
            last = d;
        };
    }
    UrlLoaderService::Callback onFailed() {
        return [this](const json& d) {
            ++failures;
            last = d;
        };
    }
};

class ServiceLoaderTest : public vtest::NetFixture {};

// The guard keeps back() off an empty list. Tests that look for a toast first show "-", so getting
// "-" back means that no toast came after the start of the case.
std::string lastToast() { return TextAlert::recentTexts().empty() ? std::string() : TextAlert::recentTexts().back(); }

}  // namespace

// The rows pin down the order in which an envelope is judged. Status 4001 is fatal even with a
// failure callback; any other error goes to that callback if there is one. Without it, keep
// decides: keep with win gives a dialog even for status 17, keep with status 17 the jade prompt,
// keep alone a toast, and no keep, or "0", is fatal.
TEST_F(ServiceLoaderTest, EveryBranchOfTheEnvelope) {
    enum class Outcome { Success, Failure, Toast, Dialog, JadePrompt, Fatal };
    struct Case {
        const char* name;
        std::string reply;
        bool withFailure;
        Outcome outcome;
        std::string expected;  // data handed over, or the text shown
        bool spinnerAfter;     // the spinner was up when the request left
    };
    // Status and keep may arrive as a number or as text. The status "36" with null data must reach
    // the failure callback as {"server_msg":"m","server_status":36}: the message and the numeric
    // status are added to the data, or to an empty object where there is none.
    const Case cases[] = {
        {"status 200 as a number", R"({"status":200,"data":{"a":1}})", true, Outcome::Success, R"({"a":1})", true},
        {"status 200 as text", R"({"status":"200","data":{"a":[1,2]}})", false, Outcome::Success, R"({"a":[1,2]})",
         true},
        {"success without data", R"({"status":200})", false, Outcome::Success, "{}", true},
        {"4001 with a failure callback", R"({"status":4001,"info":"x"})", true, Outcome::Fatal,
         "数据不合法，关卡挑战失败。", false},
        {"failure callback gets data and status", R"({"status":5,"info":"没了","data":{"k":2}})", true,
         Outcome::Failure, R"({"k":2,"server_msg":"没了","server_status":5})", true},
        {"failure callback without data", R"({"status":7,"info":"m"})", true, Outcome::Failure,
         R"({"server_msg":"m","server_status":7})", true},
        {"failure status as text", R"({"status":"36","info":"m","data":null})", true, Outcome::Failure,
         R"({"server_msg":"m","server_status":36})", true},
        {"keep and win: a dialog, not the jade prompt", R"({"status":17,"keep":"1","win":"1","info":"去买"})", false,
         Outcome::Dialog, "去买", false},
        {"keep as a number and status 17: the jade prompt", R"({"status":17,"keep":1,"info":"i"})", false,
         Outcome::JadePrompt, "主公，勾玉不够啦，要去购买吗？", false},
        {"keep without win: a toast", R"({"status":9,"keep":"1","info":"稍后再试"})", false, Outcome::Toast, "稍后再试",
         false},
        {"17 without keep is fatal", R"({"status":17,"info":"坏了"})", false, Outcome::Fatal,
         "程序出错啦(错误代码17),坏了", false},
        {"status as text in the fatal message", R"({"status":"88","keep":"0","info":"i"})", false, Outcome::Fatal,
         "程序出错啦(错误代码88),i", false},
        {"a list is undecodable", "[1,2]", true, Outcome::Toast, "连接服务器失败，请稍候再试", false},
        {"null is undecodable", "null", true, Outcome::Toast, "连接服务器失败，请稍候再试", false},
        {"text is undecodable", "<html>", false, Outcome::Toast, "连接服务器失败，请稍候再试", false},
        {"status 200 as a whole float", R"({"status":200.0,"data":{}})", false, Outcome::Success, "{}", true},
        {"a huge status is an error code like any other", R"({"status":1e300,"keep":"1","info":"大"})", false,
         Outcome::Toast, "大", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetShared();
        TextAlert::showTextTips("-");  // marks the start of this case
        vtest::TraceCapture trace;
        server.on(kPath, LoopbackServer::reply(c.reply));
        Probe probe;
        int ended = 0;
        std::string toastWhenEnded;
        // The returned object has to be kept, because the watch lasts only as long as it does. The
        // callback notes the toast of that moment, which later shows whether the shared handling
        // had already run.
        auto watch = ServiceLoader::watchUnsuccessfulEnd("/Rank/getFightCapacity", [&] {
            ++ended;
            toastWhenEnded = lastToast();
        });
        // With the spinner up beforehand, spinnerAfter tells the two kinds of end apart: a success
        // or failure callback leaves it up, while the toast and the boxes take it down.
        LoadingSpinner::show();
        if (c.withFailure)
            UrlLoaderService::getFP(probe.onSuc(), probe.onFailed());
        else
            UrlLoaderService::getFP(probe.onSuc());
        ASSERT_TRUE(settle());

        EXPECT_EQ(LoadingSpinner::isShown(), c.spinnerAfter);
        EXPECT_EQ(probe.successes, c.outcome == Outcome::Success ? 1 : 0);
        EXPECT_EQ(probe.failures, c.outcome == Outcome::Failure ? 1 : 0);
        if (c.outcome == Outcome::Success || c.outcome == Outcome::Failure) {
            // Comparing text works because nlohmann::json keeps object keys sorted, so "k" comes
            // before "server_msg" and "server_status" whatever the order of insertion.
            EXPECT_EQ(probe.last.dump(), c.expected);
        }
        EXPECT_EQ(lastToast(), c.outcome == Outcome::Toast ? c.expected : std::string("-"));
        // Every end but a success is told, after the shared handling.
        EXPECT_EQ(ended, c.outcome == Outcome::Success ? 0 : 1);
        if (ended) {
            // In a toast case a watch told too early would have noted "-" while the final toast is
            // the message, and the two would differ.
            EXPECT_EQ(toastWhenEnded, lastToast());
        }
        const bool boxed = c.outcome == Outcome::Dialog || c.outcome == Outcome::JadePrompt || c.outcome == Outcome::Fatal;
        ASSERT_EQ(ConfirmPanel::isShown(), boxed);
        // None of these replies counts as a network failure, so the retry prompt, which is shown
        // in Alert, must stay down.
        EXPECT_FALSE(Alert::isShown());
        if (!boxed) continue;
        EXPECT_EQ(ConfirmPanel::text(), c.expected);
        switch (c.outcome) {
            case Outcome::Dialog:
                EXPECT_EQ(ConfirmPanel::confirmLabel(), "确定");
                EXPECT_FALSE(ConfirmPanel::cancelShown());
                // The text of this dialog is also written to the trace.
                EXPECT_TRUE(trace.contains("去买"));
                break;
            case Outcome::JadePrompt:
                EXPECT_EQ(ConfirmPanel::confirmLabel(), "购买");
                EXPECT_EQ(ConfirmPanel::cancelLabel(), "我再想想");
                EXPECT_TRUE(ConfirmPanel::cancelShown());
                break;
            // Only Fatal gets here: the outcomes without a box have already left through the
            // continue above.
            default:
                EXPECT_EQ(ConfirmPanel::confirmLabel(), "退出游戏");
                EXPECT_FALSE(ConfirmPanel::cancelShown());
                break;
        }
        // Only the fatal boxes end the game, and only once tapped.
        const auto exitsBefore = ExitRecorder::calls().size();
        EXPECT_EQ(exitsBefore, 0u);
        ConfirmPanel::tapConfirm();
        EXPECT_EQ(ExitRecorder::calls().size(), c.outcome == Outcome::Fatal ? 1u : 0u);
        vtest::ExitRecorder::install();  // a fresh record for the next case
    }
}

// One failed reply must reach both live watches of its path, but neither the watch of another path
// nor the one that was reset. The second half follows a request through the retry prompt to its
// real end.
TEST_F(ServiceLoaderTest, AnUnsuccessfulEndIsToldToTheWatchesOfItsPathWhileTheyLive) {
    server.on(kPath, LoopbackServer::reply(R"({"status":5,"info":"不行"})"));
    int mine = 0, other = 0, dropped = 0, moved = 0;
    auto watch = ServiceLoader::watchUnsuccessfulEnd("/Rank/getFightCapacity", [&] { ++mine; });
    auto otherPath = ServiceLoader::watchUnsuccessfulEnd("/Battle/battleResult", [&] { ++other; });
    auto gone = ServiceLoader::watchUnsuccessfulEnd("/Rank/getFightCapacity", [&] { ++dropped; });
    gone.reset();
    ServiceLoader::EndWatch taken;
    {
        auto temporary = ServiceLoader::watchUnsuccessfulEnd("/Rank/getFightCapacity", [&] { ++moved; });
        // The registration has to follow the object through the move. temporary is destroyed at
        // the end of this block, yet its callback must still run once, which the check on moved
        // confirms.
        taken = std::move(temporary);
    }
    EXPECT_TRUE(taken.active());
    Probe probe;
    UrlLoaderService::getFP(probe.onSuc(), probe.onFailed());
    ASSERT_TRUE(settle());
    // The caller's failure callback took the reply, and the watches are told all the same: for
    // them an end is unsuccessful whenever it is not a success.
    EXPECT_EQ(probe.failures, 1);
    EXPECT_EQ(mine, 1);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(dropped, 0);

    // A network failure waits behind the retry prompt: the request has not
    // ended until the resent one does. A watch may end itself when told.
    resetShared();
    server.on(kPath, LoopbackServer::reply("oops", 500, "text/plain"));
    // The assignment also ends the watch that taken held before. Were the old one still
    // registered, moved would go from 1 to 3 at the next end instead of to 2.
    taken = ServiceLoader::watchUnsuccessfulEnd("/Rank/getFightCapacity", [&] {
        ++moved;
        // This removes the watch from within its own callback, so the code telling the watches
        // must cope with one of them going away in the middle of the round.
        taken.reset();
    });
    UrlLoaderService::getFP(probe.onSuc(), probe.onFailed());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(Alert::isShown());
    EXPECT_EQ(mine, 1);
    // A bare list is undecodable, so the resent request ends unsuccessfully for good instead of
    // going back behind the prompt.
    server.on(kPath, LoopbackServer::reply("[]"));
    Alert::tapConfirm();
    ASSERT_TRUE(vtest::pumpUntil(runtime, [&] { return mine == 2; }));
    EXPECT_EQ(moved, 2);
    EXPECT_FALSE(taken.active());
}

TEST_F(ServiceLoaderTest, UndecodableReplyIsLoggedWithTheAddressOnly) {
    server.on(kPath, LoopbackServer::reply("{broken"));
    vtest::TraceCapture trace;
    // The fixture's TearDown puts the old token back, so the test does not do it itself.
    UrlLoaderService::token = "secret-token";
    UrlLoaderService::getFP([](const json&) {});
    ASSERT_TRUE(settle());
    EXPECT_TRUE(trace.contains("JSON DECODE FAILED,url=" + server.baseUrl() + kPath));
    EXPECT_FALSE(trace.contains("secret-token"));
}

// Found by fuzzing: a reply nested some ten thousand levels deep ran the game
// out of stack while its data was copied for the caller.
TEST_F(ServiceLoaderTest, RepliesNestedTooDeeplyAreRefusedLikeUndecodableOnes) {
    // Builds valid JSON of a chosen depth: nested(3) is "[[[]]]".
    auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    struct Case {
        const char* name;
        std::string reply;
        bool accepted;
    };
    // The limit lies between the first two rows. The envelope object adds one level, so 128 levels
    // in all are accepted and 129 are refused. The deeper rows put the nesting in data, in info
    // and in a reply without an envelope.
    const Case cases[] = {
        {"data 127 levels below the envelope", R"({"status":200,"data":)" + nested(127) + "}", true},
        {"data 128 levels below the envelope", R"({"status":200,"data":)" + nested(128) + "}", false},
        {"data 100000 levels deep", R"({"status":200,"data":)" + nested(100000) + "}", false},
        {"a message 100000 levels deep", R"({"status":5,"keep":1,"info":)" + nested(100000) + "}", false},
        {"a bare list 100000 levels deep", nested(100000), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetShared();
        TextAlert::showTextTips("-");
        server.on(kPath, LoopbackServer::reply(c.reply));
        Probe probe;
        UrlLoaderService::getFP(probe.onSuc(), probe.onFailed());
        ASSERT_TRUE(settle());
        EXPECT_EQ(probe.successes, c.accepted ? 1 : 0);
        // A failure callback was given, but a refused reply does not go to it: there is no status
        // to hand over, only the toast about decoding.
        EXPECT_EQ(probe.failures, 0);
        EXPECT_EQ(lastToast(), c.accepted ? std::string("-") : std::string(ServiceLoader::MSG_DECODE_FAILED));
        EXPECT_FALSE(ConfirmPanel::isShown());
    }
}

// A hostile server: megabytes of "[" or a body without end. Each reply is
// dropped as undecodable without reading more than the cap, and the next
// request goes through.
TEST_F(ServiceLoaderTest, HostileRepliesEndAsUndecodableAndTheNextRequestWorks) {
    // 262144 bytes. The 200000 brackets stay below it, so their depth is what refuses them, while
    // the long text exceeds it by the 24 bytes of JSON around it. The 80000 empty objects take
    // about 240000 bytes, so there the number of values counts and not the length.
    constexpr std::size_t kCap = 256 * 1024;
    auto limits = engine::HttpClient::settings();
    limits.maxReplyBytes = kCap;
    limits.transferTimeoutMs = 5000;  // the cap, not the clock, ends them
    engine::HttpClient::setSettings(limits);
    // Sends chunks of 16 KiB and never marks the body as finished, so the exchange ends only when
    // the client stops reading. The provider passes on the result of write, which ends it once the
    // connection is gone.
    auto endless = [](const vtest::LoopbackServer::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/json", [](std::size_t, httplib::DataSink& sink) {
            static const std::string chunk(16 * 1024, '[');
            return sink.write(chunk.data(), chunk.size());
        });
    };
    struct Case {
        const char* name;
        LoopbackServer::Handler reply;
    };
    const Case cases[] = {
        {"a list opened 200000 times", LoopbackServer::reply(std::string(200000, '['))},
        {"a body longer than the cap", LoopbackServer::reply(R"({"status":200,"data":")" + std::string(kCap, 'x') + "\"}")},
        {"a body without end", endless},
        {"a body within the cap that decodes past the budget (80000 empty objects)",
         LoopbackServer::reply(R"({"status":200,"data":)" + vtest::rowList(80000, [](int) { return "{}"; }) + "}")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetShared();
        TextAlert::showTextTips("-");
        vtest::TraceCapture trace;
        server.on(kPath, c.reply);
        Probe probe;
        UrlLoaderService::getFP(probe.onSuc(), probe.onFailed());
        ASSERT_TRUE(settle());
        // Neither callback may run, not even the one for failures, since nothing usable was
        // decoded.
        EXPECT_EQ(probe.successes + probe.failures, 0);
        EXPECT_EQ(lastToast(), ServiceLoader::MSG_DECODE_FAILED);
        EXPECT_TRUE(trace.contains("JSON DECODE FAILED,url="));
        EXPECT_FALSE(Alert::isShown());  // no retry prompt: sending again would not help
        EXPECT_EQ(ServiceLoader::waitingForRetry(), 0u);

        server.on(kPath, LoopbackServer::reply(R"({"status":200,"data":{"ok":1}})"));
        // The same Probe serves again. Its counters were still at zero, so the single success
        // expected below belongs to this second request.
        UrlLoaderService::getFP(probe.onSuc(), probe.onFailed());
        ASSERT_TRUE(settle());
        EXPECT_EQ(probe.successes, 1);
    }
    // A body as long as the cap allows, of few values, is within the budget.
    Probe probe;
    // The text is 262044 characters and the JSON around it 33, which makes 262077 bytes and stays
    // within the cap of 262144. TearDown restores the HTTP settings changed above.
    server.on(kPath, LoopbackServer::reply(R"({"status":200,"data":{"text":")" + std::string(kCap - 100, 'x') + "\"}}"));
    UrlLoaderService::getFP(probe.onSuc(), probe.onFailed());
    ASSERT_TRUE(settle());
    EXPECT_EQ(probe.successes, 1);
}

// A broken connection, an error status and a timeout must look alike to the caller: no callback,
// one prompt, and the request held until the tap.
TEST_F(ServiceLoaderTest, NetworkFailuresEndAtTheRetryPromptAndATapResendsTheSameBytes) {
    struct Case {
        const char* name;
        LoopbackServer::Handler failing;
        // Set for the row whose failure is the time limit itself. It runs with hastyLimits, the
        // others with patientLimits, so that the clock does not decide their outcome.
        bool timesOut = false;
    };
    const Case cases[] = {
        {"server closing mid-reply", LoopbackServer::closeMidReply()},
        {"HTTP 500", LoopbackServer::reply("oops", 500, "text/plain")},
        {"slow server past the time limit", server.hang(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::HttpClient::setSettings(c.timesOut ? vtest::hastyLimits() : vtest::patientLimits());
        resetShared();
        // The check at the end expects exactly two requests, the first and the resent one, so
        // those of the previous case must not be counted.
        server.clearRequests();
        server.on(kPath, c.failing);
        vtest::TraceCapture trace;
        Probe probe;
        UrlLoaderService::getFP(probe.onSuc(), probe.onFailed());
        ASSERT_TRUE(settle());
        EXPECT_TRUE(Alert::isShown());
        EXPECT_EQ(Alert::text(), ServiceLoader::MSG_NETWORK);
        EXPECT_EQ(Alert::confirmLabel(), "确定");
        EXPECT_TRUE(trace.contains("ServiceLoader error:"));
        EXPECT_EQ(probe.successes + probe.failures, 0);
        EXPECT_EQ(ServiceLoader::waitingForRetry(), 1u);

        // The reply is replaced before the tap, because the tap sends the request again at once
        // and would otherwise meet the failing handler.
        server.on(kPath, LoopbackServer::reply(R"({"status":200,"data":{"ok":1}})"));
        // The timeout row ran with short limits. They are lifted before the resend so that the
        // good reply is not cut off as well.
        engine::HttpClient::setSettings(vtest::patientLimits());
        Alert::tapConfirm();
        ASSERT_TRUE(vtest::pumpUntil(runtime, [&] { return probe.successes == 1; }));
        ASSERT_TRUE(settle());
        auto requests = server.requests();
        ASSERT_EQ(requests.size(), 2u);
        // The bodies must match byte for byte, so the resend has to use what was kept from the
        // first attempt and not build the request anew.
        EXPECT_EQ(requests[1].body, requests[0].body);
        EXPECT_EQ(probe.failures, 0);
        EXPECT_EQ(ServiceLoader::waitingForRetry(), 0u);
    }
}

// Every tap leads to another attempt and another prompt: the number of tries has no effect on the
// handling.
TEST_F(ServiceLoaderTest, RefusedConnectionRetriesWithoutLimitOnEachTap) {
    int deadPort = 0;
    {
        // This server is started only to obtain a port number. It is destroyed at the end of the
        // block, so nothing listens on that port and connections to it are refused.
        LoopbackServer gone;
        deadPort = gone.port();
    }
    varnholt::ConfigInfo::REQUEST_BASE_URL = "http://127.0.0.1:" + std::to_string(deadPort) + "/game";
    vtest::TraceCapture trace;
    Probe probe;
    UrlLoaderService::getFP(probe.onSuc());
    for (int attempt = 0; attempt < 3; ++attempt) {
        ASSERT_TRUE(settle());
        ASSERT_TRUE(Alert::isShown());
        Alert::tapMask();  // the dim area around the box retries too
    }
    ASSERT_TRUE(settle());
    // The first attempt and the three taps log one error each, 1 + 3 = 4. rfind with position 0
    // matches only lines that begin with the text. The settle() before this lets the fourth
    // failure arrive.
    EXPECT_EQ(std::count_if(trace.lines().begin(), trace.lines().end(),
                            [](const std::string& l) { return l.rfind("ServiceLoader error:", 0) == 0; }),
              4);
    EXPECT_EQ(probe.successes, 0);
}

TEST_F(ServiceLoaderTest, TheSpinnerComesBackForTheRetryOnlyIfItWasUp) {
    for (bool spinnerUp : {true, false}) {
        SCOPED_TRACE(spinnerUp ? "spinner up" : "spinner hidden");
        resetShared();
        server.on(kPath, LoopbackServer::reply("", 500));
        if (spinnerUp) LoadingSpinner::show();
        UrlLoaderService::getFP([](const json&) {});
        ASSERT_TRUE(settle());
        // The prompt takes the spinner down in both runs, so whether it was up has to be
        // remembered for the waiting request.
        EXPECT_FALSE(LoadingSpinner::isShown());
        server.on(kPath, LoopbackServer::reply(R"({"status":200})"));
        Alert::tapConfirm();
        // Checked before the loop turns again: the tap itself brings the spinner back, not the
        // arrival of the reply.
        EXPECT_EQ(LoadingSpinner::isShown(), spinnerUp);
        ASSERT_TRUE(settle());
    }
}

// Two requests fail with different error statuses before anyone taps. They wait together behind a
// single prompt, and one tap must send both.
TEST_F(ServiceLoaderTest, OneTapResendsEveryRequestThatFailedUnderThePrompt) {
    server.on("/game/Notice/getNotice", LoopbackServer::reply("", 500));
    server.on("/game/Notice/getAnnouncement", LoopbackServer::reply("", 502));
    std::vector<std::string> done;
    UrlLoaderService::getNotice([&](const json&) { done.push_back("notice"); });
    UrlLoaderService::getAnn([&](const json&) { done.push_back("ann"); });
    ASSERT_TRUE(settle());
    EXPECT_EQ(ServiceLoader::waitingForRetry(), 2u);
    ASSERT_EQ(server.requestCount(), 2u);

    server.on("/game/Notice/getNotice", LoopbackServer::reply(R"({"status":200})"));
    server.on("/game/Notice/getAnnouncement", LoopbackServer::reply(R"({"status":200})"));
    Alert::tapConfirm();
    ASSERT_TRUE(settle());
    // The order in which the two replies are handled is not fixed, so the names are sorted before
    // they are compared.
    std::sort(done.begin(), done.end());
    EXPECT_EQ(done, (std::vector<std::string>{"ann", "notice"}));
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 4u);
    // The first round had settled before the tap, so entries 0 and 1 are the original requests and
    // 2 and 3 the resent ones. Within a round the order may differ, hence the sorting of each
    // pair.
    std::vector<std::string> first = {requests[0].path, requests[1].path};
    std::vector<std::string> resent = {requests[2].path, requests[3].path};
    std::sort(first.begin(), first.end());
    std::sort(resent.begin(), resent.end());
    EXPECT_EQ(resent, first);
    EXPECT_FALSE(Alert::isShown());
}

TEST_F(ServiceLoaderTest, ASignedResultIsResentWithTheSameSignatureAndStatistics) {
    // levelWin puts these statistics into verifyData when it is called, so the value has to be set
    // before the call.
    AntiHackData::atk = 120;
    UrlLoaderService::token = "tok";
    server.on("/game/Mission/missionSuccess", LoopbackServer::reply("", 500));
    BattleInfo info;
    int wins = 0;
    UrlLoaderService::levelWin(3, info, "key1", [&](const json&) { ++wins; });
    ASSERT_TRUE(settle());
    AntiHackData::atk = 999;  // the battle record changes before the tap: the resend does not
    server.on("/game/Mission/missionSuccess", LoopbackServer::reply(R"({"status":200})"));
    Alert::tapConfirm();
    ASSERT_TRUE(settle());
    // The fixture does not save AntiHackData, so the value is put back to 0 here for the tests
    // that follow.
    AntiHackData::atk = 0;
    EXPECT_EQ(wins, 1);
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].body, requests[0].body);
    // Equal bodies alone would not show which value was sent. This makes sure that it is the 120
    // from the time of the call and not the later 999.
    EXPECT_NE(requests[1].field("verifyData").find("\"atk\":120"), std::string::npos);
}

// Covers status 4001 without a failure callback and with nothing but the status in the reply; the
// table of envelopes has it with a callback and a message.
TEST_F(ServiceLoaderTest, RejectedResultExitsThroughTheHookAfterTheDialog) {
    server.on("/game/Copy/success", LoopbackServer::reply(R"({"status":4001})"));
    BattleInfo info;
    Probe probe;
    LoadingSpinner::show();
    UrlLoaderService::instanceWin(info, "k", probe.onSuc());
    ASSERT_TRUE(settle());
    EXPECT_FALSE(LoadingSpinner::isShown());
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "数据不合法，关卡挑战失败。");
    // The box only announces the rejection, and the exit waits for the tap. ExitRecorder notes the
    // exit code instead of ending the test process.
    EXPECT_TRUE(ExitRecorder::calls().empty());
    ConfirmPanel::tapConfirm();
    EXPECT_EQ(ExitRecorder::calls(), std::vector<int>{0});
    EXPECT_EQ(probe.successes, 0);
}

TEST_F(ServiceLoaderTest, TheFatalBoxEndsTheGameThroughTheStoreSdksExitStep) {
    // A store SDK that asks its own question: the game ends only when it lets it.
    std::function<void()> pendingExit;
    // The hook is given the rest of the exit as a function. Storing it without calling it plays a
    // store dialog that the player has not answered yet.
    varnholt::PlatformManager::exitStep = [&](const std::function<void()>& done) { pendingExit = done; };
    // With no keep in the reply and no failure callback, status 5 leads to the fatal box.
    server.on(kPath, LoopbackServer::reply(R"({"status":5})"));
    Probe probe;
    UrlLoaderService::getFP(probe.onSuc());
    ASSERT_TRUE(settle());
    ASSERT_TRUE(ConfirmPanel::isShown());
    ConfirmPanel::tapConfirm();
    // The tap has reached the hook, but the game must not end until the stored function is called.
    EXPECT_TRUE(ExitRecorder::calls().empty());
    ASSERT_TRUE(pendingExit);
    pendingExit();
    // The hook refers to the local pendingExit and the fixture does not reset it. Left in place,
    // it would write to a dead variable when a later test exits.
    varnholt::PlatformManager::exitStep = nullptr;
    EXPECT_EQ(ExitRecorder::calls(), std::vector<int>{0});
}

TEST_F(ServiceLoaderTest, OfflineModeSendsNothingAndCallsNothing) {
    varnholt::ConfigInfo::ISNET = false;
    // Every path would answer with a success, so a request that slipped out would show in the
    // callback counter as well as in the server's count.
    server.onAny(LoopbackServer::reply(R"({"status":200})"));
    Probe probe;
    UrlLoaderService::getAnn(probe.onSuc());
    UrlLoaderService::getDiamond(60, probe.onSuc(), probe.onFailed());
    UrlLoaderService::accountLogin(probe.onSuc());
    BattleInfo info;
    UrlLoaderService::levelWin(3, info, "k", probe.onSuc(), probe.onFailed());
    EXPECT_EQ(engine::HttpClient::pendingCount(), 0u);
    // Turning the loop a few times gives a request that was queued by mistake the chance to reach
    // the server before the count is read.
    for (int i = 0; i < 20; ++i) runtime.step();
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(probe.successes + probe.failures, 0);
}

// Sends a login, a registration and a signed result with recognisable values, then searches the
// captured trace for each of them.
TEST_F(ServiceLoaderTest, TheLogOfALoginAndASignedResultHoldsNoSecret) {
    server.onAny(LoopbackServer::reply(R"({"status":200,"data":{}})"));
    UrlLoaderService::token = "T0KEN-secret";
    UrlLoaderService::deviceToken = "DEV-secret";
    const std::string password = "pa ss&word";
    // The pre-login is given this digest and the registration the plain password, so the log is
    // searched for both forms.
    const std::string digest = engine::MD5::hash(password);
    vtest::TraceCapture trace;
    UrlLoaderService::accountPreLogin("me@x.cn", digest, [](const json&) {}, [](const json&) {});
    UrlLoaderService::accountReg("me@x.cn", password, [](const json&) {}, [](const json&) {});
    UrlLoaderService::login("login-key-secret", [](const json&) {});
    BattleInfo info;
    UrlLoaderService::levelWin(2, info, "battle-key-secret", [](const json&) {});
    ASSERT_TRUE(settle());
    ASSERT_EQ(server.requestCount(), 4u);
    std::string sign;
    // The signature is made inside levelWin, so the test can only learn it from the request that
    // the server received.
    for (const auto& r : server.requests())
        if (r.path == "/game/Mission/missionSuccess") sign = r.field("sign");
    // Stops the test if the mission request was not found or carried no signature, because
    // searching the log for an empty text would prove nothing.
    ASSERT_EQ(sign.size(), 32u);
    // These two checks show that the requests were logged at all. Without them an empty trace
    // would pass the search for secrets below.
    EXPECT_TRUE(trace.contains("[post url to server] " + server.baseUrl() + "/acc/Account/prelogin"));
    EXPECT_TRUE(trace.contains("[post complete] " + server.baseUrl() + "/game/Mission/missionSuccess"));
    for (const std::string& secret : {std::string("T0KEN-secret"), std::string("DEV-secret"), password, digest,
                                      std::string("login-key-secret"), std::string("battle-key-secret"), sign}) {
        SCOPED_TRACE(secret);
        EXPECT_FALSE(trace.contains(secret));
    }
}
