#pragma once
// A battle (seed 12, 1/30 s frames) for the special skill animations: skill
// rows of round fixture fields on the shipped graphics, those graphics
// loaded, and a recorder of what a cast draws: every clip and skeletal effect
// under the battle's top layer, with its stage position, its horizontal scale
// on the stage, its turn and the battle time after the cast at which it first
// showed.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/gameConst/SkillConst.h"
#include "inGame/GameFactory.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/RoleProbes.h"
#include "inGame/view/skillAnima/BaseSpecSkill.h"
#include "support/BattleHarness.h"

namespace vtest {

// Fixture skill ids, one per member (and variants of the fields).
enum AnimaSkill {
    JIANGWEI = 710001,
    ZHURONG,
    ARROW,
    ARROW_ALL,
    SUNCE,
    GANNING,
    XIAHOUDUN,
    LVMENG,
    CAIWENJI,
    ZHANGLIAO,
    PANGDE,
    ZHOUTAI,
    DISUNQUAN,
    CAOZHI,
    LEJIN,
    SIMAZHAO,
    ZHAOYUN,
    DIANWEI,
    LUSU,
    LUSU_SEVEN,
    XUNYU,
    FAZHENG,
    WANGYI,
    BULIANSHI,
    CAOPI,
    CAOJIE,
    LIUCHAN,
    LVBU,
    ZHANGCHUNHUA,
    JIANGWEI_NO_SHOW,
    SUNCE_NO_AREA,
    DIANWEI_UNLOADED,
};

struct Seen {
    std::string name;  // the clip's frame prefix or the effect's armature
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scale = 1;
    double rotation = 0;
    double time = 0;
};

class AnimaBattle : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new instance of the key (fails the test when the key has none).
    static varnholt::SpecSkillAnimaPtr make(const std::string& key);
    // Lets the casts before end their timed steps, then casts and records for
    // that many seconds of battle time.
    std::vector<Seen> cast(const std::string& key, int skillId, double x, double y, int dir, double seconds);
    // Records what is new under the top layer since the last look.
    void look(double time);
    // Loads those skill sheets and skeleton sets (a failure fails the test);
    // unloadArt takes them out again.
    void loadArt(const std::vector<std::string>& sheets, const std::vector<std::string>& sets);
    static void unloadArt(const std::vector<std::string>& sheets, const std::vector<std::string>& sets);
    // How many of every fourth pixel of every fourth row differ.
    [[nodiscard]] static int changedPixels(const engine::Pixels& a, const engine::Pixels& b);
    void run(double seconds);

    std::shared_ptr<TestRole> monster(double x, int row, int heroId = SOLDIER);
    std::shared_ptr<varnholt::Hero> hero(double x, int row);

    BattleHarness battle{seed12()};
    std::vector<Seen> seen;
    double clock = 0;

private:
    static varnholt::BattleSim::Options seed12() {
        varnholt::BattleSim::Options options;
        options.seed = 12;
        return options;
    }
    std::vector<std::shared_ptr<engine::DisplayObject>> _known;
    void walk(const std::shared_ptr<engine::DisplayObject>& node, double time);
};

// The records of that name.
std::vector<Seen> named(const std::vector<Seen>& all, const std::string& name);

}  // namespace vtest
