#pragma once
// Small tables of their own for the player-state tests, so that the numbers of
// each case are visible here and no shipped row is bent to a test.
//   playerExp: levels 1 to 12, 100 experience per level, stamina cap 50 + level
//   heroExp:   levels 1 to 70, 10 per level;  skillExp: levels 1 to 20, 10 per level
//   heroEvolution: grades 0 to 6 as the game ships them
//   hero 10001 (skills 300201/300202/300203), 10002 (no default skill, advanced
//   300202), 10003 (attack 1000 at level 1)
//   item 11001 weapon q3 atk 500 ×1.1, 11002 bow q1 for archers, 12001 weapon q2,
//   15001 weapon q5 ×1.5, 21001 armour q4 hp 300 ×1.2, 31001 ring q3 cd −10 %,
//   31002 ring q5 cd −15 %
//   crossbow: bowLevel 1 (weight 10, crit 5, 1 arrow), bowAtkLevel 1 (atk 33),
//   bowSpeedLevel 1 (speed 50); no hero sets
#include <gtest/gtest.h>

#include <string>

#include <pugixml.hpp>

#include "data/info/MonsterManual.h"
#include "data/info/myInfos/MyAccountInfo.h"
#include "data/staticData/StaticData.h"
#include "engine/core/SystemClock.h"
#include "utils/GameUtils.h"

namespace vtest {

inline void fillTable(const std::string& table, const std::string& rows) {
    pugi::xml_document doc;
    const std::string text = "<root>" + rows + "</root>";
    ASSERT_TRUE(doc.load_string(text.c_str())) << text;
    varnholt::StaticData::initMap(doc, table);
}

inline std::string curveRows(int levels, int perLevel, bool withAp = false) {
    std::string rows;
    for (int n = 1; n <= levels; ++n) {
        rows += "<row><id>" + std::to_string(n) + "</id><value>" + std::to_string((n - 1) * perLevel) + "</value>";
        if (withAp) rows += "<maxAp>" + std::to_string(50 + n) + "</maxAp>";
        rows += "</row>";
    }
    return rows;
}

inline void fillInfoTables() {
    fillTable("playerExp", curveRows(12, 100, true));
    fillTable("heroExp", curveRows(70, 10));
    fillTable("skillExp", curveRows(20, 10));
    fillTable("pvpExp", "<row><id>1</id><value>0</value><name>a</name></row>"
                        "<row><id>2</id><value>10</value><name>b</name></row>"
                        "<row><id>3</id><value>30</value><name>c</name></row>");
    std::string evo;
    const int limits[] = {50, 60, 70, 80, 90, 100, 120};
    const char* ks[] = {"1", "1.1", "1.2", "1.3", "1.5", "1.8", "2.1"};
    const int souls[] = {30, 60, 90, 120, 180, 0, 0};
    const int stages[] = {0, 0, 0, 1, 1, 1, 2};
    for (int g = 0; g < 7; ++g) {
        evo += "<row><id>" + std::to_string(g + 1) + "</id><evolutionNum>" + std::to_string(g) +
               "</evolutionNum><levelLimit>" + std::to_string(limits[g]) + "</levelLimit><attributeK>" + ks[g] +
               "</attributeK><needSoulCount>" + std::to_string(souls[g]) + "</needSoulCount><quality>" +
               std::to_string(g >= 3 ? 1 : 0) + "</quality><skillChange>" + std::to_string(stages[g]) +
               "</skillChange></row>";
    }
    fillTable("heroEvolution", evo);
    fillTable("hero",
              "<row><id>10001</id><type>1</type><quality>3</quality><atk>100</atk><HP>1000</HP><def>50</def>"
              "<atkIncr>10</atkIncr><HPIncr>20.5</HPIncr><defIncr>1.5</defIncr><defaultSkill>300201</defaultSkill>"
              "<advancedSkill>300202</advancedSkill><ghostSkill>300203</ghostSkill><defaultMSkill>10301</defaultMSkill></row>"
              "<row><id>10002</id><type>3</type><quality>5</quality><atk>80</atk><HP>800</HP><def>40</def>"
              "<defaultSkill>0</defaultSkill><advancedSkill>300202</advancedSkill><defaultMSkill>10302</defaultMSkill></row>"
              "<row><id>10003</id><type>2</type><quality>2</quality><atk>990</atk><HP>2000</HP><def>100</def>"
              "<atkIncr>10</atkIncr><HPIncr>0</HPIncr><defIncr>0</defIncr><defaultSkill>300201</defaultSkill></row>");
    fillTable("skill", "<row><id>300201</id><cd>25000</cd></row><row><id>300202</id><cd>20000</cd></row>"
                       "<row><id>300203</id><cd>15000</cd></row>");
    fillTable("item",
              "<row><id>11001</id><quality>3</quality><type>1</type><atk>500</atk><atkM>1.1</atkM><logicType>1</logicType></row>"
              "<row><id>11002</id><quality>1</quality><type>1</type><heroType>3</heroType><atk>30</atk></row>"
              "<row><id>12001</id><quality>2</quality><type>1</type><atk>60</atk></row>"
              "<row><id>15001</id><quality>5</quality><type>1</type><atk>900</atk><atkM>1.5</atkM><logicType>9</logicType></row>"
              "<row><id>21001</id><quality>4</quality><type>2</type><hp>300</hp><hpM>1.2</hpM><logicType>1</logicType></row>"
              "<row><id>31001</id><quality>3</quality><type>3</type><cdPercentDec>0.1</cdPercentDec></row>"
              "<row><id>31002</id><quality>5</quality><type>3</type><cdPercentDec>0.15</cdPercentDec></row>");
    fillTable("shopItem", "<row><id>20001</id></row><row><id>40001</id></row><row><id>50001</id></row>");
    // Every line-up change reads the crossbow rows of the player's levels.
    fillTable("bowLevel", "<row><id>1</id><weight>10</weight><crit>5</crit><arrowNum>1</arrowNum></row>");
    fillTable("bowAtkLevel", "<row><id>1</id><atk>33</atk></row>");
    fillTable("bowSpeedLevel", "<row><id>1</id><speed>50</speed></row>");
    fillTable("heroSet", "");
}

// Fresh tables and a fresh player state for every test; the clock is put back.
class InfoTest : public testing::Test {
protected:
    void SetUp() override {
        fillInfoTables();
        varnholt::GameUtils::resetMyInfo();
        varnholt::MyAccountInfo::resetSharedDate();
        varnholt::MonsterManual::clear();
    }
    void TearDown() override {
        varnholt::GameUtils::resetMyInfo();
        varnholt::MyAccountInfo::resetSharedDate();
        engine::SystemClock::unfix();
    }
};

}  // namespace vtest
