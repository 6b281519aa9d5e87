// The Qihoo 360 extension's wrapper: one controller for the run, the
// unsupported-device error where the extension does not exist, the calls by
// name with their arguments, and the statuses passed on unchanged.
#include "ane/QihooKit.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ane/ANEContext.h"
#include "ane/QihooCont.h"
#include "ane/QihooEvents.h"
#include "support/ScriptedExtension.h"
#include "support/ShellReset.h"
#include "toolkit/platform/Platform.h"

using namespace varnholt;

namespace {

class AneQihooKit : public testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the scripted extension is gone
    // before reset is destroyed. GoogleTest builds a new fixture for each test.
    vtest::ShellReset reset;
    vtest::ScriptedExtension platform;
};

}  // namespace

TEST_F(AneQihooKit, TwoUsesGiveOneController) {
    Platform::type = Platform::TYPE_ANDROID;
    auto& first = QihooKit::qihoo();
    auto& second = QihooKit::qihoo();
    EXPECT_EQ(&first, &second);
    // Equal addresses alone would not show how many contexts were created; the count proves that
    // the second use made none.
    EXPECT_EQ(platform.made(QihooKit::EXT_ID), 1);
    EXPECT_EQ(first.extension().contextType(), ANEContext::QIHOO);
}

TEST_F(AneQihooKit, TheDesktopAndIosRaiseTheErrorAndMakeNoContext) {
    for (const auto& type : {Platform::TYPE_NORMAL, Platform::TYPE_IOS}) {
        Platform::type = type;
        // A hand-written try lets the message be compared as well as the type. Reaching the line
        // after the call means nothing was thrown, which is recorded as a failure without ending
        // the loop.
        try {
            (void)QihooKit::qihoo();
            ADD_FAILURE() << type << " made a controller";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "The native extension is not supported on this device!");
        }
    }
    // Checked after both platforms have run and before the switch to Android, so it covers the two
    // refusals together.
    EXPECT_EQ(platform.made(QihooKit::EXT_ID), 0);
    Platform::type = Platform::TYPE_ANDROID;
    platform.refuse(QihooKit::EXT_ID);
    EXPECT_THROW((void)QihooKit::qihoo(), std::invalid_argument) << "an Android without the extension";
}

TEST_F(AneQihooKit, CallsPassTheirArgumentsInOrder) {
    Platform::type = Platform::TYPE_ANDROID;
    auto& q = QihooKit::qihoo();
    q.init(true, "http://acc/Qihoo/qihooLogin");
    q.login();
    q.payOrder(600, "ord-1", 90017, "关羽", "60 jade", 2001, "http://acc/Pay/qihooPayNotify", "Varnholt");
    q.switchAccount();
    q.destory();
    q.registerAccount();
    q.antiAddictionQuery();
    q.exit();
    // The names are compared literally and in call order, so "DESTORY" has to keep this spelling.
    EXPECT_EQ(platform.functions(QihooKit::EXT_ID),
              (std::vector<std::string>{"INIT", "LOGIN", "PAY_ORDER", "SWITCH_ACCOUNT", "DESTORY", "REGISTER",
                                        "ANTI_ADDICTION_QUERY", "EXIT"}));
    // Index 2 is the payment, after INIT at 0 and LOGIN at 1; adding a call before it shifts the
    // index. The plain integers passed in are expected as 64-bit values.
    EXPECT_EQ(platform.calls()[2].args,
              (engine::NativeArgs{std::int64_t{600}, std::string("ord-1"), std::int64_t{90017}, std::string("关羽"),
                                  std::string("60 jade"), std::int64_t{2001},
                                  std::string("http://acc/Pay/qihooPayNotify"), std::string("Varnholt")}));
}

TEST_F(AneQihooKit, AStatusIsPassedOnUnchangedOncePerHandler) {
    Platform::type = Platform::TYPE_ANDROID;
    auto& q = QihooKit::qihoo();
    std::vector<std::pair<std::string, std::string>> heard;
    auto handler = [&](engine::Event& e) {
        // The cast to a reference throws if the event is of another type, so a wrong event cannot
        // go unnoticed.
        auto& s = dynamic_cast<engine::StatusEvent&>(e);
        heard.emplace_back(s.code(), s.level());
        EXPECT_EQ(e.currentTarget(), &q) << "from the controller itself";
    };
    q.addStatusHandler("handle360PlatformStatus", handler);
    // The same handler is added twice deliberately: the single entry expected in heard shows that
    // it still runs once per status.
    q.addStatusHandler("handle360PlatformStatus", handler);
    // The level is JSON text but must arrive as the same string, not parsed.
    platform.status(QihooKit::EXT_ID, QihooEvents::LOGIN_SUCCESS_STATUS, "{\"raw\": \"level\"}");
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, std::string>>{
                         {"LoginFinishSuccess", "{\"raw\": \"level\"}"}}));
    // One removal by name has to undo both additions; the size staying at 1 after the next status
    // shows it.
    q.removeStatusHandler("handle360PlatformStatus");
    platform.status(QihooKit::EXT_ID, QihooEvents::PAY_FAIL_STATUS, "7");
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(AneQihooKit, TheBaseRefusesAMissingContextAndADisposedOne) {
    try {
        QihooCont none(nullptr);
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("extension context instance must be given"), std::string::npos);
    }
    Platform::type = Platform::TYPE_ANDROID;
    // The context is held here as well, so its disposed state can be read after the controller has
    // let go of it. The controller is built directly, which keeps the shared one from QihooKit out
    // of the disposal.
    auto context = engine::NativeExtension::create(QihooKit::EXT_ID, ANEContext::QIHOO);
    QihooCont cont(context);
    cont.dispose();
    EXPECT_TRUE(context->disposed());
    try {
        (void)cont.extension();
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        // std::invalid_argument derives from std::logic_error, so the catch would accept it too;
        // the message tells the two errors apart.
        EXPECT_NE(std::string(e.what()).find("extension context is empty"), std::string::npos);
    }
    // A call by name after disposal must throw as well, not be dropped silently.
    EXPECT_THROW(cont.login(), std::logic_error);
}
