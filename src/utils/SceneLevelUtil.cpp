/*
 * Works out the level that follows a given one from the chapter tables, moves the player's normal
 * and hard progress along that order, and builds the Chinese texts for goals, outcomes and the
 * ending. Both pointer moves go through getNextLevel, which changes nothing itself: it returns a
 * position, and the setters write it into the shared player info. When no next level can be found
 * it returns the position it was given, so a move then leaves the progress as it was. The text
 * methods are plain lookups, except the ending, which also reads the player's heroes and name.
 */
#include "utils/SceneLevelUtil.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "data/gameConst/LevelConst.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "data/staticData/sds/SceneSDS.h"
#include "engine/core/Trace.h"
#include "toolkit/utils/StringUtils.h"
#include "ui/TextMovie.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

// Both ids serve chapter 0 without a table lookup; the hard one is also the fallback when hard
// mode opens and chapter 1 yields no usable hard level.
constexpr int kFirstLevel = 1001;
constexpr int kFirstHardLevel = 1001001;

// The chapter's level list of the difficulty; none when the table lacks the
// chapter (its lookup then hands out another chapter's row).
const std::vector<std::string>* levelsOf(int sceneId, bool hard) {
    // The returned pointer refers to a list held elsewhere, so callers must neither free it nor
    // keep it beyond the table row it came from.
    auto scene = StaticData::getScene(sceneId);
    if (!scene || scene->id() != sceneId) return nullptr;
    return hard ? &scene->hSceneLevel() : &scene->sceneLevel();
}

std::optional<int> levelId(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "1002" gives 1002, while "1002a", " 1002", an empty text
    // or a value too large for int gives none. Without the end check "1002a" would pass as 1002.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The closing stories. Every paragraph opens with four spaces and ends with
// two line breaks; "$name" is the player.
// Many heroes: a dynasty of virtue that a nomad host ends after long years.
const char* const kEndingVirtue =
    "    $name扫平群雄，定鼎洛阳，改元立国。新朝以仁德治天下，轻徭薄赋，劝课农桑，流民归田，四海渐安。\n\n"
    "    八十位英杰或出将入相，或镇守四方，朝堂之上贤良济济，边关之外烽燧无警。百姓称颂，以为太平重现。\n\n"
    "    其后数十年，仓廪充实，文教昌明，远方诸国遣使来朝，丝路驼铃不绝于道。\n\n"
    "    然而承平日久，武备渐弛。一年秋深，北方草原诸部合兵南下，铁骑踏破长城，中原再度陷入烽火。\n\n"
    "    $name所建之朝就此倾覆，唯有仁德之名，随着说书人的醒木，一代代流传了下去。\n\n";
// Many graded heroes: a conquering empire that its own size breaks apart.
const char* const kEndingEmpire =
    "    $name率百战精兵平定天下，登基称帝，建立起一个崇尚武功的强大帝国。\n\n"
    "    帝国的旌旗向四方推进：东渡大海，西出阳关，南越群山，北逐胡骑，周边诸国尽皆俯首称臣。\n\n"
    "    疆域之广，前所未有。然而驿道太长，政令难达，镇守边疆的将军们手握重兵，渐渐只知有将，不知有君。\n\n"
    "    $name晚年，各地节度拥兵自立，帝国自内而外分崩离析，终于裂为数国，彼此征战不休。\n\n";
// Otherwise: the Han restored under the player's regency, unrest back a decade on.
const char* const kEndingRegent =
    "    $name无意称帝，迎回天子，以摄政之位辅佐汉室，重整朝纲，诛除奸佞。\n\n"
    "    在$name的治理下，大汉重现中兴气象：吏治清明，边境安宁，四方诸侯莫敢不从。\n\n"
    "    洛阳城中再度车水马龙，人们说，这是光武以来汉室最为鼎盛的年月。\n\n"
    "    可惜好景不长。十年之后，$name年事已高，朝中外戚与宦官再起纷争，各州豪强蠢蠢欲动，乱世的阴云又一次笼罩了中原。\n\n";
const char* const kClosingLine = "    困难模式，更多活动副本，敬请期待!";

// A number of a level designation; 0 when it is no number.
int designationPart(const std::string& text) {
    int value = 0;
    const auto* begin = text.data();
    while (begin != text.data() + text.size() && *begin == ' ') ++begin;
    // The result code is ignored on purpose of the zero start value: from_chars leaves value
    // untouched when it finds no digits or the number overflows. It stops at the first non-digit,
    // so "12 " still gives 12. Leading spaces are skipped beforehand because from_chars does not
    // do that.
    std::from_chars(begin, text.data() + text.size(), value);
    return value;
}

}  // namespace

SceneLevelUtil::Level SceneLevelUtil::getNextLevel(int sceneId, int sceneLevel, bool hard) {
    if (sceneId == 0) return {1, hard ? kFirstHardLevel : kFirstLevel};
    const Level here{sceneId, sceneLevel};
    const auto* levels = levelsOf(sceneId, hard);
    if (!levels) {
        engine::trace("SceneLevelUtil: chapter " + std::to_string(sceneId) + " is not in the tables, the position stays");
        return here;
    }
    // A chapter without levels of this difficulty is passed like its last level.
    const auto found = std::find(levels->begin(), levels->end(), std::to_string(sceneLevel));
    // With the list 1001, 1002, 1003, level 1002 has pos 1 and is followed by 1003. An id that is
    // not listed gets pos 0, so the second entry follows it, or the next chapter if the list has
    // fewer than two entries.
    const std::size_t pos = found == levels->end() ? 0 : static_cast<std::size_t>(found - levels->begin());

    // Stays empty when the next chapter is absent or has no levels, or when the chosen entry is
    // not a number; the check below handles these cases together.
    std::optional<int> next;
    int nextScene = sceneId;
    if (pos + 1 < levels->size()) {
        next = levelId((*levels)[pos + 1]);
    } else {
        // The end of the campaign is a normal outcome, so it returns before the trace below. The
        // check sits in this branch because earlier levels of the last chapter must still advance.
        if (sceneId == LAST_SCENE_ID) return here;
        nextScene = sceneId + 1;
        const auto* nextLevels = levelsOf(nextScene, hard);
        if (nextLevels && !nextLevels->empty()) next = levelId(nextLevels->front());
    }
    if (!next) {
        engine::trace("SceneLevelUtil: no level follows " + std::to_string(sceneLevel) + " of chapter " +
                      std::to_string(sceneId) + ", the position stays");
        return here;
    }
    return {nextScene, *next};
}

void SceneLevelUtil::setToNextLevel() {
    auto& info = GameUtils::myInfo();
    const Level n = getNextLevel(info.curSceneId, info.curSceneLevel());
    // The move from chapter 0 to 1 counts as entering a new chapter too, so it can already open
    // hard mode. At the end of the campaign the chapter is unchanged and the level written below
    // is the old one.
    if (n.sceneId > info.curSceneId) {
        info.curSceneId = n.sceneId;
        // Only a hard pointer still at chapter 0 is set; without this check every new normal
        // chapter would throw the player's hard progress back to chapter 1.
        if (info.curHSceneId == 0) {
            const auto* hard = levelsOf(1, true);
            const auto first = hard && !hard->empty() ? levelId(hard->front()) : std::nullopt;
            info.curHSceneId = 1;
            info.setCurHSceneLevel(first.value_or(kFirstHardLevel));
        }
    }
    info.setCurSceneLevel(n.sceneLevel);
}

void SceneLevelUtil::setToNextHLevel() {
    auto& info = GameUtils::myInfo();
    const Level n = getNextLevel(info.curHSceneId, info.curHSceneLevel(), true);
    // Both parts are written without a comparison, since a position that stays comes back with its
    // old values. The normal pointers are not touched.
    info.curHSceneId = n.sceneId;
    info.setCurHSceneLevel(n.sceneLevel);
}

const std::vector<std::string>& SceneLevelUtil::getSceneLevelsByCurSceneDiffculty(const SceneSDS& scene, bool hard) {
    return hard ? scene.hSceneLevel() : scene.sceneLevel();
}

int SceneLevelUtil::compareLevel(const std::string& a, const std::string& b) {
    // Only the first dash splits. "2-10" becomes (2, 10) and "2-9" becomes (2, 9), so "2-10" is
    // later, although it would sort earlier as text. Without a dash the second number is 0, which
    // puts "3" before "3-1".
    const auto split = [](const std::string& text) {
        const auto dash = text.find('-');
        if (dash == std::string::npos) return std::pair{designationPart(text), 0};
        return std::pair{designationPart(text.substr(0, dash)), designationPart(text.substr(dash + 1))};
    };
    const auto pa = split(a), pb = split(b);
    if (pa == pb) return 0;
    return pa > pb ? 1 : -1;
}

std::string SceneLevelUtil::getLevelWinCondiTxt(const SceneLevelSDS& level) {
    switch (level.winCondition()) {
        case LevelConst::WIN_COND_WALL_LIVE: return "击败敌兵，守卫城墙！";
        case LevelConst::WIN_COND_WOOD_MAN: return "击破" + std::to_string(level.killNumber()) + "个木头人！";
        case LevelConst::WIN_COND_BOSS: return "击败敌将，守卫城墙！";
        case LevelConst::WIN_COND_PROTECED: {
            std::string names;
            for (const auto& id : level.npcHeroId()) {
                const auto heroId = levelId(id);
                // An id that is no number, has no hero row or whose hero has no name is shown as
                // its raw text, so the sentence still mentions it. Two heroes A and B give
                // "确保A和B存活！".
                auto hero = heroId ? StaticData::getHero(*heroId) : nullptr;
                if (!names.empty()) names += "和";
                names += hero && hero->name() ? *hero->name() : id;
            }
            return "确保" + names + "存活！";
        }
        default: return "未知条件" + std::to_string(level.winCondition());
    }
}

std::string SceneLevelUtil::getLoseReasonTxt(int reason) {
    switch (reason) {
        case LevelConst::LOSE_REASON_WALL_HP_0: return "城墙被摧毁啦！";
        case LevelConst::LOSE_REASON_NPC_DEAD: return "需要保护的武将不幸阵亡了...！";
        case LevelConst::LOSE_REASON_WOOD_MAN_TIME_OVER: return "时间已到，射的木头袁绍还不够多！";
        case LevelConst::LOSE_REASON_WOOD_MAN_HEART_0: return "主公，打到太多人质了，能谨慎些么？";
        case LevelConst::LOSE_REASON_TIME_UP: return "艾马主公，超时了...你的队伍人困马乏支撑不住了...";
        default: return "error reason";  // the draw too: a draw has no defeat line
    }
}

std::string SceneLevelUtil::getSuggestTxt(int kind) {
    switch (kind) {
        case LevelConst::SUGGEST_LVUP_WALL: return "主公，强化弩机能有效提高战斗力！";
        case LevelConst::SUGGEST_EQUIP: return "主公，为武将穿上装备能有效提高战斗力！";
        default: return "招募强力武将能有效提高战斗力！";
    }
}

std::string SceneLevelUtil::getWinTxtByGrade(int grade) {
    switch (grade) {
        case 1: return "差点儿跪了...真为主公捏了一把汗...";
        case 2: return "主公再加把劲儿，就是三星了咯~~~";
        // Takes three stars and every value other than 1 and 2.
        default: return "主公果然是智勇双全，锐不可当。\n继续征战吧！";
    }
}

std::string SceneLevelUtil::getAllCompleteText() {
    const auto& info = GameUtils::myInfo();
    // The hero count is tested first, so a player with 80 heroes and 15 graded ones gets the first
    // ending. Both limits are inclusive. The size is cast to int to compare it with the signed
    // constant.
    std::string text = static_cast<int>(info.heroList().size()) >= ENDING_HERO_COUNT ? kEndingVirtue
                       : info.getGradeHeroCount() >= ENDING_GRADED_HERO_COUNT  ? kEndingEmpire
                                                                                 : kEndingRegent;
    text += kClosingLine;
    text = StringUtils::replaceAll(text, "$name", info.nickName);
    // Each single break is replaced, so the two that end a paragraph become four, and the next
    // paragraph starts with eight spaces, four of them its own. The replacement contains a break
    // itself, so this relies on replaceAll not searching its own output.
    return StringUtils::replaceAll(text, "\n", "\n\n    ");
}

void SceneLevelUtil::showAllCompleteMovie() {
    // The pointer is a temporary, so nothing here holds the movie once the statement ends.
    std::make_shared<TextMovie>(getAllCompleteText(), nullptr, false, 1000, -820)->show();
}

}  // namespace varnholt
