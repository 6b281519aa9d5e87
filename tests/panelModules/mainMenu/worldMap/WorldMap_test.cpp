// The world map of the main menu: cities by campaign progress, the entrances'
// level gates and raid countdowns, placement at every stage width, the clocks
// it leaves at dispose, and the frames to look at.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "data/info/event/MyEvent.h"
#include "data/staticData/sds/SceneSDS.h"
#include "data/staticData/sds/TutorialSDS.h"
#include "engine/animation/ValueTween.h"
#include "engine/display/ColorMatrixFilter.h"
#include "engine/display/GlowFilter.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "panelModules/mainMenu/worldMap/WorldMap.h"
#include "panelModules/mainMenu/worldMap/WorldMapPiece.h"
#include "support/Toasts.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/TextAlert.h"
#include "TestPaths.h"

using namespace varnholt;

namespace {

// Builds the world map at stage widths of 960, 1136 and 1138 and reads back its cities, entrances,
// countdowns and clouds. The map draws on the shared player state, so a test sets scene, level and
// countdowns first and then takes the map from shownMap(), inside the main menu, or from
// bareMap(), alone on the stage. Changes made later reach the map through an event dispatched on
// the player info. The width is a template argument because the base fixture takes it in its
// constructor, which gives each width a test class of its own.
template <int Width>
class MapAt : public MenuFixture {
public:
    MapAt() : MenuFixture(Width) {
        GameUtils::myInfo().init();
        TextAlert::clear();
    }
    // Total experience at which the level begins, so the player stands exactly on it.
    void setLevel(int level) { GameUtils::myInfo().setExp(StaticData::getWholeLvExp(level)); }
    std::shared_ptr<WorldMap> shownMap() {
        auto menu = enterMenu();
        return menu ? menu->worldMap() : nullptr;
    }
    // Online, so that grades are kept; the menu's requests answered.
    void online() {
        // Called before shownMap(), since the answers must be waiting when the menu sends its
        // requests.
        goOnline();
        answerMenu();
        MainMenuPanel::_isFirstIn = false;
    }
    // A map alone on the stage, built from the player state as it is now.
    std::shared_ptr<WorldMap> bareMap() {
        auto map = std::make_shared<WorldMap>();
        UIMananger::getBaseContainer()->addChild(map);  // under the popups and the guide
        return map;
    }
    bool toasted(const std::string& text) const { return toastMark.shown(text); }
    vtest::ToastMark toastMark;
};
using WorldMap960 = MapAt<960>;
using WorldMap1136 = MapAt<1136>;
using WorldMap1138 = MapAt<1138>;

template <class F>
void checkPlacement(F& f, int width) {
    auto map = f.shownMap();
    ASSERT_TRUE(map);
    // Both divisions are on ints: 960 gives detalX 0 and map x -178, 1136 gives 88 and -2, 1138
    // gives 89 and 0. A city then lies at mapX + 178 inside the map at all three widths, and on
    // screen at mapX, mapX + 176 and mapX + 178.
    const double detalX = (width - 960) / 2;
    EXPECT_DOUBLE_EQ(map->x(), 2 * double((width - 1138) / 2));
    for (const auto& piece : map->pieces()) {
        auto row = StaticData::getScene(piece->sceneId());
        // On screen every city keeps its distance from the right edge.
        EXPECT_DOUBLE_EQ(map->x() + piece->x(), row->mapX() + 2 * detalX) << piece->sceneId();
        EXPECT_LE(map->x() + piece->x() + piece->cityBtn()->width(), width) << piece->sceneId();
    }
    EXPECT_DOUBLE_EQ(map->x() + map->entrance(WorldMap::RAID_DONG)->x(), 310 + 2 * detalX);
    for (const auto& cloud : map->clouds()) EXPECT_LT(cloud->x(), 760);  // map coordinates, not shifted
}

}  // namespace

TEST_F(WorldMap960, PlacementAt960) { checkPlacement(*this, 960); }
TEST_F(WorldMap1136, PlacementAt1136) { checkPlacement(*this, 1136); }
TEST_F(WorldMap1138, PlacementAt1138) { checkPlacement(*this, 1138); }

TEST_F(WorldMap960, CitiesFollowTheCampaign) {
    online();
    auto& my = GameUtils::myInfo();
    my.curSceneId = 4;
    // A grade on each level of chapter 1 makes it complete, which the glow check below tells from
    // chapters 2 to 4, open but without grades.
    for (const auto& id : StaticData::getScene(1)->sceneLevel()) my.addLevelInfo(std::stoi(id), 1);
    auto map = shownMap();
    ASSERT_TRUE(map);
    for (int id = 1; id <= 9; ++id) {
        auto piece = map->piece(id);
        ASSERT_TRUE(piece) << id;
        const bool locked = id > 4;
        EXPECT_EQ(piece->isLocked(), locked) << id;
        EXPECT_EQ(std::dynamic_pointer_cast<engine::ColorMatrixFilter>(piece->filter()) != nullptr, locked) << id;
        // Of the locked cities 5 to 9 the last is hidden altogether; the others show under the
        // colour filter.
        EXPECT_EQ(piece->visible(), id != 9) << id;
        EXPECT_EQ(piece->flag() != nullptr, id == 4) << id;
        EXPECT_EQ(piece->circle() != nullptr, id == 4) << id;
        // The glow sits on the button while the lock's filter sits on the whole piece, so the two
        // are looked up separately.
        auto glow = std::dynamic_pointer_cast<engine::GlowFilter>(piece->cityBtn()->filter());
        if (locked) {
            EXPECT_FALSE(glow) << id;
        } else {
            ASSERT_TRUE(glow) << id;
            EXPECT_EQ(glow->color(), id == 1 ? WorldMapPiece::GLOW_COMPLETE : WorldMapPiece::GLOW_OPEN) << id;
        }
    }
    // Lower cities are drawn over higher ones.
    for (std::size_t i = 1; i < map->pieces().size(); ++i)
        EXPECT_LE(map->pieces()[i - 1]->y(), map->pieces()[i]->y());

    tap(*map->piece(5)->cityBtn());
    EXPECT_TRUE(toasted("需通关第四章"));

    // The markers move with the pointer.
    my.curSceneId = 5;
    // Setting curSceneId is a plain field write; the event is what makes the map move the flag
    // from 4 to 5 and lift the lock filter from 5.
    my.dispatchEvent(MyEvent(MyEvent::CUR_MAP_LEVEL));
    EXPECT_FALSE(map->piece(4)->flag());
    EXPECT_TRUE(map->piece(5)->flag());
    EXPECT_FALSE(map->piece(5)->filter());
}

TEST_F(WorldMap960, DisabledChapterToastsNotOpenYet) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((std::string(VARNHOLT_TEST_DATA) + "/scene.xml").c_str()));
    // Switches off chapter 2 in a freshly loaded copy of the test table, which then goes into
    // StaticData before the map is built.
    for (auto row : doc.child("root").children("row"))
        if (row.child("id").text().as_int() == 2) row.child("enable").text().set("0");
    StaticData::initMap(doc, "scene");
    GameUtils::myInfo().curSceneId = 3;  // open by progress, closed by its row
    auto map = shownMap();
    ASSERT_TRUE(map);
    tap(*map->piece(2)->cityBtn());
    EXPECT_TRUE(toasted("关卡暂未开启"));
    EXPECT_EQ(QelPanelManager::curState().value_or(""), QelPanelManager::STATE_MAIN_MENU);
}

TEST_F(WorldMap960, OpenCityEntersTheChapterPanel) {
    GameUtils::myInfo().curSceneId = 2;
    auto map = shownMap();
    ASSERT_TRUE(map);
    tap(*map->piece(1)->cityBtn());
    EXPECT_EQ(QelPanelManager::curState().value_or(""), QelPanelManager::STATE_LEVEL_SELECTED);
}

TEST_F(WorldMap960, EntranceGates) {
    struct Case {
        int level;
        bool locked;
    };
    // The locked case has to run first: the open one ends in STATE_INSTANCE, and the state left
    // over would fail the locked case's EXPECT_NE.
    for (auto [level, locked] : {Case{14, true}, Case{15, false}}) {
        setLevel(level);
        // Built after setLevel(), because the lock label is made from the level at that time.
        auto map = bareMap();
        ASSERT_TRUE(map);
        auto lock = map->lockLab(WorldMap::INSTANCE);
        EXPECT_EQ(lock != nullptr, locked) << level;
        if (lock) {
            EXPECT_EQ(lock->text(), "15级开启");
        }
        tap(*map->entrance(WorldMap::INSTANCE));
        if (locked) {
            ASSERT_TRUE(TutorialUI::instance());
            EXPECT_TRUE(TutorialUI::instance()->visible());
            EXPECT_NE(QelPanelManager::curState().value_or(""), QelPanelManager::STATE_INSTANCE);
            vtest::savePanelShot(hs, "world_map_locked_entrance");
            TutorialUI::hide();
        } else {
            EXPECT_EQ(QelPanelManager::curState().value_or(""), QelPanelManager::STATE_INSTANCE);
        }
        map->removeFromParent(true);
    }
}

TEST_F(WorldMap960, RaidCountdowns) {
    auto& my = GameUtils::myInfo();
    setLevel(30);  // the first raid open, the second not
    my.dongBeginLeft = 3725;
    // The south raid has 100 s to run as well, so its hidden label can come from the level gate
    // alone.
    my.southManBeginLeft = 100;
    auto map = shownMap();
    ASSERT_TRUE(map);
    auto dong = map->countdown(WorldMap::RAID_DONG);
    auto south = map->countdown(WorldMap::RAID_SOUTH_MAN);
    EXPECT_EQ(dong->text(), GameUtils::formatTs(3725));
    EXPECT_TRUE(dong->visible());
    EXPECT_FALSE(south->visible());  // below its gate
    // Zero gives an empty text, not a row of zeros, once the event arrives.
    my.dongBeginLeft = 0;
    my.dispatchEvent(MyEvent(MyEvent::DONG_BEGIN_LEFT_TIME_CHANGE));
    EXPECT_EQ(dong->text(), "");
}

TEST_F(WorldMap960, DisposeLeavesNoClock) {
    auto map = shownMap();
    ASSERT_TRUE(map);
    GameUtils::myInfo().curSceneId = 1;
    // Puts the flag on city 1, so there is one more clip whose clock dispose() has to stop.
    GameUtils::myInfo().dispatchEvent(MyEvent(MyEvent::CUR_MAP_LEVEL));
    // Copies, taken before dispose(), keep the clips and clouds alive so they can be asked
    // afterwards.
    auto clips = map->clips();
    auto clouds = map->clouds();
    auto flag = map->piece(1)->flag();
    ASSERT_FALSE(clips.empty());
    ASSERT_EQ(clouds.size(), 3u);
    EXPECT_TRUE(engine::Stage::juggler().contains(clips.front()));
    map->dispose();
    for (const auto& clip : clips) EXPECT_FALSE(engine::Stage::juggler().contains(clip));
    if (flag) {
        EXPECT_FALSE(engine::Stage::juggler().contains(flag));
    }
    const double x = clouds.front()->x();
    // Two seconds would move a cloud whose tween was still running.
    hs.runtime().advance(2000);
    EXPECT_DOUBLE_EQ(clouds.front()->x(), x);
}

TEST_F(WorldMap960, FirstCityLiesInTheTutorialRect) {
    auto rect = StaticData::getTutorial(2)->rect();
    ASSERT_TRUE(rect);
    // The check is on the city's position in the coordinates of its row, which at this width are
    // also its screen coordinates.
    auto row = StaticData::getScene(1);
    EXPECT_GE(row->mapX(), rect->x);
    EXPECT_GE(row->mapY(), rect->y);
    EXPECT_LE(row->mapX(), rect->x + rect->width);
    EXPECT_LE(row->mapY(), rect->y + rect->height);
}

TEST_F(WorldMap960, ShotAt960) {
    online();
    auto& my = GameUtils::myInfo();
    my.curSceneId = 4;
    setLevel(22);
    my.dongBeginLeft = 5400;
    for (const auto& id : StaticData::getScene(1)->sceneLevel()) my.addLevelInfo(std::stoi(id), 2);
    shownMap();
    // Half a second lets the clips and clouds leave their first frame before the picture is taken.
    hs.runtime().advance(500);
    vtest::savePanelShot(hs, "world_map_960");
}

TEST_F(WorldMap1136, ShotAt1136) {
    auto& my = GameUtils::myInfo();
    my.curSceneId = 9;
    setLevel(40);
    // 65 s and 7,265 s give one countdown just over a minute and one just over two hours.
    my.dongBeginLeft = 65;
    my.southManBeginLeft = 7265;
    shownMap();
    hs.runtime().advance(500);
    vtest::savePanelShot(hs, "world_map_1136");
}
