/*
 * Sets up a fighting battle with made-up skill rows and the real art, then casts skill animations
 * into it and records what they draw. cast() makes an animation by its key, calls it and steps the
 * battle through run(), which looks at the top layer after each frame. look() hands over to
 * walk(), which adds a record to seen for each clip or effect not yet in _known. seen and clock
 * start afresh with each cast, while _known grows for the whole test. The rows and art from SetUp
 * must be in place before a cast.
 */
#include "inGame/view/skillAnima/SpecSkillAnimaFixture.h"

#include "data/staticData/StaticData.h"
#include "engine/skeleton/Armature.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/view/skillAnima/SimpleDBSkillMC.h"
#include "managers/TextureManager.h"
#include "toolkit/asset/SkeletonLoader.h"

using namespace varnholt;

namespace vtest {

namespace {

// Loaded through TextureManager as sprite sheets. A name used by a row below must also stand in
// one of these two lists, or its graphic is not there to draw; "notLoadedBG" is left out on
// purpose.
const std::vector<std::string> kSheets = {
    "jiangweiShow", "jiangweiBG",  "zhurongBullet", "arrowVolley", "sunceShow",   "ganningShow",
    "xiahoudunShow", "lvmengShow", "caiwenjiShow",  "zhangliaoShow", "zhaoyunShow", "dianweiShow",
    "dianweiBG",    "lusuShow",    "lusuBird",      "xunyuShow",   "liushanShow", "zhangchunhuaShow"};
// Skeleton sets, loaded by SkeletonLoader and removed through it, not through TextureManager.
const std::vector<std::string> kSets = {"pangdeShow", "zhoutaiShow", "disunquanBG", "caozhiShow", "lejinShow",
                                        "simazhaoShow", "fazhengShow", "wangyiShow", "bulianshiShow",
                                        "bulianshiBG", "caopiShow", "caojieShow", "lvbuShow"};

// The fields are pasted in as ready XML and nothing is escaped, so the key and the fields must not
// hold stray markup characters.
std::string skill(int id, const std::string& key, const std::string& fields) {
    return "<row><id>" + std::to_string(id) + "</id><specAnima>" + key + "</specAnima>" + fields + "</row>";
}
std::string sheets(const std::string& fields) { return "<useSkeleton>0</useSkeleton>" + fields; }
std::string sets(const std::string& fields) { return "<useSkeleton>1</useSkeleton>" + fields; }

// The id picks the row and the key picks the animation, so several rows can share a key: the
// variants at the end and the ARROW_ALL and LUSU_SEVEN rows change one field to reach an edge
// case. A graphic is written as name$number$number, and some rows give the name alone.
void fillSkills() {
    fillRows(
        "skill",
        skill(JIANGWEI, "姜维",
              sheets("<resShow>jiangweiShow$40$60</resShow><resBG>jiangweiBG$35$60</resBG><areaHCount>3</areaHCount>")) +
            skill(ZHURONG, "祝融", sheets("<resBullet>zhurongBullet$0$0</resBullet><bulletVCount>3</bulletVCount>")) +
            skill(ARROW, "弓箭", sheets("<resBullet>arrowVolley$20$10</resBullet><bulletVCount>3</bulletVCount>")) +
            skill(ARROW_ALL, "弓箭", sheets("<resBullet>arrowVolley$20$10</resBullet><bulletVCount>-1</bulletVCount>")) +
            skill(SUNCE, "孙策", sheets("<resShow>sunceShow$35$60</resShow><areaHCount>3</areaHCount>")) +
            skill(GANNING, "甘宁", sheets("<resShow>ganningShow$35$60</resShow>")) +
            skill(XIAHOUDUN, "夏侯惇", sheets("<resShow>xiahoudunShow$35$60</resShow>")) +
            skill(LVMENG, "吕蒙", sheets("<resShow>lvmengShow$0$20</resShow>")) +
            skill(CAIWENJI, "蔡文姬", sheets("<resShow>caiwenjiShow$50$50</resShow>")) +
            skill(ZHANGLIAO, "张辽", sheets("<resShow>zhangliaoShow$60$60</resShow>")) +
            skill(PANGDE, "庞德", sets("<resShow>pangdeShow</resShow>")) +
            skill(ZHOUTAI, "周泰", sets("<resShow>zhoutaiShow</resShow>")) +
            skill(DISUNQUAN, "帝孙权", sets("<resBG>disunquanBG</resBG>")) +
            skill(CAOZHI, "曹植", sets("<resShow>caozhiShow</resShow>")) +
            skill(LEJIN, "乐进", sets("<resShow>lejinShow</resShow><areaHCount>3</areaHCount>")) +
            skill(SIMAZHAO, "晋司马昭", sets("<resShow>simazhaoShow</resShow><bulletVCount>3</bulletVCount>")) +
            skill(ZHAOYUN, "赵云",
                  sheets("<resShow>zhaoyunShow</resShow><areaHCount>3</areaHCount><areaVCount>5</areaVCount>")) +
            skill(DIANWEI, "典韦",
                  sheets("<resShow>dianweiShow$40$60</resShow><resBG>dianweiBG$35$60</resBG><areaHCount>3</areaHCount>")) +
            skill(LUSU, "鲁肃", sheets("<resShow>lusuShow</resShow><resBG>lusuBird</resBG><randomHitCount>4</randomHitCount>")) +
            skill(LUSU_SEVEN, "鲁肃",
                  sheets("<resShow>lusuShow</resShow><resBG>lusuBird</resBG><randomHitCount>7</randomHitCount>")) +
            skill(XUNYU, "荀彧", sheets("<resShow>xunyuShow$50$90</resShow><randomHitCount>4</randomHitCount>")) +
            skill(FAZHENG, "法正", sets("<resShow>fazhengShow</resShow><randomHitCount>4</randomHitCount>")) +
            skill(WANGYI, "王异", sets("<resShow>wangyiShow</resShow><randomHitCount>4</randomHitCount>")) +
            skill(BULIANSHI, "步练师",
                  sets("<resShow>bulianshiShow</resShow><resBG>bulianshiBG</resBG><randomHitCount>4</randomHitCount>")) +
            skill(CAOPI, "曹丕", sets("<resShow>caopiShow</resShow><castType>101</castType>")) +
            skill(CAOJIE, "曹节", sets("<resShow>caojieShow</resShow><castType>106</castType>")) +
            skill(LIUCHAN, "刘禅", sheets("<resShow>liushanShow$60$100</resShow>")) +
            skill(LVBU, "吕布", sets("<resShow>lvbuShow</resShow>")) +
            skill(ZHANGCHUNHUA, "张春华", sheets("<resShow>zhangchunhuaShow$60$100</resShow>")) +
            skill(JIANGWEI_NO_SHOW, "姜维",
                  sheets("<resShow></resShow><resBG>jiangweiBG$35$60</resBG><areaHCount>3</areaHCount>")) +
            skill(SUNCE_NO_AREA, "孙策", sheets("<resShow>sunceShow$35$60</resShow><areaHCount>0</areaHCount>")) +
            skill(DIANWEI_UNLOADED, "典韦",
                  sheets("<resShow>dianweiShow$40$60</resShow><resBG>notLoadedBG$35$60</resBG><areaHCount>3</areaHCount>")));
}

}  // namespace

// The rows must be filled before the battle starts. The art comes last because loadArt steps the
// battle's runtime to finish its loads.
void AnimaBattle::SetUp() {
    fillRoleRows();
    fillSkills();
    battle.start();
    battle.runUntilFighting();
    loadArt(kSheets, kSets);
    // Tests count on an empty field, since strikes choose their targets among the monsters a test
    // has placed.
    ASSERT_TRUE(GameFactory::monsters.empty());
}

void AnimaBattle::TearDown() { unloadArt(kSheets, kSets); }

void AnimaBattle::loadArt(const std::vector<std::string>& sheets, const std::vector<std::string>& sets) {
    // One counter serves both kinds of load. Each finished load takes one off through the shared
    // callback, so 0 means everything has arrived, in whatever order.
    int waiting = static_cast<int>(sheets.size() + sets.size());
    const auto done = [&waiting] { --waiting; };
    for (const auto& name : sheets) TextureManager::initSkillTexture(name, done);
    for (const auto& name : sets) SkeletonLoader(StaticData::getSheetPath("skill/" + name), name, done);
    // Gives up after 200 steps, and the assertion then reports how many loads are still open.
    for (int i = 0; i < 200 && waiting > 0; ++i) battle.runtime().step();
    ASSERT_EQ(waiting, 0);
}

// Takes each kind out through the class that loaded it, so the lists must be passed in the same
// order as to loadArt.
void AnimaBattle::unloadArt(const std::vector<std::string>& sheets, const std::vector<std::string>& sets) {
    for (const auto& name : sheets) TextureManager::disposeSkillTexture(name);
    for (const auto& name : sets) SkeletonLoader::removeData(name);
}

// Compares 240 by 160 sample points, so the result lies between 0 and 38400. Both pictures must
// cover 960 by 640.
int AnimaBattle::changedPixels(const engine::Pixels& a, const engine::Pixels& b) {
    int changed = 0;
    for (int y = 0; y < 640; y += 4)
        for (int x = 0; x < 960; x += 4) changed += a.color(x, y) != b.color(x, y);
    return changed;
}

// An unknown key marks the test as failed but does not end it, so the caller still gets a null
// pointer and has to check it, as cast() does.
SpecSkillAnimaPtr AnimaBattle::make(const std::string& key) {
    auto anima = SkillConst::getSpecSkillAnimaInstance(key);
    EXPECT_TRUE(anima) << key;
    return anima;
}

std::vector<Seen> AnimaBattle::cast(const std::string& key, int skillId, double x, double y, int dir,
                                    double seconds) {
    // The casts before have drawn all they had pending.
    battle.frames(45);
    // Puts whatever is still on stage into _known, so that clearing seen next leaves only the new
    // cast's graphics to be recorded.
    look(0);
    seen.clear();
    clock = 0;
    auto anima = make(key);
    if (!anima) return {};
    anima->call(skillId, x, y, 0, dir);
    // Catches what call() draws at once, before any frame has run; those records get time 0.
    look(0);
    run(seconds);
    return seen;
}

// Rounds to the nearest frame, so a product a hair under a whole number does not lose one: 0.2 s
// gives 6 frames. The clock is not reset here, so a second run() goes on counting from the cast.
void AnimaBattle::run(double seconds) {
    const int frames = static_cast<int>(seconds * 30 + 0.5);
    for (int i = 0; i < frames; ++i) {
        battle.frames(1);
        clock += 1.0 / 30;
        look(clock);
    }
}

void AnimaBattle::look(double time) {
    // Between battles there may be no top layer, and then nothing is recorded.
    if (GameFactory::topLayer) walk(GameFactory::topLayer, time);
}

// Goes down through plain containers depth first. Clips and effects are recorded as units and not
// entered, so their inner parts do not show up as graphics of their own.
void AnimaBattle::walk(const std::shared_ptr<engine::DisplayObject>& node, double time) {
    auto* box = dynamic_cast<engine::DisplayObjectContainer*>(node.get());
    if (!box) return;
    for (int i = 0; i < box->numChildren(); ++i) {
        const auto child = box->getChildAt(i);
        auto clip = std::dynamic_pointer_cast<engine::MovieClip>(child);
        auto effect = std::dynamic_pointer_cast<SimpleDBSkillMC>(child);
        if (!clip && !effect) {
            walk(child, time);
            continue;
        }
        bool known = false;
        // Compares identity, not name or place. Because _known owns its objects, a removed
        // graphic's address cannot be reused by a new one and mistaken for it.
        for (const auto& k : _known) known = known || k == child;
        if (known) continue;
        _known.push_back(child);
        Seen s;
        // An effect whose armature is already gone is recorded under an empty name, so named()
        // will not find it by its graphic.
        s.name = clip ? clip->preFix() : (effect->armature() ? effect->armature()->name() : "");
        // Mapping the pivot gives the stage point the graphic is anchored at, whatever its turn,
        // size or mirrored parent.
        const auto at = child->localToGlobal({child->pivotX(), child->pivotY()});
        s.x = at.x;
        s.y = at.y;
        double scaleX = 1;
        // Multiplies up to the root, so a mirrored container shows as a negative sign: a half-size
        // graphic in it gives scaleX -0.5, while scale below stays 0.5.
        for (const engine::DisplayObject* p = child.get(); p; p = p->parent()) scaleX *= p->scaleX();
        s.scaleX = scaleX;
        s.scale = std::abs(child->scaleY());
        s.rotation = child->rotation();
        s.time = time;
        seen.push_back(s);
    }
}

std::shared_ptr<TestRole> AnimaBattle::monster(double x, int row, int heroId) {
    auto m = makeRole(heroId, row, x);
    m->addToScene();
    // Carries out the pending additions now, so the role is on the field without a frame being
    // stepped.
    GameFactory::doAddAndRemove();
    return m;
}

std::shared_ptr<Hero> AnimaBattle::hero(double x, int row) {
    auto h = GameObject::create<Hero>(GENERAL, nullptr, row);
    // Takes the y from the row through the game's own grid, so the hero stands where the row's
    // monsters do.
    h->setPos(x, MonsterFactory::getPosyByGridY(row));
    h->addToScene();
    GameFactory::doAddAndRemove();
    return h;
}

// Keeps the order of recording, so the first entry is the one that showed first; tests index
// strikes by it.
std::vector<Seen> named(const std::vector<Seen>& all, const std::string& name) {
    std::vector<Seen> out;
    for (const auto& s : all)
        if (s.name == name) out.push_back(s);
    return out;
}

}  // namespace vtest
