// The login screen's frames as a player sees them, at the design width and on
// a 16:9 screen: loading, ready (own accounts), the server list and a long
// e-mail on the account button. Set VARNHOLT_FRAME_DIR to keep them as PNGs.
#include <gtest/gtest.h>

#include "data/gameConst/GameConstData.h"
#include "engine/display/Pixels.h"
#include "data/info/event/MyEvent.h"
#include "login/LoginFixture.h"
#include "login/account/AccountBtn.h"
#include "login/serverList/ServerListItemView.h"
#include "login/serverList/ServerListView.h"
#include "login/serverList/ServerSelectedView.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"

using namespace varnholt;
using vtest::LoopbackServer;

namespace {

// Walks one login screen through its states in a fixed order, because each state is reached from
// the one before: loading, ready, server list open, list closed with a long e-mail. The test
// parameter is the width handed to LoginFixture, so the walk runs once at 960 and once at 1136.
// Positions are compared with GameConstData::STAGE_WIDTH as it stands at run time, which lets the
// same checks serve both widths.
class LoginScreens : public vtest::LoginFixture, public testing::WithParamInterface<int> {
protected:
    LoginScreens() : LoginFixture(GetParam()) {}
    // Puts the width into the picture's name, as in "login-ready-960", so the two runs keep
    // separate files.
    [[nodiscard]] std::string name(const std::string& what) const {
        return "login-" + what + "-" + std::to_string(GetParam());
    }
};

// Whether the object lies whole inside the stage.
bool onStage(const std::shared_ptr<engine::DisplayObject>& object) {
    // The limits are inclusive: an object that ends exactly at STAGE_WIDTH or at y 640 still
    // counts as inside.
    const auto b = object->getBounds(nullptr);
    return b.x >= 0 && b.y >= 0 && b.x + b.width <= GameConstData::STAGE_WIDTH && b.y + b.height <= 640;
}

// Middle of the bounds: x 430 with width 100 gives 480, the centre of a 960 stage.
double centreX(const std::shared_ptr<engine::DisplayObject>& object) {
    const auto b = object->getBounds(nullptr);
    return b.x + b.width / 2;
}

}  // namespace

TEST_P(LoginScreens, LoadingThenReadyWithTheChosenServerAndTheAccount) {
    nlohmann::json list = {{"serverList", nlohmann::json::array()}, {"lastLoginSid", 3}, {"lastLoginSid2", 6}};
    const char* names[] = {"一区 桃园", "二区 虎牢", "三区 赤壁", "四区 官渡", "五区 长坂", "六区 定军", "七区 街亭"};
    const int statuses[] = {2, 3, 1, 4, 5, 2, 5};
    // Ids run from 1 to 7, so the last-login ids 3 and 6 above both name a server in the list.
    for (int i = 0; i < 7; ++i)
        list["serverList"].push_back(
            {{"id", i + 1}, {"name", names[i]}, {"status", statuses[i]}, {"url", server.baseUrl() + "/game"}});
    server.on("/acc/Account/login", LoopbackServer::reply(accountReply()));
    server.on("/acc/Account/getServerList", LoopbackServer::reply(ok(list)));
    start();
    // panel() can still be null in the first rounds, hence the test before it is used.
    ASSERT_TRUE(pump([this] { return panel() && panel()->loadingBar()->percent() >= 0.7; }));
    auto p = panel();
    stage.frame();
    stage.keep(name("loading"));
    EXPECT_TRUE(onStage(p->loadingBar()));
    EXPECT_NEAR(centreX(p->loadingBar()), GameConstData::STAGE_WIDTH / 2.0, 1);
    EXPECT_NEAR(centreX(p->tip()), centreX(p->loadingBar()), 1) << "the status text is centred on the bar";

    ASSERT_TRUE(ready());
    stage.frame();
    stage.keep(name("ready"));
    for (const auto& shown : std::vector<std::shared_ptr<engine::DisplayObject>>{
             p->startBtn(), p->settingBtn(), p->serverSelectedView(), p->accBtn()}) {
        // Stops before onStage(), which dereferences the pointer.
        ASSERT_TRUE(shown);
        EXPECT_TRUE(onStage(shown));
    }
    EXPECT_NEAR(centreX(p->startBtn()), GameConstData::STAGE_WIDTH / 2.0, 1);
    EXPECT_NEAR(centreX(p->serverSelectedView()), GameConstData::STAGE_WIDTH / 2.0, 1);
    const auto account = p->accBtn()->getBounds(nullptr), chosen = p->serverSelectedView()->getBounds(nullptr),
               startBox = p->startBtn()->getBounds(nullptr);
    // Less-or-equal lets the boxes touch but not overlap.
    EXPECT_LE(account.y + account.height, chosen.y) << "the account button stands above the chosen server";
    EXPECT_LE(chosen.y + chosen.height, startBox.y) << "the start button below them";

    tap(p->serverSelectedView());
    ASSERT_TRUE(pump([&] { return static_cast<bool>(p->serverListView()); }));
    stage.frame();
    stage.keep(name("serverlist"));
    // Hidden item views may lie outside the stage; shown ones may not.
    for (const auto& view : p->serverListView()->views()) EXPECT_TRUE(onStage(view) || !view->visible());

    // A long e-mail shrinks on the account button until it fits.
    tap(p->serverListView()->bgBtn());
    GameUtils::myInfo().accountName = "the.lord.of.the.western.provinces@example.com";
    // The name was written straight into the info object, so the event is sent by hand to make the
    // button take it up.
    GameUtils::myInfo().dispatchEventWith(MyEvent::ACCOUNT_NAME_CHANGE);
    ASSERT_TRUE(settle());
    stage.frame();
    stage.keep(name("long-email"));
    const auto label = p->accBtn()->label();
    // A strictly smaller size proves that shrinking took place; the next check proves that it was
    // enough.
    EXPECT_LT(label->fontSize(), AccountBtn::FONT_SIZE);
    EXPECT_LE(label->width(), p->accBtn()->labelRoom());
    EXPECT_LE(p->accBtn()->labelRoom(), AccountBtn::WIDTH - 10);
    EXPECT_GE(label->x(), 0);
}

INSTANTIATE_TEST_SUITE_P(Widths, LoginScreens, testing::Values(960, 1136),
                         [](const testing::TestParamInfo<int>& info) { return "w" + std::to_string(info.param); });
