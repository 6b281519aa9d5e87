// The login-record fill: MyInfo::init on arbitrary JSON, parsed as the request
// layer parses a reply (engine::parseBoundedJson at the reply depth), over a
// player state first filled from the base login record of the test fixtures and
// the shipped design tables.
//
// What must hold, whatever the record says:
// - a record the fill refuses leaves the player state exactly as it was (never
//   half-filled), sends none of its change events, writes why, and puts up the
//   fatal box, whose button ends the run through the exit hook;
// - a record it takes ends without the fatal box and without an exit; the
//   heroes it puts in the line-up stand on the battle grid.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/HeroInfo.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/ItemInfo.h"
#include "data/info/MonsterManual.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/WallTalentInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyAccountInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/Runtime.h"
#include "engine/core/SystemClock.h"
#include "harness/FuzzEnv.h"
#include "net/ServiceLoader.h"
#include "panelModules/shop/SeekHeroUtil.h"
#include "tutorial/TutorialLogic.h"
#include "ui/ConfirmPanel.h"
#include "utils/GameUtils.h"

using namespace varnholt;
using nlohmann::json;

namespace {

// The tables the fill and the recompute after it read.
constexpr const char* kTables[] = {"hero",      "heroEvolution", "heroExp",       "skill",    "skillExp",
                                   "mSkill",    "item",          "shopItem",      "heroSet",  "playerExp",
                                   "pvpExp",    "bowLevel",      "bowAtkLevel",   "bowSpeedLevel",
                                   "wallTalent", "scene",        "sceneLevel",    "supportItem", "endless"};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void loadTables() {
    for (const char* name : kTables) {
        pugi::xml_document doc;
        const std::string path = std::string(VARNHOLT_FUZZ_DATA) + "/" + name + ".xml";
        if (!doc.load_file(path.c_str(), StaticDataLoader::PARSE_OPTIONS)) vfuzz::fail(path.c_str(), __FILE__, __LINE__);
        StaticData::initMap(doc, name);
    }
}

// The base record the state holds before each input.
const json& baseRecord() {
    static const json record = [] {
        json r = engine::parseBoundedJson(readFile(std::string(VARNHOLT_FUZZ_FIXTURES) + "/login/player.json"),
                                          ServiceLoader::MAX_REPLY_DEPTH);
        if (!r.is_object()) vfuzz::fail("the base login record", __FILE__, __LINE__);
        return r;
    }();
    return record;
}

// What the fill writes, as text: equal texts, equal states.
std::string stateOf() {
    const MyInfo& m = GameUtils::myInfo();
    std::string s;
    auto add = [&s](const auto& v) {
        s += json(v).dump(-1, ' ', false, json::error_handler_t::replace);
        s += ',';
    };
    add(m.uid), add(m.nickName), add(m.isShowCode), add(m.totalLogin), add(m.gold()), add(m.diamond());
    add(m.towerGameGold()), add(m.exp()), add(m.level()), add(m.curAP()), add(m.APTs()), add(m.pvpExp());
    add(m.curSceneId), add(m.curSceneLevel()), add(m.curHSceneId), add(m.curHSceneLevel());
    add(m.timeLimitBuySec), add(m.timeLimitBuyDone()), add(m.hasFirstPayed()), add(m.vipDayLeft), add(m.freeQbNum);
    add(m.curBowLevel()), add(m.bowAtkLv()), add(m.bowSpdLv()), add(m.maxHP());
    for (const auto& t : m.curWallTalent()) add(t.get() != nullptr);
    for (const auto& h : m.heroList()) {
        add(h->id()), add(h->sid()), add(h->level()), add(h->exp()), add(h->grade()), add(h->isWorking());
        add(h->inGamePosX), add(h->inGamePosY);
    }
    add(m.mainHero ? m.mainHero->sid() : -1);
    for (const auto& i : m.itemList()) add(i->sid());
    for (const auto& i : m.shopItemList()) add(i->id()), add(i->count());
    for (const auto& i : m.heroSoulList()) add(i->id()), add(i->count());
    add(m.endlessMode()), add(m.curEndlessLevel()), add(m.maxEndlessLevel()), add(m.maxEndlessRank());
    add(m.lastEndlessLevel()), add(m.endLessLeftCount()), add(m.endlessBuyCount);
    add(m.endlessDailyRankRewardGetted), add(m.getFreeSupportItemTotalCount());
    add(TutorialLogic::curServerStep);
    for (int pub = 1; pub <= 3; ++pub) add(SeekHeroUtil::getLeftCount(pub));
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Runtime runtime;
    static const bool tables = (loadTables(), true);
    (void)tables;
    vfuzz::FuzzInput input;
    engine::SystemClock::fix(1766700000000, 480);
    GameUtils::resetMyInfo();
    MyAccountInfo::resetSharedDate();
    MonsterManual::clear();
    SeekHeroUtil::reset();
    TutorialLogic::curServerStep = 0;
    ConfigInfo::ISNET = true;

    FUZZ_CHECK(GameUtils::myInfo().init(baseRecord()));
    FUZZ_CHECK(!ConfirmPanel::isShown());
    const std::string before = stateOf();

    const json record = engine::parseBoundedJson(vfuzz::asText(data, size), ServiceLoader::MAX_REPLY_DEPTH);
    // Text that is not JSON never reaches the fill: the reply layer refuses it.
    if (record.is_discarded()) return 0;

    int events = 0;
    auto handle = GameUtils::myInfo().addEventListener(MyEvent::GOLD_CHANGE, [&](engine::Event&) { ++events; });
    const bool taken = GameUtils::myInfo().init(record);
    GameUtils::myInfo().removeEventListener(handle);

    if (!taken) {
        FUZZ_CHECK(stateOf() == before);
        FUZZ_CHECK(events == 0);
        FUZZ_CHECK(input.traced("login record refused: "));
        FUZZ_CHECK(ConfirmPanel::isShown() && ConfirmPanel::text() == MyInfo::MSG_BAD_RECORD);
        FUZZ_CHECK(vfuzz::FuzzInput::exits().empty());
        ConfirmPanel::tapConfirm();
        FUZZ_CHECK(vfuzz::FuzzInput::exits().size() == 1);
    } else {
        FUZZ_CHECK(!ConfirmPanel::isShown());
        FUZZ_CHECK(vfuzz::FuzzInput::exits().empty());
        for (const auto& hero : GameUtils::myInfo().workingHeroList()) {
            FUZZ_CHECK(hero->inGamePosX >= 0 && hero->inGamePosX < GameConstData::GAME_H_MAX);
            FUZZ_CHECK(hero->inGamePosY >= 0 && hero->inGamePosY < GameConstData::GAME_V_MAX);
        }
        (void)stateOf();
    }

    GameUtils::resetMyInfo();
    SeekHeroUtil::reset();
    TutorialLogic::curServerStep = 0;
    engine::SystemClock::unfix();
    return 0;
}
