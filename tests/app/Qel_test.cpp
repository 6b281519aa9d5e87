/*
 * Runs the game's shell on a headless stage and checks the version, channel and pay type it
 * settles on, its error reports, its entry into the login state, and its answers to the back key
 * and to a spell in the background. The plain-function tests call Qel's static functions directly;
 * the others build a Shell, whose constructor has already carried out the start when the test body
 * begins. Much of the state is static (Qel::VERSION, Platform::type, PlatformManager,
 * QelPanelManager, GameUtils::isLoading), so tests that change it hold a ShellReset, directly or
 * inside Shell. Tests move time by stepping or advancing the runtime, and read exits back from
 * ExitRecorder.
 */
#include "app/Qel.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "panelModules/shop/SeekHeroUtil.h"

#include <new>
#include <optional>
#include <stdexcept>

#include "app/GameMain.h"
#include "engine/core/Runtime.h"
#include "engine/display/Stage.h"
#include "engine/display/StatsDisplay.h"
#include "engine/native/BackKey.h"
#include "engine/native/NativeAlert.h"
#include "engine/storage/FileStorage.h"
#include "inGame/GameFactory.h"
#include "inGame/view/BattleViewFactory.h"
#include "managers/QelPanelManager.h"
#include "platform/PlatformManager.h"
#include "support/AppFolderCopy.h"
#include "support/ExitRecorder.h"
#include "support/HeadlessStage.h"
#include "support/RawFiles.h"
#include "support/ShellReset.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"
#include "toolkit/platform/Platform.h"
#include "toolkit/slComponent/Splash.h"
#include "toolkit/sound/SoundManager.h"
#include "ui/ConfirmPanel.h"
#include "utils/GameUtils.h"
#include "TestPaths.h"

using namespace varnholt;
using vtest::ExitRecorder;

namespace {

// A headless run of the shell on a 960 × 640 stage.
struct Shell {
    // The default environment gives a desktop run (TYPE_NORMAL); {"AND 1,0", "1.7.2"} gives an
    // Android one with version 601007002. The qel is made in the body because it needs the
    // finished stage and its runtime.
    explicit Shell(QelEnvironment env = {}, int w = 960, int h = 640) : stage(w, h) {
        qel = std::make_unique<Qel>(stage.runtime(), stage.stagePtr(), std::move(env));
        stage.runtime().step();  // the engine reports its context: the root comes
        stage.runtime().advance(200);  // the base atlases load
    }
    // The shell goes first, while the stage and runtime it was handed still exist.
    ~Shell() { qel.reset(); }
    // Runs a callback that throws, as any event of the loop could.
    void throwInLoop(std::function<void()> thrower) {
        // Queued rather than called here, so the exception arises inside the runtime's step and
        // meets the shell's error handling instead of unwinding into the test.
        stage.runtime().callLater(std::move(thrower));
        stage.runtime().step();
    }
    // Member order matters: declared first, this is built before the stage and the shell and
    // destroyed after both.
    vtest::ShellReset reset;
    vtest::HeadlessStage stage;
    std::unique_ptr<Qel> qel;
};

}  // namespace

TEST(QelVersion, ThreePartsMakeTheNineDigitNumber) {
    struct Case {
        const char* version;
        const char* expected;
    };
    // The number is 600000000 + first part × 1000000 + second × 1000 + third, so 2.10.99 gives
    // 602010099. A missing part counts as 0, and so does one that is not wholly digits or is too
    // large: 1.7b.2 loses its 7 and gives 601000002. A fourth part is ignored.
    const Case cases[] = {
        {"1.7.2", "601007002"},   {"3.1.1", "603001001"},   {"2.10.99", "602010099"}, {"1.7", "601007000"},
        {"1", "601000000"},       {"", "600000000"},        {"1.x.3", "601000003"},   {"1.7.2.9", "601007002"},
        {"abc", "600000000"},     {"-1.2.3", "600002003"},  {"1.7b.2", "601000002"},  {"9999999999.1.1", "600001001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(Qel::versionNumber(c.version), c.expected);
    }
}

TEST(QelVersion, PhonesTakeTheDescriptorAndTheDesktopKeepsItsFixedValues) {
    vtest::ShellReset reset;
    Qel::initVersion("1.7", true);
    EXPECT_EQ(Qel::VERSION, "601007000");
    EXPECT_EQ(Qel::VERSION_STR, "1.7") << "the descriptor's text stays as written";
    // With false the descriptor's text is ignored. The two desktop values are independent of each
    // other: versionNumber("3.1.1") would be 603001001, not the 602008002 expected here.
    Qel::initVersion("1.7.2", false);
    EXPECT_EQ(Qel::VERSION, "602008002");
    EXPECT_EQ(Qel::VERSION_STR, "3.1.1");
}

TEST(QelConfig, ChannelAndPayTypeComeFromTheFilesOnPhonesOnly) {
    vtest::ShellReset reset;
    struct Case {
        const char* name;
        const char* channel;  // null: no file
        const char* pay;
        bool mobile;
        int expectedChannel, expectedPay;
    };
    // Unlike a version part, a file's leading number counts even with text after it: "12abc" gives
    // 12, and blanks around " 12\n" do no harm. Text without a number, or a number too large,
    // gives 0 and not the default; 1018 and 2 stand when there is no file.
    const Case cases[] = {
        {"phone without files", nullptr, nullptr, true, 1018, 2},
        {"phone with both", "2001", " 12\n", true, 2001, 12},
        {"text without a number", "channel", "12abc", true, 0, 12},
        {"a number too large", "99999999999", "7", true, 0, 7},
        {"the desktop ignores them", "2001", "12", false, 1018, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vtest::TempDir app("app");
        // A fresh folder for each case, so a file written for one case cannot be read by the next.
        engine::FileStorage::setApplicationDir(app.path());
        if (c.channel) vtest::writeRaw(app.path() / "channel.dat", c.channel);
        if (c.pay) vtest::writeRaw(app.path() / "pay.dat", c.pay);
        vtest::TraceCapture traces;
        Qel::initByConfig(c.mobile);
        EXPECT_EQ(PlatformManager::CHANNEL, c.expectedChannel);
        EXPECT_EQ(PlatformManager::PAY_TYPE, c.expectedPay);
    }
    // The last temporary folder is gone by now; later tests in this process need the build's files
    // again.
    engine::FileStorage::setApplicationDir(VARNHOLT_TEST_APP_DIR);
}

TEST(QelErrorReport, TextCarriesPlatformVersionCodeAndTheInnermostFrame) {
    vtest::ShellReset reset;
    Platform::type = Platform::TYPE_ANDROID;
    Qel::VERSION_STR = "1.7.2";
    // The frame is the text between the first "at " and the next one, which is why the line break
    // and tab before the second frame stay at the end.
    EXPECT_EQ(Qel::errorReportText(1009, "TypeError: Error #1009\n\tat Foo/bar()[Foo.as:12]\n\tat Baz/run()\n"),
              "TYPE_ANDROID1.7.2_ID_1009Foo/bar()[Foo.as:12]\n\t");
    EXPECT_EQ(Qel::errorReportText(1009, ""), "TYPE_ANDROID1.7.2_ID_1009") << "no stack, no frame";
    // The code follows from the type of the exception, not its text. ERROR_FATAL is the one that
    // also ends the application.
    EXPECT_EQ(Qel::errorCodeOf(std::make_exception_ptr(std::bad_alloc())), Qel::ERROR_FATAL);
    EXPECT_EQ(Qel::errorCodeOf(std::make_exception_ptr(std::out_of_range("x"))), 1125);
    EXPECT_EQ(Qel::errorCodeOf(std::make_exception_ptr(std::runtime_error("x"))), 1000);
}

TEST(QelErrorReport, SentOnlyPastTheLoginScreenAndTheFatalErrorEnds) {
    Shell shell;
    std::vector<std::string> reports;
    Qel::errorReporter = [&](const std::string& text) { reports.push_back(text); };
    vtest::TraceCapture traces;

    // The Shell has already entered the login state, so the state list must be emptied to test an
    // error before any state.
    QelPanelManager::reset();  // before the first state
    shell.throwInLoop([] { throw std::runtime_error("early"); });
    QelPanelManager::setPanelState(QelPanelManager::STATE_LOGIN);
    shell.throwInLoop([] { throw std::runtime_error("on the login screen"); });
    EXPECT_TRUE(reports.empty());
    // Reporting depends on the panel state and ending on the error code: here the exit is recorded
    // though no report is sent.
    shell.throwInLoop([] { throw std::bad_alloc(); });
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(ExitRecorder::calls(), std::vector<int>{0}) << "out of memory ends the application";

    QelPanelManager::setPanelState(QelPanelManager::STATE_MAIN_MENU);
    shell.throwInLoop([] { throw std::runtime_error("in the menu"); });
    ASSERT_EQ(reports.size(), 1u);
    // Platform type, version text, "_ID_", code 1000 for a runtime_error, then the frame, which
    // for a queued callback reads "later call".
    EXPECT_EQ(reports[0], "TYPE_NORMAL3.1.1_ID_1000later call\n");
    EXPECT_EQ(ExitRecorder::calls().size(), 1u) << "an ordinary error does not end the game";
    shell.throwInLoop([] { throw std::bad_alloc(); });
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(ExitRecorder::calls().size(), 2u);
}

TEST(QelStartUp, TheDesktopPlayerEntersTheLoginStateOnce) {
    Shell shell;
    EXPECT_EQ(Platform::type, Platform::TYPE_NORMAL);
    EXPECT_EQ(Qel::STAGE, &shell.stage.stage());
    ASSERT_TRUE(shell.qel->root());
    EXPECT_TRUE(shell.qel->root()->baseLoadComplete());
    // Comparing the whole list also catches a second entry into the same state.
    EXPECT_EQ(QelPanelManager::states(), std::vector<std::string>{QelPanelManager::STATE_LOGIN});
    // The cast throws if the state's data is not a bool, so this checks the type as well as the
    // value.
    EXPECT_EQ(std::any_cast<bool>(QelPanelManager::curData()), false) << "every start passes auto-start false";
    EXPECT_EQ(shell.stage.runtime().frameRate(), 30);
    EXPECT_TRUE(shell.qel->stats()) << "a development build shows the statistics";
    EXPECT_FALSE(shell.qel->splash()) << "no splash outside Android";
}

TEST(QelStartUp, TheRunsBattlesDrawTheRealViews) {
    {
        // The inner block ends the Shell's life, so that the check after it sees what its
        // destruction leaves behind.
        Shell shell;
        EXPECT_TRUE(std::dynamic_pointer_cast<BattleViewFactory>(GameFactory::viewFactory));
    }
    EXPECT_FALSE(GameFactory::viewFactory) << "the shell takes its factory with it";
}

TEST(QelStartUp, AndroidStartsTheRootOnceAfterTheSplashInEitherOrder) {
    struct Case {
        const char* name;
        bool imagePresent;  // present: the root is ready first; missing: the splash ends first
    };
    for (const Case c : {Case{"root first", true}, Case{"splash first", false}}) {
        SCOPED_TRACE(c.name);
        // Without its picture the splash ends at once; the start pictures stay.
        std::optional<vtest::AppFolderCopy> app;
        // The folder must be changed before the Shell is built, since the splash looks for its
        // picture during the constructor's run. Declared ahead of the Shell, the copy also
        // outlives it.
        if (!c.imagePresent) {
            app.emplace();
            app->remove("logo.jpg");
        }
        vtest::TraceCapture traces;
        Shell shell({"AND 1,0", "1.7.2"});
        EXPECT_EQ(Platform::type, Platform::TYPE_ANDROID);
        EXPECT_EQ(Qel::VERSION, "601007002");
        ASSERT_TRUE(shell.qel->root());
        EXPECT_TRUE(shell.qel->rootCreated());
        if (c.imagePresent) {
            EXPECT_FALSE(shell.qel->splashComplete());
            EXPECT_FALSE(shell.qel->root()->visible()) << "nothing of the engine shows during the splash";
            EXPECT_TRUE(QelPanelManager::states().empty());
            // The Shell's own 200 ms created the root but did not finish the splash; this takes
            // the clock past its end. Without the picture both had happened within those 200 ms.
            shell.stage.runtime().advance(4200);
        }
        EXPECT_TRUE(shell.qel->splashComplete());
        EXPECT_TRUE(shell.qel->root()->visible());
        EXPECT_EQ(QelPanelManager::states(), std::vector<std::string>{QelPanelManager::STATE_LOGIN})
            << "started exactly once";
        // Time for a late second start to show itself, should both the root and the splash trigger
        // one.
        shell.stage.runtime().advance(1000);
        EXPECT_EQ(QelPanelManager::states().size(), 1u);
    }
}

TEST(QelBackKey, OnTheDesktopTheGameAsksWithItsOwnBoxAndIgnoresTheKeyWhileLoading) {
    Shell shell;
    GameUtils::isLoading = true;
    engine::BackKey::press();
    EXPECT_FALSE(ConfirmPanel::isShown()) << "the login screen is loading";

    GameUtils::isLoading = false;
    engine::BackKey::press();
    EXPECT_FALSE(engine::NativeAlert::isShown()) << "no system dialog is asked for on the desktop";
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "您确定要退出游戏吗？");
    // The handler is taken off while the box is open, so another press cannot ask twice.
    // Cancelling must put it back, or the key would be dead from then on.
    EXPECT_FALSE(shell.qel->backKeyInstalled()) << "not handled while the question is open";
    ConfirmPanel::tapCancel();
    EXPECT_TRUE(shell.qel->backKeyInstalled());
    EXPECT_TRUE(ExitRecorder::calls().empty());

    engine::BackKey::press();
    ConfirmPanel::tapConfirm();
    EXPECT_EQ(ExitRecorder::calls(), std::vector<int>{0});
}

TEST(QelBackKey, OnAPhoneTheSystemDialogAsksAndTheGameBoxStandsInWhenItCannot) {
    Shell shell({"AND 1,0", "1.7.2"});
    GameUtils::isLoading = false;  // as once the login screen has loaded
    engine::BackKey::press();
    ASSERT_TRUE(engine::NativeAlert::isShown());
    EXPECT_FALSE(ConfirmPanel::isShown());
    EXPECT_EQ(engine::NativeAlert::title(), Qel::GAME_NAME);
    EXPECT_EQ(engine::NativeAlert::message(), "您确定要退出游戏吗？");
    EXPECT_EQ(engine::NativeAlert::buttons(), (std::vector<std::string>{"取消", "确定"}));
    EXPECT_FALSE(shell.qel->backKeyInstalled());
    // The answer is the index into the buttons listed above: 0 cancels, 1 confirms.
    engine::NativeAlert::answer(0);  // 取消
    EXPECT_TRUE(shell.qel->backKeyInstalled());
    EXPECT_TRUE(ExitRecorder::calls().empty());

    engine::BackKey::press();
    // A dialog that fails gives no answer, so the game's own box must take over, and its cancel
    // must reinstall the key just as the dialog's does.
    engine::NativeAlert::fail();
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "您确定要退出游戏吗？");
    ConfirmPanel::tapCancel();
    EXPECT_TRUE(shell.qel->backKeyInstalled());

    engine::BackKey::press();
    engine::NativeAlert::answer(1);  // 确定
    EXPECT_EQ(ExitRecorder::calls(), std::vector<int>{0});
}

TEST(QelBackKey, TheUcStoreAsksItsOwnQuestion) {
    Shell shell;
    GameUtils::isLoading = false;  // as once the login screen has loaded
    // Set after the shell has started, so the pay type has to be read when the key is pressed. The
    // press then leads to an exit with 0, with no system dialog and no tap on a box.
    PlatformManager::PAY_TYPE = PlatformManager::PAY_TYPE_UC;
    engine::BackKey::press();
    EXPECT_FALSE(engine::NativeAlert::isShown());
    EXPECT_EQ(ExitRecorder::calls(), std::vector<int>{0});
}

TEST(QelLifecycle, TheBackgroundSilencesAndStopsFramesAndTheReturnRestores) {
    Shell shell;
    auto& runtime = shell.stage.runtime();
    // Two different volumes, so that a return which swapped them would fail.
    SoundManager::setVolumeBGM(0.2);
    SoundManager::setVolumeFX(0.4);
    runtime.setActive(false);
    EXPECT_EQ(SoundManager::getInstance().volumeBGM(), 0);
    EXPECT_EQ(SoundManager::getInstance().volumeFX(), 0);
    EXPECT_EQ(runtime.frameRate(), 0);
    const auto frames = runtime.frameCount();
    // The clock runs on for 65 s while the frame count stands still; the same 65000 ms must come
    // back as the time away.
    runtime.advance(65000);
    EXPECT_EQ(runtime.frameCount(), frames) << "nothing is drawn in the background";

    runtime.setActive(true);
    EXPECT_DOUBLE_EQ(SoundManager::getInstance().volumeBGM(), 0.2);
    EXPECT_DOUBLE_EQ(SoundManager::getInstance().volumeFX(), 0.4);
    EXPECT_EQ(runtime.frameRate(), 30);
    EXPECT_EQ(shell.qel->timeAwayMs(), 65000);
    // The volumes are shared by the whole process, so they are set again before later tests run.
    SoundManager::setVolumeBGM(SoundManager::MAX_SOUND_VOLUME);
    SoundManager::setVolumeFX(0.5);
}

TEST(QelLifecycle, APhoneCatchesUpTheTavernClockByTheTimeAway) {
    struct Case {
        const std::string* platform;
        int secondsLeft;
    };
    // The headless runtime keeps its clocks running in the background (65 s off
    // the count-down either way); a phone, which would have stood still, also
    // catches up by the 65 s away.
    const Case cases[] = {{&Platform::TYPE_NORMAL, 1000 - 65}, {&Platform::TYPE_IOS, 1000 - 65 - 65}};
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.platform);
        Shell shell;
        auto& runtime = shell.stage.runtime();
        SeekHeroUtil::reset();
        SeekHeroUtil::init(nlohmann::json{{"cntDown1", 1000}, {"leftChance1", 1}});
        // Switched after a desktop start, so the type matters here just for the way to the
        // background and back.
        Platform::type = *c.platform;
        runtime.setActive(false);
        runtime.advance(65000);
        runtime.setActive(true);
        // From 1000 s, the desktop loses the 65 s once and shows 935; the phone loses them a
        // second time through the catch-up and shows 870.
        EXPECT_EQ(SeekHeroUtil::getTime(1), c.secondsLeft);
        Platform::type = Platform::TYPE_NORMAL;
        SeekHeroUtil::reset();
    }
}
