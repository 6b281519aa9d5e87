// The chapter panel: locks, numbers, stars and the default selection by the
// progress pointers, the tabs and their toasts, the remembered tab, back, the
// offline development build; the level detail's drops, start checks and the
// hard attempts' purchase; the chapter star reward; the frames to look at.
#include <gtest/gtest.h>

#include <algorithm>

#include <pugixml.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/staticData/sds/DropGroupSDS.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "data/staticData/sds/SceneSDS.h"
#include "data/staticData/sds/TutorialSDS.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "panelModules/levelSelect/LevelAllContainer.h"
#include "panelModules/levelSelect/LevelDetailContainer.h"
#include "panelModules/levelSelect/LevelGradeBar.h"
#include "panelModules/levelSelect/LevelSelectedItem.h"
#include "panelModules/levelSelect/LevelSelectedPanel.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "support/Toasts.h"
#include "support/TraceCapture.h"
#include "ui/PanelShots.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/TextAlert.h"
#include "utils/SceneLevelUtil.h"
#include "TestPaths.h"

using namespace varnholt;
using Q = QelPanelManager;

namespace {

template <int Width>
class ChapterAt : public MenuFixture {
public:
    ChapterAt() : MenuFixture(Width) {
        GameUtils::myInfo().init();
        TextAlert::clear();
        Alert::clear();
        LevelSelectedPanel::lastSceneId = -1;
        LevelSelectedPanel::lastIndex = -1;
    }
    ~ChapterAt() override {
        LevelSelectedPanel::lastSceneId = -1;
        LevelSelectedPanel::lastIndex = -1;
        ConfirmPanel::hide();
        Alert::clear();
    }
    // Online, so that grades are kept. The loopback replies get generous
    // limits: none of these tests waits for a time-out, and a busy machine
    // must not turn a late reply into the retry dialog.
    void online() {
        goOnline();
        engine::HttpSettings patient;
        patient.connectTimeoutMs = 5000;
        patient.transferTimeoutMs = 5000;
        engine::HttpClient::setSettings(patient);
        answerMenu();
        MainMenuPanel::_isFirstIn = false;
    }
    // The chapter panel entered through the screen manager (from another
    // screen when it is shown already, as the game always does).
    std::shared_ptr<LevelSelectedPanel> enter(int sceneId, int levelId = 0) {
        if (Q::curState() == Q::STATE_LEVEL_SELECTED) Q::setPanelState(Q::STATE_HERO_LIST);
        Q::setPanelState(Q::STATE_LEVEL_SELECTED, LevelSelectedStateData{sceneId, levelId});
        hs.runtime().advance(150);  // the screen manager's delayed switch
        return std::dynamic_pointer_cast<LevelSelectedPanel>(Q::getPanel(Q::PANEL_LEVEL_SELECTE));
    }
    // Online, the normal progress pointer on that level, its chapter entered.
    std::shared_ptr<LevelSelectedPanel> enterWithPointerAt(int levelId) {
        online();
        auto& my = GameUtils::myInfo();
        my.curSceneId = levelId / 1000;
        my.setCurSceneLevel(levelId);
        return enter(levelId / 1000);
    }
    bool toasted(const std::string& text) const { return toastMark.shown(text); }
    vtest::ToastMark toastMark;
    // Replaces one field of a row of a shipped table.
    static void patchRow(const std::string& table, int id, const std::string& field, const std::string& value) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file((std::string(VARNHOLT_TEST_DATA) + "/" + table + ".xml").c_str()));
        for (auto row : doc.child("root").children("row"))
            if (row.child("id").text().as_int() == id) {
                if (!row.child(field.c_str())) row.append_child(field.c_str());
                row.child(field.c_str()).text().set(value.c_str());
            }
        StaticData::initMap(doc, table);
    }
    static void gradeAll(int sceneId, bool hard, int grade) {
        const auto scene = StaticData::getScene(sceneId);
        for (const auto& id : hard ? scene->hSceneLevel() : scene->sceneLevel())
            GameUtils::myInfo().addLevelInfo(std::stoi(id), grade);
    }
};
using Chapter960 = ChapterAt<960>;

int countOf(const vtest::TraceCapture& trace, const std::string& text) {
    return static_cast<int>(std::count_if(trace.lines().begin(), trace.lines().end(),
                                          [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}
using Chapter1136 = ChapterAt<1136>;

}  // namespace

TEST_F(Chapter960, LocksAndDefaultSelectionFollowThePointers) {
    auto panel = enterWithPointerAt(2007);
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->items().size(), 20u);
    for (const auto& item : panel->items()) {
        SCOPED_TRACE(item->id());
        EXPECT_EQ(item->isLock(), item->id() > 2007);
        if (item->isLock()) {
            EXPECT_FALSE(item->touchable());
            EXPECT_TRUE(item->digits().empty());
        }
    }
    EXPECT_EQ(panel->selectedLevel(), 2007);
    EXPECT_TRUE(panel->item(2007)->selected());
    EXPECT_EQ(panel->detail()->levelId(), 2007);
    EXPECT_FALSE(LoadingSpinner::isShown());

    panel = enter(1);
    ASSERT_TRUE(panel);
    for (const auto& item : panel->items()) EXPECT_FALSE(item->isLock()) << item->id();
    EXPECT_EQ(panel->selectedLevel(), 1001);
    EXPECT_EQ(panel->titleLab()->text(), "第一章  黄巾之乱");

    // A given level of the grid is selected; one outside it is not.
    panel = enter(2, 2003);
    EXPECT_EQ(panel->selectedLevel(), 2003);
    panel->selectLevel(3001);
    EXPECT_EQ(panel->selectedLevel(), 2003);
    EXPECT_EQ(panel->detail()->levelId(), 2003);
    // A tap on an open level selects it.
    tap(*panel->item(2005));
    EXPECT_EQ(panel->selectedLevel(), 2005);
    EXPECT_FALSE(panel->item(2003)->selected());
}

// The down look marks the selected level: a resting pointer leaves another
// cell in its up look, a press shows the down look, the selected cell keeps it.
TEST_F(Chapter960, ARestingPointerDoesNotLookLikeTheSelection) {
    auto panel = enterWithPointerAt(1005);
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->selectedLevel(), 1005);
    const auto selected = panel->item(1005);
    const auto other = panel->item(1003);
    ASSERT_TRUE(selected && other && !other->isLock());
    hs.runtime().advance(50);
    const auto centre = [](const engine::DisplayObject& cell) {
        const auto b = cell.getBounds(nullptr);
        return engine::Point{b.x + b.width / 2, b.y + b.height / 2};
    };
    const auto at = centre(*other);
    touch.hover(at.x, at.y);
    EXPECT_EQ(other->background()->texture(), other->upState());
    EXPECT_EQ(selected->background()->texture(), selected->downState());
    touch.down(at.x, at.y);
    EXPECT_EQ(other->background()->texture(), other->downState()) << "pressed";
    touch.up(at.x, at.y);
    EXPECT_EQ(panel->selectedLevel(), 1003);
    EXPECT_EQ(other->background()->texture(), other->downState());
    EXPECT_EQ(selected->background()->texture(), selected->upState());
}

TEST_F(Chapter960, NumbersStarsBossMarkAndStarBar) {
    online();
    auto& my = GameUtils::myInfo();
    my.curSceneId = 2;
    my.setCurSceneLevel(2001);
    my.curHSceneId = 2;
    my.setCurHSceneLevel(1002001);
    my.addLevelInfo(1003, 2);
    auto panel = enter(1);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->item(1005)->number(), 5);
    EXPECT_EQ(panel->item(1005)->digits().size(), 1u);
    EXPECT_EQ(panel->item(1003)->starCount(), 2);
    EXPECT_EQ(panel->item(1004)->starCount(), 0);
    EXPECT_TRUE(panel->item(1010)->hasBossMark());
    EXPECT_FALSE(panel->item(1009)->hasBossMark());
    LevelSelectedItem hard(1001012, true);
    EXPECT_EQ(hard.number(), 12);
    EXPECT_EQ(hard.digits().size(), 2u);

    const auto filled = TextureManager::getTexture(TextureManager::ATLAS_MAIN_UI, "小星1");
    LevelGradeBar bar;
    bar.setGrade(5);
    EXPECT_EQ(bar.grade(), 3);
    ASSERT_EQ(bar.stars().size(), 3u);
    for (const auto& star : bar.stars()) EXPECT_EQ(star->texture(), filled);
    bar.setGrade(1);
    ASSERT_EQ(bar.stars().size(), 3u);
    EXPECT_EQ(bar.stars()[0]->texture(), filled);
    EXPECT_NE(bar.stars()[1]->texture(), filled);
    EXPECT_DOUBLE_EQ(bar.stars()[2]->x(), 2 * LevelGradeBar::STAR_SPACING);
    bar.setGrade(-2);
    EXPECT_EQ(bar.grade(), 0);
}

// A number of ten and more reads as one number: the digit pictures carry no
// plate of their own, so their corners are clear and only the figures show.
TEST_F(Chapter960, TwoDigitNumbersHaveNoPlatePerDigit) {
    auto& my = GameUtils::myInfo();
    my.curSceneId = 2;
    my.setCurSceneLevel(2007);  // level 10 of chapter 1 open
    LevelSelectedItem item(1010, false);
    ASSERT_EQ(item.digits().size(), 2u);
    for (const auto& shown : item.digits()) {
        const auto image = std::dynamic_pointer_cast<engine::Image>(shown);
        ASSERT_TRUE(image && image->texture() && image->texture()->data());
        const auto& texture = *image->texture();
        const auto& pixels = texture.data()->pixels();
        const int x0 = int(texture.region().x), y0 = int(texture.region().y);
        const int x1 = x0 + int(texture.region().width) - 1, y1 = y0 + int(texture.region().height) - 1;
        for (const auto& [x, y] : {std::pair{x0, y0}, std::pair{x1, y0}, std::pair{x0, y1}, std::pair{x1, y1}})
            EXPECT_EQ(pixels.at(x, y)[3], 0) << "a corner of the digit picture is drawn";
    }
    // Side by side, the glyphs overlap by 2 px as before.
    EXPECT_DOUBLE_EQ(item.digits()[1]->x() - item.digits()[0]->x(), item.digits()[0]->width() - 2);
}

TEST_F(Chapter960, ClosedHardTabsToastWhy) {
    auto& my = GameUtils::myInfo();
    struct Case {
        const char* name;
        int sceneId, curHSceneId;
        const char* toast;
    };
    patchRow("scene", 2, "hEnable", "0");
    const Case cases[] = {
        {"chapter 3, hard progress in chapter 2", 3, 2, "需通关普通难度第三章和挑战难度第二章"},
        {"chapter 1, hard mode not open", 1, 0, "需通关普通难度第一章"},
        {"a chapter without hard mode", 2, 5, "关卡暂未开启"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        toastMark.take();
        my.curSceneId = 9;
        my.setCurSceneLevel(9001);
        my.curHSceneId = c.curHSceneId;
        auto panel = enter(c.sceneId);
        ASSERT_TRUE(panel);
        EXPECT_FALSE(panel->isHardEnabled());
        EXPECT_TRUE(panel->hardLock()->visible());
        tap(*panel->tab(1));
        EXPECT_TRUE(toasted(c.toast));
        EXPECT_EQ(panel->index(), 0);
        EXPECT_FALSE(panel->items().front()->isHard());
        Q::setToMain();
        hs.runtime().advance(150);
    }
}

TEST_F(Chapter960, OpenHardTabShowsTheHardLevelsAndIsRemembered) {
    online();
    auto& my = GameUtils::myInfo();
    my.curSceneId = 4;
    my.setCurSceneLevel(4001);
    my.curHSceneId = 2;
    my.setCurHSceneLevel(1002004);
    auto panel = enter(2);
    ASSERT_TRUE(panel->isHardEnabled());
    EXPECT_FALSE(panel->hardLock()->visible());
    EXPECT_EQ(panel->selectedLevel(), 2001);  // the normal pointer is beyond chapter 2
    tap(*panel->tab(1));
    EXPECT_EQ(panel->index(), 1);
    EXPECT_EQ(panel->items().front()->id(), 1002001);
    EXPECT_EQ(panel->selectedLevel(), 1002004);
    EXPECT_TRUE(panel->item(1002005)->isLock());
    EXPECT_EQ(panel->progressLab()->text(), "章节完成度:0/20");
    EXPECT_EQ(panel->starLab()->text(), "0/60");
    EXPECT_TRUE(panel->box()->isHard());
    EXPECT_TRUE(panel->detail()->leftTimesLab()->visible());
    tap(*panel->tab(0));
    EXPECT_FALSE(panel->detail()->leftTimesLab()->visible());
    EXPECT_FALSE(panel->detail()->addBtn()->visible());
    tap(*panel->tab(1));

    // Leaving records the chapter and the tab; the same chapter opens on it.
    Q::setToMain();
    hs.runtime().advance(150);
    EXPECT_EQ(LevelSelectedPanel::lastSceneId, 2);
    EXPECT_EQ(LevelSelectedPanel::lastIndex, 1);
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_LEVEL_SELECTE));
    panel = enter(2);
    EXPECT_EQ(panel->index(), 1);
    Q::setToMain();
    hs.runtime().advance(150);
    panel = enter(1);
    EXPECT_EQ(panel->index(), 0);
}

TEST_F(Chapter960, BackLeadsToTheMainMenu) {
    enterMenu();
    Q::setPanelState(Q::STATE_HERO_LIST);
    auto panel = enter(1, 1002);
    ASSERT_TRUE(panel && panel->backBtn());
    tap(*panel->backBtn());
    hs.runtime().advance(150);
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
    EXPECT_EQ(Q::states().size(), 1u);
}

TEST_F(Chapter960, OfflineDevelopmentBuildOpensEveryLevelWithoutStars) {
    ConfigInfo::RELEASE = false;
    ConfigInfo::ISNET = false;
    GameUtils::myInfo().addLevelInfo(2002, 3);
    auto panel = enter(3);
    ASSERT_TRUE(panel);
    for (const auto& item : panel->items()) {
        EXPECT_FALSE(item->isLock()) << item->id();
        EXPECT_EQ(item->starCount(), 0) << item->id();
    }
    EXPECT_EQ(enter(2)->item(2002)->starCount(), 0);
}

TEST_F(Chapter960, BadChapterRowsShowWhatTheyCan) {
    patchRow("scene", 1, "sceneLevel", "1001$x1$1003");
    vtest::TraceCapture trace;
    auto panel = enter(1);
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->items().size(), 2u);
    EXPECT_EQ(panel->items()[1]->id(), 1003);
    EXPECT_EQ(countOf(trace, "\"x1\", which is no level id"), 1);
    // A chapter the tables lack: an empty grid and no detail.
    panel = enter(42);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->items().empty());
    EXPECT_FALSE(panel->detail()->visible());
    EXPECT_EQ(countOf(trace, "chapter 42 is not in the tables"), 1);
}

TEST_F(Chapter960, TutorialMovesOnAndStopsTheGridScrolling) {
    TutorialLogic::curServerStep = 1;
    TutorialLogic::curStep = 2;
    auto panel = enter(1);
    ASSERT_TRUE(panel);
    EXPECT_EQ(TutorialLogic::curStep, 3);
    EXPECT_EQ(panel->grid()->verticalScrollPolicy(), engine::ScrollPolicy::OFF);
    TutorialUI::reset();
}

namespace {
template <class F>
void checkStartInTutorialRect(F& f, int width) {
    auto panel = f.enter(1);
    ASSERT_TRUE(panel);
    auto rect = StaticData::getTutorial(3)->rect();
    ASSERT_TRUE(rect);
    EXPECT_EQ(StaticData::getTutorial(3)->offsetXType(), TutorialUI::OFFSET_X_TYPE_LEVEL_SELECTED);
    const double x = TutorialUI::shiftedX(rect->x, TutorialUI::OFFSET_X_TYPE_LEVEL_SELECTED);
    const auto b = panel->detail()->startBtn()->getBounds(nullptr);
    EXPECT_GE(b.x, x);
    EXPECT_GE(b.y, rect->y);
    EXPECT_LE(b.x + b.width, x + rect->width);
    EXPECT_LE(b.y + b.height, rect->y + rect->height);
    // Both halves stay on the stage.
    EXPECT_LE(panel->detail()->getBounds(nullptr).x + LevelDetailContainer::WIDTH, width);
}
}  // namespace

TEST_F(Chapter960, StartLiesInTheTutorialRect) { checkStartInTutorialRect(*this, 960); }
TEST_F(Chapter1136, StartLiesInTheTutorialRect) { checkStartInTutorialRect(*this, 1136); }

TEST_F(Chapter960, DetailShowsTheLevel) {
    online();
    auto& my = GameUtils::myInfo();
    my.curHSceneId = 1;
    my.freeQbNum = 4;
    my.addLevelInfo(1001003, 2);
    auto detailPtr = std::make_shared<LevelDetailContainer>();
    auto& detail = *detailPtr;
    detail.update(1, 1001003, true);
    const auto row = StaticData::getSceneLevel(1001003);
    EXPECT_EQ(detail.titleLab()->text(), "3 " + *row->name());
    EXPECT_TRUE(detail.thumb());
    EXPECT_EQ(detail.gradeBar()->grade(), 2);
    EXPECT_EQ(detail.conditionLab()->text(), SceneLevelUtil::getLevelWinCondiTxt(*row));
    EXPECT_EQ(detail.apLab()->text(), "消耗体力:" + std::to_string(row->apCost()));
    EXPECT_EQ(detail.ticketLab()->text(), "扫荡券:4");
    EXPECT_EQ(detail.leftTimesLab()->text(), "今日剩余次数:" + std::to_string(row->dailyLimit()));
    EXPECT_EQ(detail.sweepBtn()->lab()->text(), "三星后可扫荡");
    EXPECT_FALSE(detail.sweepBtn()->touchable());
    EXPECT_EQ(detail.bossTip()->visible(), row->isBoss());
    detail.update(1, 1010, false);
    EXPECT_TRUE(detail.bossTip()->visible());
    EXPECT_FALSE(detail.leftTimesLab()->visible());
    EXPECT_EQ(std::make_shared<LevelDetailContainer>()->apLab()->text(), "消耗体力:1");
}

TEST_F(Chapter960, DropSlotsByCode) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<root>
        <row><id>1</id><items>g:100$d:1$d:2$e#11001:1</items></row>
        <row><id>2</id><items>h#10001:1$a:5$s#10001:3$i#30002:1</items></row>
        <row><id>3</id><items>e#99999:1$d</items></row>
    </root>)"));
    StaticData::initMap(doc, "dropGroup");
    struct Case {
        const char* name;
        int group;
        bool withHeroes;
        std::vector<std::pair<std::string, bool>> slots;  // code, empty
    };
    const Case cases[] = {
        {"gold, jade once, item", 1, false, {{"g", false}, {"d", false}, {"e#11001", false}}},
        {"hero and tower gold empty in the detail", 2, false,
         {{"h#10001", true}, {"a", true}, {"s#10001", false}, {"i#30002", false}}},
        {"hero shown in the star reward", 2, true,
         {{"h#10001", false}, {"a", true}, {"s#10001", false}, {"i#30002", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto slots = LevelDetailContainer::buildDropSlots(c.group, c.withHeroes);
        ASSERT_EQ(slots.size(), c.slots.size());
        for (std::size_t i = 0; i < slots.size(); ++i) {
            EXPECT_EQ(slots[i].code, c.slots[i].first);
            EXPECT_EQ(slots[i].empty, c.slots[i].second) << slots[i].code;
        }
    }
    // Missing ids and a text without a count: empty slots, one trace line each
    // missing id; a missing group shows nothing.
    vtest::TraceCapture trace;
    const auto odd = LevelDetailContainer::buildDropSlots(3);
    ASSERT_EQ(odd.size(), 2u);
    EXPECT_TRUE(odd[0].empty);
    EXPECT_EQ(odd[1].code, "d");
    EXPECT_FALSE(odd[1].empty);
    EXPECT_TRUE(LevelDetailContainer::buildDropSlots(77).empty());
    EXPECT_EQ(countOf(trace, "e#99999 names no row of item"), 1);
    EXPECT_EQ(countOf(trace, "drop group 77 is not in the tables"), 1);
}

TEST_F(Chapter960, EveryCampaignLevelHasItsPicture) {
    for (const auto sceneId : StaticData::getAllSceneIDs())
        for (bool hard : {false, true})
            for (const auto& id : SceneLevelUtil::getSceneLevelsByCurSceneDiffculty(*StaticData::getScene(sceneId), hard)) {
                const auto row = StaticData::getSceneLevel(std::stoi(id));
                ASSERT_TRUE(row->thumb()) << id;
                EXPECT_TRUE(TextureManager::getTexture(TextureManager::ATLAS_MAIN_UI, *row->thumb()))
                    << "sceneLevel " << id << " names " << *row->thumb();
            }
}

TEST_F(Chapter960, MissingThumbLeavesThePictureEmpty) {
    patchRow("sceneLevel", 1002, "thumb", "noSuchThumb");
    vtest::TraceCapture trace;
    auto detail = std::make_shared<LevelDetailContainer>();
    detail->update(1, 1002, false);
    EXPECT_FALSE(detail->thumb());
    EXPECT_EQ(countOf(trace, "noSuchThumb"), 1);
}

TEST_F(Chapter960, StartChecks) {
    online();
    answer("/User/getSceneLimitBuyInfo", R"({"leftTimes":0,"jade":20})");
    answer("/User/getApRestoreInfo", R"({"leftTimes":0,"jade":20})");
    auto& my = GameUtils::myInfo();
    my.curHSceneId = 1;
    const auto row = StaticData::getSceneLevel(1001001);
    struct Case {
        const char* name;
        int levelId;
        int fights;
        int apDelta;  // stamina minus the cost
        int serverStep;
        const char* expect;  // a state entered, or the path of the offer
    };
    const Case cases[] = {
        {"hard, no attempt left", 1001001, 3, 10, 999, "/User/getSceneLimitBuyInfo"},
        {"stamina one short", 1001001, 0, -1, 999, "/User/getApRestoreInfo"},
        {"stamina equal to the cost", 1001, 0, 0, 999, "STATE_SELECT_ASSIST_FRIEND"},
        {"tutorial server step 1", 1001, 0, 0, 1, "STATE_IN_GAME"},
        {"tutorial server step 2", 1001, 0, 0, 2, "STATE_IN_GAME"},
        {"tutorial server step 3", 1001, 0, 0, 3, "STATE_SELECT_ASSIST_FRIEND"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Q::setToMain();
        hs.runtime().advance(300);
        auto detail = std::make_shared<LevelDetailContainer>();
        const bool hard = c.levelId > 1000000;
        my.addLevelFightNumInfo(c.levelId, c.fights);
        detail->update(1, c.levelId, hard);
        if (hard) {
            EXPECT_EQ(detail->leftTimesLab()->text(), "今日剩余次数:" + std::to_string(row->dailyLimit() - c.fights));
        }
        my.setCurAP(StaticData::getSceneLevel(c.levelId)->apCost() + c.apDelta);
        TutorialLogic::curServerStep = c.serverStep;
        TutorialLogic::curStep = 3;  // the row pointing at "挑战"
        TutorialLogic::preTime = -1000;
        const int buyInfo = sent("/User/getSceneLimitBuyInfo"), apInfo = sent("/User/getApRestoreInfo");
        detail->onStart();
        settle();
        TutorialUI::reset();
        const std::string expect = c.expect;
        if (expect.front() == '/') {
            EXPECT_EQ(sent(expect), (expect == "/User/getApRestoreInfo" ? apInfo : buyInfo) + 1);
            EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
        } else {
            EXPECT_EQ(Q::curState(), expect);
            const auto current = Q::curData();
            const auto* data = std::any_cast<InGameStateData>(&current);
            ASSERT_TRUE(data);
            EXPECT_EQ(data->groupID, 1);
            EXPECT_EQ(data->levelID, c.levelId);
            EXPECT_EQ(data->isHardMode, hard);
        }
        Alert::clear();
    }
    TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
}

TEST_F(Chapter960, AttemptPurchaseAgainstTheServer) {
    online();
    auto& my = GameUtils::myInfo();
    my.curHSceneId = 1;
    my.setDiamond(100);
    auto detailPtr = std::make_shared<LevelDetailContainer>();
    UIMananger::getBaseContainer()->addChild(detailPtr);
    auto& detail = *detailPtr;
    detail.update(1, 1001002, true);
    const int limit = StaticData::getSceneLevel(1001002)->dailyLimit();

    // No purchase left today: the message box.
    answer("/User/getSceneLimitBuyInfo", R"({"leftTimes":0,"jade":20})");
    tap(*detail.addBtn());
    ASSERT_TRUE(settle());
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_TRUE(Alert::isShown());
    EXPECT_EQ(Alert::text(), "主公，今天的关卡挑战次数已经用完了,明天再来吧!");
    Alert::clear();

    answer("/User/getSceneLimitBuyInfo", R"({"leftTimes":"2","jade":20})");
    answer("/User/buySceneLimit", R"({"jade":80})");
    detail.buyAttempt();
    ASSERT_TRUE(settle());
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "花费20勾玉可购买1次额外挑战机会(今天还可购买2次)");
    EXPECT_EQ(ConfirmPanel::confirmLabel(), "购买");
    EXPECT_EQ(ConfirmPanel::cancelLabel(), "取消");
    ConfirmPanel::tapConfirm();
    ASSERT_TRUE(settle());
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_DOUBLE_EQ(my.diamond(), 80);
    EXPECT_EQ(detail.leftTimesLab()->text(), "今日剩余次数:" + std::to_string(limit + 1));
    EXPECT_TRUE(toasted("购买成功，挑战次数+1"));
    ASSERT_EQ(sent("/User/buySceneLimit"), 1);
    for (const auto& r : server.requests())
        if (r.path == "/game/User/buySceneLimit" || r.path == "/game/User/getSceneLimitBuyInfo") {
            EXPECT_EQ(r.field("scene"), "1001002");
            EXPECT_EQ(r.fields.front().first, "token");
        }
}

TEST_F(Chapter960, AttemptPurchaseOfflineSendsNothing) {
    ConfigInfo::ISNET = false;
    auto detail = std::make_shared<LevelDetailContainer>();
    detail->update(1, 1001002, true);
    detail->buyAttempt();
    EXPECT_TRUE(toasted("离线模式无法连接服务器"));
    EXPECT_FALSE(LoadingSpinner::isShown());
}

// The day's fights of a level come from the login record ("allMission"
// "num"), which may hold any number: the attempts left stay between 0 and the
// largest int, and a purchase on top of the edge does not wrap.
TEST_F(Chapter960, AttemptsLeftAtTheEdgesOfTheRecordedFights) {
    online();
    auto& my = GameUtils::myInfo();
    my.curHSceneId = 1;
    my.setDiamond(100);
    const int level = 1001002;
    const int limit = StaticData::getSceneLevel(level)->dailyLimit();
    const struct {
        const char* num;  // as the record writes it
        int left, afterPurchase;
    } cases[] = {
        {"2147483647", 0, 0},
        {"3e9", 0, 0},
        {"-2147483648", 2147483647, 2147483647},
        {"-1e308", 2147483647, 2147483647},
        {"1", limit - 1, limit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.num);
        my.addLevelFightNumInfo(level, detail::intOf(nlohmann::json::parse(c.num)));
        auto detailPtr = std::make_shared<LevelDetailContainer>();
        UIMananger::getBaseContainer()->addChild(detailPtr);
        detailPtr->update(1, level, true);
        EXPECT_EQ(detailPtr->leftTimesLab()->text(), "今日剩余次数:" + std::to_string(c.left));
        answer("/User/getSceneLimitBuyInfo", R"({"leftTimes":2,"jade":20})");
        answer("/User/buySceneLimit", R"({"jade":80})");
        detailPtr->buyAttempt();
        ASSERT_TRUE(settle());
        ASSERT_TRUE(ConfirmPanel::isShown());
        ConfirmPanel::tapConfirm();
        ASSERT_TRUE(settle());
        EXPECT_EQ(detailPtr->leftTimesLab()->text(), "今日剩余次数:" + std::to_string(c.afterPurchase));
        detailPtr->removeFromParent(true);
        TextAlert::clear();
    }
}

TEST_F(Chapter960, StarRewardByClaimAndPerfection) {
    online();
    auto& my = GameUtils::myInfo();
    for (const auto& id : StaticData::getScene(1)->sceneLevel())
        if (id != "1004") my.addLevelInfo(std::stoi(id), 3);
    my.addLevelInfo(1004, 2);
    my.setHSceneRewardGetted(2);
    auto boxPtr = std::make_shared<LevelAllContainer>();
    auto& box = *boxPtr;
    box.update(1, false);
    EXPECT_EQ(box.claimBtn()->lab()->text(), "领取");
    EXPECT_FALSE(box.claimBtn()->touchable());
    my.addLevelInfo(1004, 3);
    box.update(1, false);
    EXPECT_TRUE(box.claimBtn()->touchable());
    // The hard reward of a chapter claimed at login.
    gradeAll(2, true, 3);
    box.update(2, true);
    EXPECT_EQ(box.claimBtn()->lab()->text(), "已领取");
    EXPECT_FALSE(box.claimBtn()->touchable());
    // Each difficulty has its own state.
    gradeAll(2, false, 3);
    box.update(2, false);
    EXPECT_EQ(box.claimBtn()->lab()->text(), "领取");
    EXPECT_TRUE(box.claimBtn()->touchable());
    // The reward row of the chapter's drop group.
    box.update(1, false);
    EXPECT_EQ(box.rewardSlots().size(),
              GameUtils::mergeRewardTokens(GameUtils::parseRewardTokens(
                                               StaticData::getDropGroup(StaticData::getScene(1)->scenePerfectReward())->items()))
                  .size());
    EXPECT_EQ(LevelAllContainer::storyText("a\\nb\\nc"), "a\nb\nc\n");
}

TEST_F(Chapter960, StarRewardClaimAgainstTheServer) {
    online();
    gradeAll(1, true, 3);
    answer("/Mission/getSceneReward", R"([{"type":1,"id":0,"sid":0,"num":50}])");
    const double gold = GameUtils::myInfo().gold();
    auto boxPtr = std::make_shared<LevelAllContainer>();
    auto& box = *boxPtr;
    box.update(1, true);
    ASSERT_TRUE(box.claimBtn()->touchable());
    box.onClaim();
    EXPECT_TRUE(LoadingSpinner::isShown());
    ASSERT_TRUE(settle());
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_TRUE(GameUtils::myInfo().isHSceneRewardGetted(1));
    EXPECT_FALSE(GameUtils::myInfo().isSceneRewardGetted(1));
    EXPECT_EQ(box.claimBtn()->lab()->text(), "已领取");
    EXPECT_FALSE(box.claimBtn()->touchable());
    EXPECT_GT(GameUtils::myInfo().gold() + GameUtils::myInfo().diamond(), gold);
    ASSERT_EQ(sent("/Mission/getSceneReward"), 1);
    const auto requests = server.requests();
    const auto& r = requests.back();
    ASSERT_EQ(r.fields.size(), 3u);
    EXPECT_EQ(r.fields[0].first, "token");
    EXPECT_EQ(r.fields[1].first, "scene");
    EXPECT_EQ(r.field("scene"), "1");
    EXPECT_EQ(r.field("sceneType"), "4");
    varnholt::PopupManager::removeAll();
}

TEST_F(Chapter960, ShotNormal) {
    online();
    auto& my = GameUtils::myInfo();
    my.curSceneId = 2;
    my.setCurSceneLevel(2007);
    for (int id = 2001; id < 2007; ++id) my.addLevelInfo(id, 1 + id % 3);
    enter(2);
    vtest::savePanelShot(hs, "chapter_panel_960");
}

TEST_F(Chapter960, ShotHardWithTheBoxOpen) {
    online();
    auto& my = GameUtils::myInfo();
    my.curSceneId = 3;
    my.setCurSceneLevel(3001);
    my.curHSceneId = 1;
    my.setCurHSceneLevel(1001006);
    for (int id = 1001001; id < 1001006; ++id) my.addLevelInfo(id, 3);
    auto panel = enter(1);
    tap(*panel->tab(1));
    tap(*panel->arrowBtn());
    EXPECT_TRUE(panel->isBoxOpen());
    EXPECT_TRUE(panel->box()->visible());
    EXPECT_DOUBLE_EQ(panel->grid()->viewHeight(), LevelSelectedPanel::GRID_OPEN_HEIGHT);
    vtest::savePanelShot(hs, "chapter_panel_hard_box_960");
    tap(*panel->arrowBtn());
    EXPECT_DOUBLE_EQ(panel->grid()->viewHeight(), LevelSelectedPanel::GRID_CLOSED_HEIGHT);
}

TEST_F(Chapter1136, ShotNormal) {
    auto& my = GameUtils::myInfo();
    my.curSceneId = 1;
    my.setCurSceneLevel(1004);
    enter(1);
    vtest::savePanelShot(hs, "chapter_panel_1136");
}

TEST_F(Chapter960, ShotClosingStory) {
    GameUtils::myInfo().nickName = "阿南";
    SceneLevelUtil::showAllCompleteMovie();
    ASSERT_GT(UIMananger::getTopContainer()->numChildren(), 0);
    hs.runtime().advance(9000);
    vtest::savePanelShot(hs, "closing_story_960");
}
