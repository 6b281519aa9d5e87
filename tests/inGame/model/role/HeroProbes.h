#pragma once
// The player's side on the simulator: hero rows of the three classes with
// round stats and chosen skills, and a battle (BattleHarness, seed 9 unless
// given) whose heroes the tests make from records and put on the field.
//
//     HeroBattle b;                       // tables filled, battle fighting
//     auto archer = b.hero(ARCHER, 2, 3); // column 2, row 3, on the field
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/gameConst/BuffConst.h"
#include "data/gameConst/SkillConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "inGame/GameFactory.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/RoleProbes.h"
#include "support/BattleHarness.h"
#include "toolkit/asset/InGameObjPool.h"
#include "tutorial/TutorialLogic.h"
#include "support/ShippedTables.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace vtest {

// Hero rows (class type 0, attack 500, HP 1000, defence 0, reach 200, quality 3, region 1).
enum HeroRow {
    WARRIOR = 9101,
    MAGE = 9102,
    ARCHER = 9103,
    CLONER = 9104,   // quality 5: never lends; casts the clone skill
    SKILLESS = 9105, // a record without a skill
    CASTER = 9106,   // a warrior casting the portrait skill
    LENDER5 = 9107,  // quality 5 with the zero-pause skill
    SKILLED = 9108,  // a warrior casting OWN_SKILL, whose row the test writes
};

// Skill rows: hero buff ATK_ADD on every cast's logic, so the buff count
// counts the logic runs.
enum HeroSkill {
    ZERO_PAUSE = 700101,    // type 4, no pause
    PORTRAIT = 700102,      // type 4, needAvatarShown, stored pause 1000
    PLAIN_PAUSE = 700103,   // type 4, pause 500, no portrait
    CLONE = 700104,         // type 29
    BULLETS = 700105,       // type 1, 3 rows, special key "弓箭"
    WUSHUANG = 700106,      // type 15 with the portrait
    TWIN = 300201,          // type 2, the twin clip
    OWN_SKILL = 700107,     // the SKILLED hero's, written by the test
};

inline std::string skillRow(int id, int castType, const std::string& extra = "") {
    return "<row><id>" + std::to_string(id) + "</id><castType>" + std::to_string(castType) +
           "</castType><cd>10000</cd><damage>100</damage><heroBuffs>7001</heroBuffs>" + extra + "</row>";
}

// Heroes reach 200 px (a monster stops 100 px in front of them).
inline std::string playerHeroRow(int id, int type, int skill, int quality = 3, int region = 1) {
    std::string row = heroRow(id, 0, 100, true, type,
                   "<atk>500</atk><HP>1000</HP><def>0</def><quality>" + std::to_string(quality) +
                       "</quality><region>" + std::to_string(region) + "</region><defaultSkill>" +
                       std::to_string(skill) + "</defaultSkill><defaultMSkill>10</defaultMSkill>");
    return row.replace(row.find("<range>100</range>"), 18, "<range>200</range>");
}

inline void fillHeroRows() {
    fillRoleRows();
    fillRows("hero", heroRow(SOLDIER, 1, 100, true, 1, "<HP>50</HP>") + heroRow(GENERAL, 0, 100) + playerHeroRow(WARRIOR, 1, ZERO_PAUSE) +
                         playerHeroRow(MAGE, 2, ZERO_PAUSE) + playerHeroRow(ARCHER, 3, ZERO_PAUSE) +
                         playerHeroRow(CLONER, 1, CLONE, 5) + playerHeroRow(SKILLESS, 1, 0) +
                         playerHeroRow(CASTER, 1, PORTRAIT) + playerHeroRow(LENDER5, 1, ZERO_PAUSE, 5) +
                         playerHeroRow(SKILLED, 1, OWN_SKILL));
    fillRows("skill", skillRow(ZERO_PAUSE, 4) +
                          skillRow(PORTRAIT, 4, "<pauseTime>1000</pauseTime><needAvatarShown>1</needAvatarShown>") +
                          skillRow(PLAIN_PAUSE, 4, "<pauseTime>500</pauseTime>") + skillRow(CLONE, 29) +
                          skillRow(BULLETS, 1, "<bulletVCount>3</bulletVCount><specAnima>弓箭</specAnima>") +
                          skillRow(WUSHUANG, 15, "<pauseTime>600</pauseTime><needAvatarShown>1</needAvatarShown>") +
                          skillRow(TWIN, 2, "<resShow>fx$0$0</resShow><areaHCount>3</areaHCount>"));
    // A lord skill of no kind, every row's default.
    fillRows("mSkill", "<row><id>10</id></row>");
    // The player's arena rank (1 by default) without factors.
    fillRows("pvpExp", "<row><id>1</id></row>");
    for (const char* table : {"heroEvolution", "heroExp", "skillExp", "playerExp", "bowLevel", "bowAtkLevel", "bowSpeedLevel"}) loadShippedTable(table);
}

// One hero of the player's line-up: its row, its stored cell, its lord skill.
struct LineUpHero {
    int row;
    int column = 0;
    int line = 0;
    int lord = 0;
};

// The player's line-up (server ids 1, 2, … in order, the first the main hero)
// on those cells; the records in that order.
inline std::vector<std::shared_ptr<varnholt::HeroInfo>> lineUp(const std::vector<LineUpHero>& heroes) {
    auto& my = varnholt::GameUtils::myInfo();
    my.setExp(100000000);  // a level that seats five
    std::vector<std::shared_ptr<varnholt::HeroInfo>> records;
    for (const auto& h : heroes) {
        records.push_back(std::make_shared<varnholt::HeroInfo>(h.row, static_cast<int>(records.size()) + 1, h.lord));
        my.addHero(records.back(), false);
    }
    my.setMainHero(1);
    for (int sid = 2; sid <= static_cast<int>(records.size()); ++sid) my.setHeroWorking(sid, true, false, sid - 1);
    // (Going to work clears a hero's cell.)
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i]->inGamePosX = heroes[i].column;
        records[i]->inGamePosY = heroes[i].line;
    }
    return records;
}

struct HeroBattle {
    explicit HeroBattle(int seed = 9) : battle(options(seed)) {
        fillHeroRows();
        varnholt::GameSceneUtil::myInfoDatas = std::make_shared<varnholt::MyInGameDataInfo>();
        varnholt::GameSceneUtil::myInfoDatas->initByMyInfo();
        varnholt::TutorialLogic::curServerStep = varnholt::TutorialLogic::FINISHED_SERVER_STEP;
        // The shots' pictures.
        bool loaded = varnholt::InGameObjPool::atlas() != nullptr;
        if (!loaded) varnholt::InGameObjPool::init([&loaded] { loaded = true; });
        for (int i = 0; i < 100 && !loaded; ++i) battle.runtime().step();
        battle.start();
        battle.runUntilFighting();
    }
    ~HeroBattle() {
        varnholt::SkillConst::setSpecSkillAnimaSource(nullptr);
        varnholt::ARole::skillBulletMaker = nullptr;
        varnholt::GameUtils::resetMyInfo();
        varnholt::TutorialLogic::curServerStep = 0;
    }
    static varnholt::BattleSim::Options options(int seed) {
        varnholt::BattleSim::Options o;
        o.seed = seed;
        o.productTiming = false;  // the trimmed tables describe no art to time the roles by
        return o;
    }

    // A record of that row (server id = row id) made a hero at the cell and
    // put on the field (filed at the next flush: one frame).
    std::shared_ptr<varnholt::Hero> hero(int row, int column = 2, int line = 3) {
        auto info = std::make_shared<varnholt::HeroInfo>(row, row);
        info->inGamePosX = column;
        info->inGamePosY = line;
        auto h = varnholt::MonsterFactory::createSingleHero(info);
        h->addToScene();
        battle.frames(1);
        return h;
    }
    // A monster of that row standing at x (it thinks and attacks as the test says).
    std::shared_ptr<TestRole> monster(int row, int line, double x, bool join = true) {
        auto m = makeRole(row, line, x);
        m->onThink = [] { return false; };
        if (join) {
            m->addToScene();
            battle.frames(1);
        }
        return m;
    }
    static int atkBuffs(const varnholt::ARole& role) {
        return static_cast<int>(role.getBuffByBuffType(varnholt::BuffConst::TYPE_ATK_ADD).size());
    }
    void ms(int ms) { battle.frames(ms / 33 + 1); }

    BattleHarness battle;
};

}  // namespace vtest
