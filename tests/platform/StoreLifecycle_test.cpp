// The store SDKs in the application's life: the start that waits for the UC
// kit, the floating buttons on activation and deactivation, the exit through
// the store's own screen, the player reports and the restart after an account
// switch.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ane/KitEvents.h"
#include "app/Qel.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/native/DeviceServices.h"
#include "platform/StoreFixture.h"
#include "support/ExitRecorder.h"
#include "support/TraceCapture.h"
#include "utils/GameUtils.h"

using namespace varnholt;

namespace {

class StoreLifecycle : public vtest::StoreFixture {
protected:
    // Clears the player and the chosen server, which the report test sets globally. The override
    // replaces the base version, so the base must be called explicitly or its listeners and saved
    // globals would stay behind.
    void TearDown() override {
        GameUtils::resetMyInfo();
        UrlLoaderService::clearCurServer();
        StoreFixture::TearDown();
    }
};

}  // namespace

TEST_F(StoreLifecycle, AUcStartWaitsForTheKitTheOthersCallBackAtOnce) {
    build(P::PAY_TYPE_UC);
    ConfigInfo::RELEASE = false;
    int started = 0;
    P::preInit([&] { ++started; });
    EXPECT_EQ(started, 0) << "nothing of the game is built before the UC kit is ready";
    auto init = ext.callsOf(extOf(P::PAY_TYPE_UC), "INIT");
    ASSERT_EQ(init.size(), 1u);
    // The argument types count as well as the values, hence the explicit int64 and string. The
    // address is the base that SetUp put into ConfigInfo, followed by /Uc/ucLogin.
    EXPECT_EQ(init[0].args, (engine::NativeArgs{true, std::int64_t{0}, std::int64_t{0},
                                                std::string("http://acc.example/Uc/ucLogin")}))
        << "debug mode in a development build; no ids in this build";
    status(UcEvents::UC_SDK_STATUS);
    EXPECT_EQ(started, 1);
    status(UcEvents::UC_SDK_STATUS);
    EXPECT_EQ(started, 1) << "a later ready status finds nothing to call";
    EXPECT_TRUE(events.empty()) << "the UC ready status is the start's, not the login's";
    EXPECT_EQ(P::init(), 0);
    EXPECT_EQ(events, std::vector<std::string>{PlatformEvent::INIT_COMPLETE}) << "init only announces";

    // No status is sent in this loop, so each callback must have run before preInit returned. The
    // list includes both Android kits and an iOS one.
    for (int pay : {P::PAY_TYPE_BAIDU, P::PAY_TYPE_OPPO, P::PAY_TYPE_91, P::PAY_TYPE_IAPPPAY}) {
        build(pay);
        int done = 0;
        P::preInit([&] { ++done; });
        EXPECT_EQ(done, 1) << pay;
    }
}

TEST_F(StoreLifecycle, AUcBuildWithoutItsKitStillStarts) {
    build(P::PAY_TYPE_UC);
    // The refusal has to be in place before preInit. With the kit available, the start would wait
    // for a ready status that this test never sends.
    ext.refuse(extOf(P::PAY_TYPE_UC));
    vtest::TraceCapture traces;
    int started = 0;
    P::preInit([&] { ++started; });
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(traces.contains("UC"));
}

TEST_F(StoreLifecycle, FloatingButtonsFollowTheBackgroundByTheTable) {
    using Args = engine::NativeArgs;
    struct Case {
        int payType;
        std::vector<std::pair<std::string, Args>> onActivate;
        std::vector<std::pair<std::string, Args>> onDeactivate;
    };
    // Each list holds the exact calls in order, and an empty list means the kit must not be called
    // at all. The kits differ in form: OPPO gets the integers 1 and 0, UC a boolean, and YYH two
    // separate functions without arguments. Baidu is tested on its own below, because there the
    // moment of the call matters too.
    const std::vector<Case> cases = {
        {P::PAY_TYPE_OPPO, {{"SET_SPRITE", {std::int64_t{1}}}}, {{"SET_SPRITE", {std::int64_t{0}}}}},
        {P::PAY_TYPE_UC, {{"SHOW_FLOAT_BUTTON", {true}}}, {{"SHOW_FLOAT_BUTTON", {false}}}},
        {P::PAY_TYPE_YYH, {{"SHOW_FLOAT_BUTTON", {}}}, {{"HIDE_FLOAT_BUTTON", {}}}},
        {P::PAY_TYPE_ANZHI, {{"SHOW_FLOATICON", {true}}}, {{"SHOW_FLOATICON", {false}}}},
        {P::PAY_TYPE_GAMEBOX, {{"SHOW_FLOAT_BUTTON", {true}}}, {{"SHOW_FLOAT_BUTTON", {false}}}},
        {P::PAY_TYPE_DOWNJOY, {{"ON_RESUME", {}}}, {}},
        {P::PAY_TYPE_91, {{"NdPause", {}}}, {}},
        {P::PAY_TYPE_91_test, {{"NdPause", {}}}, {}},
        {P::PAY_TYPE_LENOVO, {}, {}},
        {P::PAY_TYPE_MI, {}, {}},
    };
    // Unlike kitCalls(), this keeps the arguments. Calls to other extensions are filtered out.
    auto seen = [&](int pay) {
        std::vector<std::pair<std::string, Args>> out;
        for (const auto& c : ext.calls())
            if (c.extensionId == extOf(pay)) out.emplace_back(c.function, c.args);
        return out;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payType);
        build(c.payType);
        ext.clearCalls();
        P::onActivate();
        EXPECT_EQ(seen(c.payType), c.onActivate);
        ext.clearCalls();
        P::onDeactivate();
        // Gives a deferred call time to arrive before the check, so an empty list, as for DOWNJOY,
        // also rules out a late call.
        stage.runtime().advance(5);
        EXPECT_EQ(seen(c.payType), c.onDeactivate);
    }
}

TEST_F(StoreLifecycle, BaidusPauseRunsAfterTheDeactivationReturned) {
    build(P::PAY_TYPE_BAIDU);
    P::onActivate();
    EXPECT_EQ(kitCalls(), std::vector<std::string>{"ON_RESUME"});
    ext.clearCalls();
    P::onDeactivate();
    EXPECT_TRUE(kitCalls().empty()) << "not inside the deactivation";
    // The pause is queued and needs the stage to advance; without this step the list would still
    // be empty.
    stage.runtime().advance(1);
    EXPECT_EQ(kitCalls(), std::vector<std::string>{"ON_PAUSE"});
}

TEST_F(StoreLifecycle, TheUcExitScreenEndsTheGameOnlyWhenThePlayerLeaves) {
    build(P::PAY_TYPE_UC);
    P::preInit({});
    int exits = 0;
    P::onExit([&] { ++exits; });
    // Only the last call is compared, because preInit has already called INIT on the same kit.
    EXPECT_EQ(kitCalls().back(), "EXIT");
    status(UcEvents::UC_EXIT_CONTINUE_STATUS);
    EXPECT_EQ(exits, 0) << "the player stays";
    // There is no second onExit, so the callback stored by the first must survive the continue
    // status. The count goes 0, 0, 1, 1 over the whole test.
    status(UcEvents::UC_EXIT_STATUS);
    EXPECT_EQ(exits, 1);
    status(UcEvents::UC_EXIT_STATUS);
    EXPECT_EQ(exits, 1) << "the stored exit runs once";
}

TEST_F(StoreLifecycle, EachKitsExitStepComesBeforeTheExit) {
    struct Case {
        int payType;
        // The function the kit must receive on exit, or empty when the store has no exit step and
        // the callback runs with no kit call.
        std::string call;
    };
    for (const auto& c : std::vector<Case>{{P::PAY_TYPE_BAIDU, "EXIT"},
                                           {P::PAY_TYPE_ANZHI, "DESTORY_FLOATICON"},
                                           {P::PAY_TYPE_GAMEBOX, "DESTORY_FLOAT_BUTTON"},
                                           {P::PAY_TYPE_MZ, "EXIT"},
                                           {P::PAY_TYPE_YYH, "EXIT"},
                                           {P::PAY_TYPE_OPPO, ""},
                                           {P::PAY_TYPE_91, ""}}) {
        SCOPED_TRACE(c.payType);
        build(c.payType);
        ext.clearCalls();
        // 99 is a count no case reaches, so a callback that never runs fails the comparison below.
        // For BAIDU the callback must see 1 call, which proves EXIT came first; for OPPO it sees
        // 0.
        std::size_t callsAtExit = 99;
        P::onExit([&] { callsAtExit = kitCalls().size(); });
        EXPECT_EQ(kitCalls(), c.call.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.call});
        EXPECT_EQ(callsAtExit, kitCalls().size());
        // Comes after the checks because it may call the kit again; clearCalls() drops that call
        // at the start of the next case.
        P::onExit({});  // a missing callback is skipped
    }
}

TEST_F(StoreLifecycle, TheFatalExitStillGoesThroughAReplacedExitStep) {
    build(P::PAY_TYPE_UC);
    std::function<void()> pending;
    // This step keeps done without running it, as a store screen waiting for the player would.
    // That separates asking to exit from exiting.
    P::exitStep = [&](const std::function<void()>& done) { pending = done; };
    Qel::tryToExit();
    EXPECT_TRUE(vtest::ExitRecorder::calls().empty());
    EXPECT_TRUE(kitCalls().empty()) << "the replaced step stands in for the store's";
    // An assertion that stops the test, since calling an empty std::function throws.
    ASSERT_TRUE(pending);
    pending();
    EXPECT_EQ(vtest::ExitRecorder::calls(), std::vector<int>{0});
}

TEST_F(StoreLifecycle, ThePlayerReportsCarryTheChosenServersId) {
    auto& me = GameUtils::myInfo();
    me.uid = 90017;
    me.nickName = "关羽";
    UrlLoaderService::setCurServer({27, "七区 长坂", 2, "http://game.example"});

    build(P::PAY_TYPE_OPPO);
    P::submitLoginInfo();
    auto oppo = ext.callsOf(extOf(P::PAY_TYPE_OPPO), "SUBMIT_INFO");
    ASSERT_EQ(oppo.size(), 1u);
    // OPPO takes the level as text, whereas the UC report below carries it as a number.
    EXPECT_EQ(oppo[0].args, (engine::NativeArgs{std::int64_t{27}, std::string("关羽"),
                                                std::to_string(me.level())}));

    build(P::PAY_TYPE_UC);
    P::submitLoginInfo();
    auto uc = ext.callsOf(extOf(P::PAY_TYPE_UC), "SUBMIT_EX_DATA");
    ASSERT_EQ(uc.size(), 1u);
    // UC receives a single string argument containing JSON, so the fields are compared after
    // parsing.
    const auto json = nlohmann::json::parse(std::get<std::string>(uc[0].args.at(0)));
    EXPECT_EQ(json["zoneId"], 27);
    EXPECT_EQ(json["zoneName"], "七区 长坂");
    EXPECT_EQ(json["roleId"], 90017);
    EXPECT_EQ(json["roleName"], "关羽");
    EXPECT_EQ(json["roleLevel"], me.level());
    // Looked up in the raw text, because the parsed object does not keep the order of the fields.
    // Position 2 is right after the opening brace and quote, so roleId must come first.
    EXPECT_EQ(std::get<std::string>(uc[0].args.at(0)).find("roleId"), 2u) << "the fields in their order";

    ext.clearCalls();
    for (int pay : {P::PAY_TYPE_LENOVO, P::PAY_TYPE_BAIDU, P::PAY_TYPE_91}) {
        build(pay);
        P::submitLoginInfo();
        P::submitCreatePlayerInfo();
    }
    // The calls were cleared once before the loop, so this covers both reports for all three pay
    // types, and it looks at every extension, not just the current kit.
    EXPECT_TRUE(ext.calls().empty());
}

TEST_F(StoreLifecycle, ARestartEndsTheGameThroughTheStoreThenRestarts) {
    std::vector<std::string> order;
    engine::DeviceServices::setRestart([&] { order.push_back("restart"); });
    // This step finishes at once, so the whole restart runs inside restartAppByService and the
    // order can be read straight afterwards.
    P::exitStep = [&](const std::function<void()>& done) {
        order.push_back("exit step");
        done();
    };
    build(P::PAY_TYPE_GAMEBOX);
    P::restartAppByService();
    EXPECT_EQ(order, (std::vector<std::string>{"exit step", "restart"}));
    // The game's own exit is recorded as well, once and with code 0, beside the restart.
    EXPECT_EQ(vtest::ExitRecorder::calls(), std::vector<int>{0});

    order.clear();
    build(P::PAY_TYPE_AISI);  // iOS: no restart facility, the game only ends
    P::restartAppByService();
    // The restart function and the exit step set above are still in place; only the order was
    // cleared. The missing "restart" therefore comes from the switch to iOS that build() makes for
    // AISI.
    EXPECT_EQ(order, std::vector<std::string>{"exit step"});
}
