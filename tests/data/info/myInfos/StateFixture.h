#pragma once
// The player-state fixture of the roster, crossbow, wall and progress tests:
// the info tables plus a player curve up to level 40, the lord-skill rows, and
// helpers that set the player level and add owned heroes.
#include <memory>
#include <string>
#include <vector>

#include "data/info/HeroInfo.h"
#include "data/info/InfoTables.h"
#include "data/info/myInfos/MyInfo.h"
#include "utils/GameUtils.h"

namespace vtest {

// Records the names of the events it listens to, in order.
struct EventNames {
    std::vector<std::string> names;
    EventNames(engine::EventDispatcher& target, const std::vector<const char*>& types) {
        for (const char* type : types)
            target.addEventListener(type, [this](engine::Event& e) { names.push_back(e.type()); });
    }
};

class StateTest : public InfoTest {
protected:
    void SetUp() override {
        InfoTest::SetUp();
        fillTable("playerExp", curveRows(40, 100, true));
        fillTable("mSkill", "<row><id>7</id><name>m7</name><value>120</value></row>"
                            "<row><id>10301</id><name>m10301</name></row><row><id>10302</id></row>");
    }

    static varnholt::MyInfo& my() { return varnholt::GameUtils::myInfo(); }
    // The player curve of the tables: level n from (n − 1) × 100 experience.
    static void setPlayerLevel(int level) { my().setExp((level - 1) * 100); }
    // An owned hero of the test tables (10001 and 10003 have a skill, 10002 none).
    static std::shared_ptr<varnholt::HeroInfo> owned(int sid, int heroId = 10001, bool putToWork = false,
                                                     int mSkillId = 0) {
        auto hero = std::make_shared<varnholt::HeroInfo>(heroId, sid, mSkillId);
        my().addHero(hero, putToWork);
        return hero;
    }
    static std::vector<int> lineUpSids() {
        std::vector<int> sids;
        for (const auto& hero : my().workingHeroList()) sids.push_back(hero->sid());
        return sids;
    }
};

}  // namespace vtest
