// A new player's way from the login to the main menu against the loopback
// game server: the opening movie with its begin steps, the nickname screen
// with its checks and "/User/createPlayer", and the starter-hero choice with
// "/User/selectHero". Offline both screens lead on without a request.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/gameConst/HeroConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/HeroSoulInfo.h"
#include "engine/controls/TextInput.h"
#include "engine/controls/TiledImage.h"
#include "toolkit/slComponent/GameLab.h"
#include "engine/display/MovieClip.h"
#include "engine/native/MoviePlayer.h"
#include "login/CreatePlayerProc.h"
#include "login/LoginFixture.h"
#include "panelModules/createPlayer/CreatePlayerPanel.h"
#include "panelModules/heroSelectedPanel/HeroSelectedPanel.h"
#include "panelModules/heroSelectedPanel/HeroSelectedTip.h"
#include "panelModules/heroSelectedPanel/HeroSoulIconView.h"
#include "support/TouchSim.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "tutorial/TutorialLogic.h"
#include "ui/Alert.h"
#include "ui/HeroCard.h"
#include "ui/PanelShots.h"

using namespace varnholt;
using vtest::LoopbackServer;
using Q = QelPanelManager;

namespace {

// Follows a new player through movie, nickname and hero choice, with the tests joining the road at
// different points. The helpers build on each other: toMovie() starts the game and taps the start
// button, toNickname() adds a SKIP event and waits for the state change, and nickname() and
// heroChoice() fetch the current panel from QelPanelManager. beginSteps() reads the server's
// request log, so it shows what was really sent. CreatePlayerProc and TutorialLogic keep static
// state, which TearDown() resets between tests.
class Onboarding : public vtest::LoginFixture {
protected:
    void SetUp() override {
        LoginFixture::SetUp();
        // Two requests may be out at once here (the begin steps): room for a busy machine.
        engine::HttpSettings patient;
        // Both limits are in milliseconds and are set before a test calls start().
        patient.connectTimeoutMs = 3000;
        patient.transferTimeoutMs = 3000;
        engine::HttpClient::setSettings(patient);
        server.on("/acc/Account/login", LoopbackServer::reply(accountReply()));
        // "exist" 0 marks the account as one without a player. The id 4711 is what the tests
        // expect until createPlayer hands out another.
        server.on("/game/User/userLogin", LoopbackServer::reply(ok({{"uid", 4711}, {"exist", 0}})));
        server.on("/game/User/setBeginStep", LoopbackServer::reply(ok(nlohmann::json::object())));
    }
    // Undoes the static changes before the base tear-down. MOVIE_1 has to be put back because one
    // test points it at a folder that does not exist, and later tests would inherit that path.
    void TearDown() override {
        CreatePlayerProc::reset();
        CreatePlayerProc::MOVIE_1 = "res/tutorial1.movie";
        TutorialLogic::reset();
        LoginFixture::TearDown();
    }
    // From the start button to the opening movie, loaded.
    std::shared_ptr<engine::MoviePlayer> toMovie() {
        start();
        // EXPECT rather than ASSERT, since gtest's ASSERT macros need a void function. The result
        // can therefore be null, and the callers check it.
        EXPECT_TRUE(ready());
        tap(panel()->startBtn());
        EXPECT_TRUE(pump([] { return CreatePlayerProc::movie() && CreatePlayerProc::movie()->loaded(); }));
        return CreatePlayerProc::movie();
    }
    // The steps reported, each once, in step order: the begin and end reports are
    // requests of their own, so when the movie ends at once both are in flight
    // together and may reach the server in either order.
    std::vector<std::string> beginSteps() const {
        std::vector<std::string> steps;
        // Duplicates are kept, so a step reported twice makes the list longer and fails the
        // comparison.
        for (const auto& r : requestsTo("/game/User/setBeginStep")) steps.push_back(r.field("step"));
        // The steps are sorted as text, which matches their number order because they are single
        // digits, "1" to "4".
        std::sort(steps.begin(), steps.end());
        return steps;
    }
    // Null when the panel is not there or has another type; hasPanel() is asked first so that
    // getPanel() is called for an existing panel.
    static std::shared_ptr<CreatePlayerPanel> nickname() {
        return Q::hasPanel(Q::PANEL_CREATE_PLAYER)
                   ? std::dynamic_pointer_cast<CreatePlayerPanel>(Q::getPanel(Q::PANEL_CREATE_PLAYER))
                   : nullptr;
    }
    // Follows the same null rule as nickname().
    static std::shared_ptr<HeroSelectedPanel> heroChoice() {
        return Q::hasPanel(Q::PANEL_HERO_SELECTED)
                   ? std::dynamic_pointer_cast<HeroSelectedPanel>(Q::getPanel(Q::PANEL_HERO_SELECTED))
                   : nullptr;
    }
    // Straight to the nickname screen of a new player.
    std::shared_ptr<CreatePlayerPanel> toNickname() {
        auto movie = toMovie();
        // Without a movie the event is left out and the wait below decides the outcome, instead of
        // a null pointer being used.
        if (movie) movie->dispatchEventWith(engine::MoviePlayer::SKIP);
        EXPECT_TRUE(pump([] { return Q::curState() == Q::STATE_CREATE_PLAYER; }));
        return nickname();
    }
    // Taps at stage coordinates, where the fixture's tap() takes an object. It is built from the
    // inherited stage, which exists before this member does.
    vtest::TouchSim touch{stage.stage()};
};

}  // namespace

// Ends the movie with a touch on the skip button itself, not with an event, and then checks that
// the game display comes back.
TEST_F(Onboarding, ANewAccountSeesTheMovieAndASkipAtOnceEndsItOnce) {
    auto movie = toMovie();
    ASSERT_TRUE(movie);
    EXPECT_EQ(CreatePlayerProc::step(), 1);
    EXPECT_EQ(movie->folder(), "res/tutorial1.movie");
    // The child order fixes the stacking: the clip at 1, the skip button after it at 2.
    EXPECT_EQ(movie->getChildAt(1), movie->clip());
    EXPECT_EQ(movie->getChildAt(2), movie->skipButton());
    EXPECT_EQ(movie->parent(), &stage.stage()) << "above the whole game display";
    ASSERT_TRUE(GameMain::instance()->tile());
    // The tile is hidden while the movie runs and has to be visible again once the nickname screen
    // is reached.
    EXPECT_FALSE(GameMain::instance()->tile()->visible());
    stage.frame();
    stage.keep("onboarding-movie");

    // Aims at the middle of the button: x 800 with width 100 is touched at 850.
    const auto b = movie->skipButton()->getBounds(nullptr);
    touch.tap(b.x + b.width / 2, b.y + b.height / 2);
    // No pump() in between: the movie is released and taken off the stage within the tap, while
    // the state change below needs time.
    EXPECT_FALSE(CreatePlayerProc::movie());
    EXPECT_FALSE(movie->parent());
    ASSERT_TRUE(pump([] { return Q::curState() == Q::STATE_CREATE_PLAYER; }));
    EXPECT_TRUE(GameMain::instance()->tile()->visible());
    ASSERT_TRUE(settle());
    // settle() comes first so that both reports have arrived. Exactly two entries also shows that
    // neither step was sent twice.
    EXPECT_EQ(beginSteps(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(TutorialLogic::curServerStep, 1) << "the new player's defaults";
}

// The local pointer keeps the movie object alive after CreatePlayerProc has let go of it, so that
// late events can still be sent to it. They must cause no second report and no second screen.
TEST_F(Onboarding, TheLastFrameAndASkipInOneFrameEndTheMovieOnce) {
    auto movie = toMovie();
    ASSERT_TRUE(movie);
    // Played through: the last frame ends it by itself.
    ASSERT_TRUE(pump([] { return !CreatePlayerProc::movie(); }, 15000));
    movie->dispatchEventWith(engine::MoviePlayer::SKIP);  // a late skip of the same frame
    movie->dispatchEventWith(engine::MoviePlayer::LAST_FRAME);
    ASSERT_TRUE(pump([] { return Q::curState() == Q::STATE_CREATE_PLAYER; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(beginSteps(), (std::vector<std::string>{"1", "2"}));
    // A second nickname state on the list would make this 3.
    EXPECT_EQ(Q::states().size(), 2u) << "one nickname screen";
}

// The path is changed before start(), and the trace capture is opened before it too, so the
// failure message is caught. Steps 1 and 2 are still reported although nothing was played.
TEST_F(Onboarding, AMovieThatCannotBeLoadedStillLeadsToTheNicknameScreen) {
    CreatePlayerProc::MOVIE_1 = "res/no-such.movie";
    vtest::TraceCapture traces;
    start();
    ASSERT_TRUE(ready());
    tap(panel()->startBtn());
    ASSERT_TRUE(pump([] { return Q::curState() == Q::STATE_CREATE_PLAYER; }));
    EXPECT_TRUE(traces.contains("res/no-such.movie cannot be played"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(beginSteps(), (std::vector<std::string>{"1", "2"}));
}

// Runs the names one after another on the same panel, so each case also shows that the message of
// the case before is replaced.
TEST_F(Onboarding, TheNicknameScreenChecksTheNameBeforeItAsks) {
    auto p = toNickname();
    ASSERT_TRUE(p);
    // An empty error means that the name passes the local checks and goes to the server.
    struct Case {
        std::string name, error;
    };
    const Case cases[] = {
        {"", "请填写昵称"},
        {"赵子龙常山人", ""},  // 6 units: through to the server
        {"赵子龙常山人氏", "名字最多6个字哦，精简一点吧！"},
        {"𠀀𠀀𠀀𠀁", "名字最多6个字哦，精简一点吧！"},  // 4 characters beyond the basic plane: 8 units
        {"管理员", "名字包含敏感字请换个吧！"},
        {"我是GM哦", "名字包含敏感字请换个吧！"},
    };
    // The server calls the name taken, which keeps the player on this screen so that the loop can
    // go on after the one name that passes.
    server.on("/game/User/createPlayer", LoopbackServer::reply(ok({{"nameExist", 1}})));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p->input()->setText(c.name);
        p->onConfirm();
        if (c.error.empty()) {
            // This branch has to wait for a reply. The local refusals in the other branch are set
            // within onConfirm() and can be read at once.
            ASSERT_TRUE(settle());
            EXPECT_EQ(p->errorText(), "主公，该名字已被使用，换一个吧。") << "taken";
            EXPECT_TRUE(p->confirmBtn()->touchable()) << "enabled again";
        } else {
            EXPECT_EQ(p->errorText(), c.error);
        }
    }
    // Six names were confirmed, and five of them were stopped before a request.
    EXPECT_EQ(requestsTo("/game/User/createPlayer").size(), 1u) << "only the name that passed was sent";
    EXPECT_EQ(Q::curState(), Q::STATE_CREATE_PLAYER);

    // Typing: a long name shows the length line at once; clearing keeps it.
    p->input()->setText("一二三四五六七");
    EXPECT_EQ(p->errorText(), "名字最多6个字哦，精简一点吧！");
    // Emptying the field leaves the last message standing; the valid one-character name below is
    // what removes it.
    p->input()->setText("");
    EXPECT_EQ(p->errorText(), "名字最多6个字哦，精简一点吧！");
    p->input()->setText("子");
    EXPECT_EQ(p->errorText(), "");
    // Brings the error back, both for the picture and to give the dice something to clear.
    p->input()->setText("一二三四五六七");
    vtest::savePanelShot(stage, "onboarding-nickname-error");

    // The dice fills in a name and removes the message. Just the presence of a name is checked,
    // not which one it is.
    p->onDice();
    EXPECT_EQ(p->errorText(), "");
    EXPECT_FALSE(p->input()->text().empty());
}

// Takes one player through both screens, with incomplete and refused replies before the good ones.
// After each failure the state must be unchanged, because the next attempt starts from the same
// screen.
TEST_F(Onboarding, ACreatedPlayerTakesItsIdAndTokenAndChoosesAHero) {
    auto p = toNickname();
    ASSERT_TRUE(p);
    server.on("/game/User/createPlayer", LoopbackServer::reply(ok({{"uid", 9001}})));  // no token
    p->input()->setText("常山赵云");
    // Stays open to the end of the test, so it also catches the message about the missing heroSid
    // further down.
    vtest::TraceCapture traces;
    p->onConfirm();
    // Read before any pump(), while the reply cannot have been handled yet.
    EXPECT_FALSE(p->confirmBtn()->touchable()) << "disabled while the request is out";
    ASSERT_TRUE(settle());
    EXPECT_TRUE(traces.contains("lacks token"));
    EXPECT_TRUE(p->confirmBtn()->touchable());
    // The reply did carry uid 9001, but without a token none of it is taken over.
    EXPECT_EQ(GameUtils::myInfo().uid, 4711) << "nothing half-applied";
    EXPECT_EQ(Q::curState(), Q::STATE_CREATE_PLAYER);

    // Registering the path again replaces the reply without a token.
    server.on("/game/User/createPlayer",
              LoopbackServer::reply(ok({{"uid", 9001}, {"token", "new-token"}, {"timeLimitPay", {{"left", 600}}}})));
    p->onConfirm();
    ASSERT_TRUE(pump([] { return Q::curState() == Q::STATE_HERO_SELECTED; }));
    // The last entry is the second attempt. It still carries 4711, since 9001 arrives with the
    // answer to this very request.
    const auto sent = requestsTo("/game/User/createPlayer").back();
    EXPECT_EQ(sent.field("uid"), "4711");
    EXPECT_EQ(sent.field("name"), "常山赵云");
    EXPECT_TRUE(sent.field("token").empty()) << "the protocol sends no token here";
    auto& me = GameUtils::myInfo();
    EXPECT_EQ(me.uid, 9001);
    EXPECT_EQ(me.nickName, "常山赵云");
    // Comes from "left" inside the reply's "timeLimitPay" object.
    EXPECT_EQ(me.timeLimitBuySec, 600);
    // The token from the reply is used from here on; the selectHero request below is checked for
    // it.
    EXPECT_EQ(UrlLoaderService::token, "new-token");
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_CREATE_PLAYER)) << "disposed with its state";

    auto h = heroChoice();
    ASSERT_TRUE(h);
    EXPECT_FALSE(h->tip()->visible()) << "nothing to confirm before a card is chosen";
    h->selectCard(1);
    // For card 1 the pointer stands at 375: 100 plus one card step of 275, the distance measured
    // below.
    EXPECT_DOUBLE_EQ(h->tip()->pointer()->x(), 100 + 275);
    // Has to stop here on a wrong count, as the first child is fetched next.
    ASSERT_EQ(h->tip()->soulBox()->numChildren(), 2);
    auto soul = std::dynamic_pointer_cast<HeroSoulIconView>(h->tip()->soulBox()->getChildAt(0));
    ASSERT_TRUE(soul);
    EXPECT_EQ(soul->heroId(), 10011);
    EXPECT_EQ(soul->countLab()->text(), "武魂+10");
    EXPECT_TRUE(h->cards()[1]->frame() != nullptr);
    const double step = h->cards()[1]->x() - h->cards()[0]->x();
    EXPECT_DOUBLE_EQ(step, 275) << "the pointer stands under the chosen card";
    vtest::savePanelShot(stage, "onboarding-hero-choice");

    // A refusal can be retried.
    server.on("/game/User/selectHero", LoopbackServer::reply(nlohmann::json{{"status", 8}, {"info", "请稍后再试"}}.dump()));
    // Status 8 raises an alert and leaves the confirm button usable, so the same choice can be
    // sent again.
    h->onConfirm();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(Alert::isShown());
    EXPECT_TRUE(h->tip()->confirmBtn()->touchable());
    // Takes the alert away before the next attempt.
    Alert::clear();

    // A reply without the hero's server id gives nothing.
    server.on("/game/User/selectHero", LoopbackServer::reply(ok({{"hero", {{"heroId", 10002}}}})));
    h->onConfirm();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(traces.contains("lacks hero.heroSid"));
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_SELECTED);

    // A soul the player holds beforehand. It must be gone after the choice: the list ends with the
    // two granted souls, 10011 and 10010, not with three.
    me.addHeroSoul(std::make_shared<HeroSoulInfo>(10099, 3));
    server.on("/game/User/selectHero", LoopbackServer::reply(ok({{"hero", {{"heroId", 10002}, {"heroSid", 88}}}})));
    h->onConfirm();
    ASSERT_TRUE(pump([] { return Q::curState() == Q::STATE_MAIN_MENU; }));
    EXPECT_EQ(requestsTo("/game/User/selectHero").back().field("heroId"), "10002");
    EXPECT_EQ(requestsTo("/game/User/selectHero").back().field("token"), "new-token");
    ASSERT_EQ(me.heroList().size(), 1u) << "the lists are emptied first";
    // The hero's sid comes from "heroSid" in the reply and its id from "heroId".
    EXPECT_EQ(me.mainHero->sid(), 88);
    EXPECT_EQ(me.mainHero->id(), 10002);
    ASSERT_EQ(me.heroSoulList().size(), 2u);
    EXPECT_EQ(me.getHeroSoul(10011)->count(), 10);
    EXPECT_EQ(me.getHeroSoul(10010)->count(), 10);
    EXPECT_FALSE(TextureManager::getTexture(TextureManager::ATLAS_TUTORIAL, "shaizi")) << "the atlas is released";
}

TEST_F(Onboarding, OfflineBothScreensLeadOnWithoutARequest) {
    // Set before start(), so the login itself already takes the offline road.
    ConfigInfo::RELEASE = false;
    start();
    ASSERT_TRUE(ready());
    tap(panel()->startBtn());
    ASSERT_TRUE(pump([] { return Q::curState() == Q::STATE_CREATE_PLAYER; }));
    EXPECT_FALSE(CreatePlayerProc::movie()) << "no movie offline";
    auto p = nickname();
    ASSERT_TRUE(p);
    p->input()->setText("离线主公");
    p->onConfirm();
    // No pump() is needed: offline, onConfirm() changes the state within the call. The same holds
    // for the hero choice below.
    ASSERT_EQ(Q::curState(), Q::STATE_HERO_SELECTED);
    EXPECT_EQ(GameUtils::myInfo().nickName, "离线主公");
    auto h = heroChoice();
    ASSERT_TRUE(h);
    // The count is taken before the choice, because the offline player may already own heroes.
    const auto heroes = GameUtils::myInfo().heroList().size();
    h->selectCard(2);
    h->onConfirm();
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
    EXPECT_EQ(GameUtils::myInfo().heroList().size(), heroes) << "nothing added";
    // Covers the whole test from start() on, so the login sent nothing either.
    EXPECT_TRUE(server.requests().empty());
}

// Starts the movie directly instead of through the start button, so the tutorial atlas must be
// loaded by hand first.
TEST_F(Onboarding, TheSecondMovieReportsStepsThreeAndFour) {
    start();
    ASSERT_TRUE(ready());
    bool atlas = false;
    // The callback writes to a local variable, so the test waits below until it has run.
    TextureManager::initTutorial([&] { atlas = true; });  // as the login does for a new player
    ASSERT_TRUE(pump([&] { return atlas; }));
    CreatePlayerProc::showSwfMovie(2);
    ASSERT_TRUE(pump([] { return CreatePlayerProc::movie() && CreatePlayerProc::movie()->loaded(); }));
    EXPECT_EQ(CreatePlayerProc::movie()->folder(), "res/tutorial2.movie");
    // Asking for movie 1 while movie 2 is running changes nothing: the step stays 2.
    CreatePlayerProc::showSwfMovie(1);  // one movie at a time
    EXPECT_EQ(CreatePlayerProc::step(), 2);
    CreatePlayerProc::movie()->dispatchEventWith(engine::MoviePlayer::SKIP);
    ASSERT_TRUE(pump([] { return Q::curState() == Q::STATE_CREATE_PLAYER; }));
    ASSERT_TRUE(settle());
    // Each movie has a begin and an end step: movie 1 reports 1 and 2, movie 2 reports 3 and 4.
    EXPECT_EQ(beginSteps(), (std::vector<std::string>{"3", "4"}));
}
