// The resources a battle loads first: monsters with their crews, extras and
// boss skills, obstacles, buffs and their arrow-hit chains, skeleton sets
// apart from frame atlases, names listed once per kind, the opening battle's
// differences, and the map always last.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "data/gameConst/LevelConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/EnemySDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/logic/MapLevelData.h"
#include "data/info/InfoTables.h"
#include "support/ShippedTables.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameUtils.h"

using namespace varnholt;

namespace varnholt {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// PreGameLoadingData and not in the anonymous one below. With it a failed list comparison prints
// each entry as (type, id, res) instead of raw bytes.
void PrintTo(const PreGameLoadingData& p, std::ostream* os) { *os << "(" << p.type << ", " << p.id << ", " << p.res << ")"; }
}  // namespace varnholt

namespace {

// Builds one row of the hero table as XML. The text in extra goes in unescaped just before the row
// closes, so it must be complete elements such as boatMonsters or defaultSkill.
std::string hero(int id, int classType, const std::string& res, const std::string& extra = "") {
    return "<r><id>" + std::to_string(id) + "</id><classType>" + std::to_string(classType) + "</classType><res>" + res +
           "</res><avatar>" + std::to_string(id) + ".png</avatar>" + extra + "</r>";
}

class GameSceneVOResources : public ::testing::Test {
protected:
    void SetUp() override {
        // Boat 9204 carries 9201, already a monster of the schedule, and 9205, which comes in only
        // through the boat. Hero 1006 is in no schedule and no crew, yet its "archer" is expected
        // straight after the "tank" of class type 15. The boss's skill list ends in 0, which adds
        // no resource.
        vtest::fillTable("hero", hero(9201, 1, "m1") + hero(9202, 14, "ele") + hero(9203, 15, "tank") +
                             hero(1006, 1, "archer") +
                             hero(9204, 11, "boat", "<boatMonsters>9201$9205</boatMonsters>") + hero(9205, 1, "crew") +
                             hero(9206, 0, "boss", "<bossSkill>720001$720002$0</bossSkill>") +
                             hero(5005, 115, "stone") + hero(5006, 116, "iron"));
        // Resource columns hold a name followed by two numbers, and specRes repeats that triple:
        // spec1$0$0$spec2$4$4 gives spec1 and spec2. With useSkeleton 1 the show and special names
        // become skeleton entries while castA stays an atlas. The second skill reuses castA and
        // showA without useSkeleton, so castA is a repeat but showA is a new entry of another
        // kind.
        vtest::fillTable("skill",
                 "<r><id>720001</id><castType>1</castType><resCast>castA$0$0</resCast><resShow>showA$0$0</resShow>"
                 "<useSkeleton>1</useSkeleton><specRes>spec1$0$0$spec2$4$4</specRes><needAvatarShown>1"
                 "</needAvatarShown><heroBuffs>4001</heroBuffs></r>"
                 "<r><id>720002</id><castType>2002</castType><resCast>castA$1$1</resCast><resShow>showA</resShow>"
                 "<resHit>hitB</resHit></r>");
        // Buffs 4001 and 4002 name each other as arrow-hit buffs, so following the chain has to
        // stop at a buff already visited. The expected result is b1 and b2, once each.
        vtest::fillTable("buff", "<r><id>4050000</id><buffRes2>stun</buffRes2></r>"
                         "<r><id>4001</id><buffRes2>b1</buffRes2><arrowHitBuff>4002</arrowHitBuff></r>"
                         "<r><id>4002</id><buffRes2>b2</buffRes2><arrowHitBuff>4001</arrowHitBuff></r>");
        // Only stoneX is set, and the expected list accordingly holds "stone" of hero 5005 but not
        // "iron" of 5006.
        vtest::fillTable("sceneLevel", "<r><id>1</id><res>scene7</res><stoneX>2</stoneX><winCondition>1</winCondition></r>");
        MapLevelData data;
        data.maxTime = 10000;
        int time = 0;
        // 9201 comes twice to show that a repeated monster is listed once. The rising times keep
        // the schedule in the order of this list, and they stay far below maxTime, so no entry is
        // dropped.
        for (int id : {9201, 9202, 9203, 9204, 9201, 9206}) {
            auto e = std::make_shared<EnemySDS>();
            e->setId(id);
            e->time = time++;
            data.enemys.push_back(e);
        }
        // Type and level are set before the update, because the set-up takes values from them as
        // well as from the level data.
        vo.levelID = 1;
        vo.type = LevelConst::TYPE_INSTANCE;
        vo.updateByLevelData(data);
    }

    // Reads the expected name through the same table lookup the game code can use, so the tests
    // don't depend on how the avatar column is turned into a name.
    static std::string avatar(int id) { return StaticData::getHero(id)->avatar(); }

    GameSceneVO vo;
};

using P = PreGameLoadingData;

}  // namespace

TEST_F(GameSceneVOResources, MonstersCrewsExtrasAndBossSkillsThenObstaclesAndTheMap) {
    // The crew member 9205 follows its boat 9204 although no schedule entry names it; 9201 isn't
    // repeated for the crew or for its second entry.
    EXPECT_EQ(vo.monsterIDS(), (std::vector<int>{9201, 9202, 9203, 9204, 9205, 9206}));
    vo.caluteResToDownload();
    // The comparison covers order as well as content: a hero's own extras come right after its
    // character entry, so "stun" sits between "ele" and "tank".
    const std::vector<P> expected{
        {P::TYPE_CHAR, 9201, "m1"},
        {P::TYPE_CHAR, 9202, "ele"},
        {P::TYPE_SKILL, 0, "stun"},
        {P::TYPE_CHAR, 9203, "tank"},
        {P::TYPE_CHAR, 1006, "archer"},
        {P::TYPE_CHAR, 9204, "boat"},
        {P::TYPE_CHAR, 9205, "crew"},
        {P::TYPE_CHAR, 9206, "boss"},
        {P::TYPE_SKILL, 0, "castA"},
        {P::TYPE_SKILL_SKELETON, 0, "showA"},
        {P::TYPE_SKILL_SKELETON, 0, "spec1"},
        {P::TYPE_SKILL_SKELETON, 0, "spec2"},
        {P::TYPE_SKILL, 0, "b1"},
        {P::TYPE_SKILL, 0, "b2"},
        {P::TYPE_AVATAR, 9206, avatar(9206)},
        // The second skill: its cast atlas is listed already; its hit, then
        // its show, a frame atlas this time.
        {P::TYPE_SKILL, 0, "hitB"},
        {P::TYPE_SKILL, 0, "showA"},
        {P::TYPE_CHAR, 5005, "stone"},
        {P::TYPE_MAP, 0, "scene7"},
    };
    EXPECT_EQ(vo.loadingDatas(), expected);
    EXPECT_EQ(vo.getAtlasPath(), "res/sheet/inGameScenes/scene7.atf");
    // Clearing must empty the list, otherwise the next battle would start with this one's
    // resources.
    vo.clear();
    EXPECT_TRUE(vo.loadingDatas().empty());
}

TEST_F(GameSceneVOResources, TheOpeningBattleListsOnlyStrikeSkillsButEveryBossAvatar) {
    // Only the type changes here. The schedule made in SetUp as an instance level stays, so the
    // differences below come from the listing alone and the three scripted bosses are absent.
    vo.type = LevelConst::TYPE_TUTORIAL;
    vo.caluteResToDownload();
    const auto& list = vo.loadingDatas();
    // Ignores the id, since skill entries carry 0 there while avatar entries carry the hero's id.
    auto has = [&list](const std::string& type, const std::string& res) {
        return std::find_if(list.begin(), list.end(),
                            [&](const P& p) { return p.type == type && p.res == res; }) != list.end();
    };
    EXPECT_TRUE(has(P::TYPE_SKILL, "castA"));       // cast type 1
    EXPECT_FALSE(has(P::TYPE_SKILL, "hitB"));       // a summon: not listed
    EXPECT_TRUE(has(P::TYPE_AVATAR, avatar(9206)));
    EXPECT_FALSE(has(P::TYPE_CHAR, "stone"));       // no obstacles
    // The opening battle takes the fixed map 10008, although level 1 names scene7.
    EXPECT_EQ(list.back(), (P{P::TYPE_MAP, 0, "10008"}));
}

// Does not use the fixture above, so it fills its own tables and puts the shared state back
// itself. Its checks are EXPECTs, which carry on after a failure and so still reach the resets at
// the end.
TEST(GameSceneVOResourcesOfTheSide, ProtectedAlliesTheFriendDialoguesSupportItemsAndTheArena) {
    vtest::loadShippedTable("heroEvolution");
    vtest::loadShippedTable("heroExp");
    vtest::loadShippedTable("skillExp");
    // The two default skills differ in needAvatarShown: 720003 sets it, so the protected ally 9207
    // gets an avatar entry, while 720004 doesn't and the friend 9208 gets none.
    vtest::fillTable("hero", hero(9201, 1, "m1") + hero(9207, 1, "npc", "<defaultSkill>720003</defaultSkill>") +
                         hero(9208, 1, "assist", "<defaultSkill>720004</defaultSkill>") + hero(9209, 1, "main"));
    std::string skills =
        "<r><id>720003</id><resCast>npcCast</resCast><needAvatarShown>1</needAvatarShown></r>"
        "<r><id>720004</id><resBullet>assistBullet$0$0</resBullet></r><r><id>200111</id><resCast>breakInvi</resCast></r>";
    // Gives skills 100001 to 100005 the names sup1 to sup5, the five support items expected in
    // that order.
    for (int i = 1; i <= 5; ++i)
        skills += "<r><id>10000" + std::to_string(i) + "</id><resCast>sup" + std::to_string(i) + "</resCast></r>";
    vtest::fillTable("skill", skills);
    vtest::fillTable("sceneLevel", "<r><id>2</id><res>scene8</res><winCondition>4</winCondition><npcHeroId>9207</npcHeroId>"
                           "<beginDialog>501</beginDialog><endDialog>502</endDialog></r>");
    // Dialogue 501 is spoken by hero 9201, and 502 has hero 0. The avatars expected after the
    // friend's entries are those of 9201 and of the main hero 9209.
    vtest::fillTable("sceneDialog", "<r><id>501</id><heroId>9201</heroId></r><r><id>502</id><heroId>0</heroId></r>");
    // Support is disabled while the server tutorial runs, so without this step the five support
    // entries would not be listed.
    TutorialLogic::curServerStep = TutorialLogic::LAST_SERVER_STEP + 1;
    GameUtils::myInfo().mainHero = std::make_shared<HeroInfo>(9209, 1);

    GameSceneVO vo;
    vo.type = LevelConst::TYPE_NORMAL;
    vo.levelID = 2;
    MapLevelData data;
    data.maxTime = 100;
    auto e = std::make_shared<EnemySDS>();
    e->setId(9201);
    data.enemys.push_back(e);
    vo.updateByLevelData(data);
    // The friend is attached after the set-up and before the listing, which reads the schedule and
    // assistInfo together.
    vo.assistInfo = std::make_shared<PlayerInfo>();
    vo.assistInfo->mainHero = std::make_shared<HeroInfo>(9208, 2);
    vo.caluteResToDownload();
    auto avatar = [](int id) { return StaticData::getHero(id)->avatar(); };
    const std::vector<P> expected{
        {P::TYPE_CHAR, 9201, "m1"},
        {P::TYPE_CHAR, 9207, "npc"},
        {P::TYPE_SKILL, 0, "npcCast"},
        {P::TYPE_AVATAR, 9207, avatar(9207)},
        {P::TYPE_CHAR, 9208, "assist"},
        {P::TYPE_SKILL, 0, "assistBullet"},
        {P::TYPE_AVATAR, 9201, avatar(9201)},
        {P::TYPE_AVATAR, 9209, avatar(9209)},
        {P::TYPE_SKILL, 0, "sup1"},
        {P::TYPE_SKILL, 0, "sup2"},
        {P::TYPE_SKILL, 0, "sup3"},
        {P::TYPE_SKILL, 0, "sup4"},
        {P::TYPE_SKILL, 0, "sup5"},
        {P::TYPE_MAP, 0, "scene8"},
    };
    EXPECT_EQ(vo.loadingDatas(), expected);
    // The end of the battle drops the friend.
    vo.clear();
    EXPECT_FALSE(vo.assistInfo);

    // The arena: no support items, the break-invisibility skill.
    vo.type = LevelConst::TYPE_PVP;
    vo.caluteResToDownload();
    const auto& list = vo.loadingDatas();
    // The break-invisibility skill is the last entry before the map, which closes the list here
    // too.
    EXPECT_EQ(list[list.size() - 2], (P{P::TYPE_SKILL, 0, "breakInvi"}));
    EXPECT_EQ(list.back(), (P{P::TYPE_MAP, 0, "10008"}));
    EXPECT_EQ(std::count_if(list.begin(), list.end(), [](const P& p) { return p.res == "sup1"; }), 0);
    // The tutorial step and the player's data are global, and tests that run later in the same
    // process would otherwise inherit them.
    TutorialLogic::curServerStep = 0;
    GameUtils::resetMyInfo();
}
