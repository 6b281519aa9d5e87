/*
 * Moves the player through the tutorial's rows and reports finished server steps. curStep is the
 * row to show and curServerStep the stage it belongs to; initServerStep() sets both,
 * showNextStep() and showPreStep() move the row, and sendMsg() raises the stage. Reports go out
 * one at a time: _sendingMsg marks the one under way, later ones wait in _queued, and
 * onReportDone() starts the next. The replies bring server ids for heroes and pieces, and at one
 * step gifts and balances.
 */
#include "tutorial/TutorialLogic.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/BonusConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/ItemInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/TutorialSDS.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "net/UrlLoaderService.h"
#include "tutorial/TutorialUI.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

// The equipment pieces the tutorial's two boxes give (server step 5).
constexpr int kBoxItem1 = 20001;
constexpr int kBoxItem2 = 30001;

double nowMs() { return engine::Runtime::exists() ? engine::Runtime::instance().nowMs() : 0; }

// A whole number of the report's reply, or none (with a trace line) when the
// field is missing or no number.
std::optional<int> replySid(const nlohmann::json& data, const char* field, int step) {
    // Tested before reading, so that a missing field leaves the caller's present value alone
    // instead of overwriting it.
    if (detail::numberOf(detail::recordField(data, field))) return detail::recordInt(data, field);
    engine::trace("[tutorial] the report of server step " + std::to_string(step) + " has no " + field + "; kept");
    return std::nullopt;
}

// The index counts from 0: step 2 passes 1 for the second hero, step 10 passes 2 for the third.
// The hero must already be in the list when the reply arrives.
void setHeroSid(std::size_t index, const nlohmann::json& data, int step) {
    auto sid = replySid(data, "heroSid", step);
    if (!sid) return;
    const auto& heroes = GameUtils::myInfo().heroList();
    if (index >= heroes.size()) {
        engine::trace("[tutorial] no hero " + std::to_string(index + 1) + " for the server id of step " +
                      std::to_string(step));
        return;
    }
    heroes[index]->setSid(*sid);
}

// A null item is allowed and only traced, so callers pass the result of a lookup straight in.
void setItemSid(const std::shared_ptr<ItemInfo>& item, const nlohmann::json& data, const char* field, int step) {
    auto sid = replySid(data, field, step);
    if (!sid) return;
    if (!item) {
        engine::trace("[tutorial] no piece for " + std::string(field) + " of step " + std::to_string(step));
        return;
    }
    item->setSid(*sid);
}

}  // namespace

// A step of 0 stands for a finished tutorial. curStep stays 0 when the tutorial is over or the
// stage has no first row.
void TutorialLogic::initServerStep(int step) {
    curServerStep = step == 0 ? FINISHED_SERVER_STEP : step;
    engine::trace("curServerStep:" + std::to_string(curServerStep));
    curStep = 0;
    if (isInTutorial()) {
        if (auto first = StaticData::getFirstTutorialByServerStep(curServerStep)) curStep = first->id();
    }
}

// Returns true whether or not there was a row to show, so the result does not tell the two apart.
bool TutorialLogic::showCurStep(std::function<void()> onComplete) {
    auto row = StaticData::getTutorial(curStep);
    if (!row) return true;
    std::function<void()> complete = std::move(onComplete);
    // A row of bonus type 1 or 2 replaces the caller's callback with its reward; onComplete is not
    // called for it.
    if (row->bonusType() == 1)
        complete = [] { showReward(&TutorialLogic::addBonusType1); };
    else if (row->bonusType() == 2)
        complete = [] { showReward(&TutorialLogic::addBonusType2); };
    TutorialUI::show(row->tip(), row->rect(), true, row->maskAlpha(), std::move(complete), true, row->mcType(),
                     row->offsetXType());
    return true;
}

void TutorialLogic::showNextStep(std::function<void()> onComplete) {
    if (!isInTutorial()) return;
    auto row = StaticData::getTutorial(curStep);
    // Read before curStep moves, as the stage of the row being left is needed below to notice a
    // change of stage.
    const int serverStep = row ? row->serverStep() : 0;
    curStep = row ? row->next() : curStep + 1;
    // Past the last row there is nothing to show: the last stage is reported and onComplete is not
    // called.
    if (curStep > StaticData::getTutorialStepLen()) {
        sendMsg();
        return;
    }
    showCurStep(std::move(onComplete));
    auto next = StaticData::getTutorial(curStep);
    // Moving between rows of one stage reports nothing; the report goes out when the row now
    // showing belongs to another stage.
    if (next && next->serverStep() != serverStep) sendMsg();
}

void TutorialLogic::showPreStep() {
    if (!isInTutorial()) return;
    if (auto row = StaticData::getTutorial(curStep)) curStep = row->pre();
    showCurStep();
}

// More than a query: a call that passes starts a new lock period. A refused call leaves preTime
// alone, so repeated taps do not lengthen the wait.
bool TutorialLogic::timeLock() {
    if (!isInTutorial()) return false;
    const double now = nowMs();
    const bool locked = now - preTime < TIME_LOCK_MS;
    if (!locked) preTime = now;
    return locked;
}

bool TutorialLogic::canInGameShot() {
    if (!isInTutorial()) return true;
    // Shots are refused on rows 9, 13, 14 and 15, and allowed on 12 or 16, for example.
    return !(curStep == 9 || (curStep >= 13 && curStep <= 15));
}

void TutorialLogic::resetToLevelBegin() {
    // Goes two ids back from the flagged row, whatever its pre() says: id 14 sets curStep to 12.
    // Nothing is shown here, and without such a row curStep stays.
    if (auto row = StaticData::getResetFlagByServerStep(curServerStep))
        curStep = row->id() - 2;
    else
        engine::trace("[tutorial] server step " + std::to_string(curServerStep) + " has no placement row to go back to");
}

// Stages count from 1 and the table from 0, so stage 1 reads entry 0. A stage outside the table
// gives 0.
int TutorialLogic::getSceneIDByServerStep() {
    if (curServerStep < 1 || curServerStep > static_cast<int>(_sceneIDs.size())) return 0;
    return _sceneIDs[static_cast<std::size_t>(curServerStep - 1)];
}

// ---- the reports ----

void TutorialLogic::sendMsg() {
    // Offline players start with the tutorial finished; nothing is reported.
    if (!ConfigInfo::ISNET) return;
    // The stage rises at once, without waiting for the server: from 4 it becomes 5, and 4 is
    // reported. The finished number is queued because curServerStep may have moved on before its
    // turn comes.
    ++curServerStep;
    const int finished = curServerStep - 1;
    if (_sendingMsg) {
        _queued.push_back(finished);
        return;
    }
    sendReport(finished);
}

void TutorialLogic::sendReport(int finishedStep) {
    // Set before the request, so that a callback run during the call would still have the last
    // word on the flag.
    _sendingMsg = true;
    // The step number is not handed to the request; it only selects how the reply is read. A
    // failed report is not repeated, and the queue goes on.
    UrlLoaderService::incrTutorial([finishedStep](const nlohmann::json& data) { onReport(finishedStep, data); },
                                   [](const nlohmann::json&) { onReportDone(); });
}

void TutorialLogic::onReport(int finishedStep, const nlohmann::json& data) {
    auto& me = GameUtils::myInfo();
    switch (finishedStep) {
    case 2: setHeroSid(1, data, finishedStep); break;
    case 3:
        // Takes the first piece in the list, so this relies on the list's order when the reply
        // arrives.
        setItemSid(me.itemList().empty() ? nullptr : me.itemList().front(), data, "equipSid1", finishedStep);
        break;
    case 5:
        setItemSid(me.getItemByID(kBoxItem1), data, "equipSid1", finishedStep);
        setItemSid(me.getItemByID(kBoxItem2), data, "equipSid2", finishedStep);
        break;
    case 10: setHeroSid(2, data, finishedStep); break;
    case 12: {
        // The gift is optional. The balances are set after it, as totals from the reply, so they
        // replace whatever the gift did to them.
        if (data.is_object() && data.contains("newGift"))
            GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(data["newGift"]));
        if (auto jade = replySid(data, "jade", finishedStep)) me.setDiamond(*jade);
        if (auto gold = replySid(data, "money", finishedStep)) me.setGold(*gold);
        break;
    }
    default: break;
    }
    engine::trace("curServerStepAdd:" + std::to_string(curServerStep));
    // Comes last because it may send the next report; this reply is fully applied by then.
    onReportDone();
}

// Runs after success and failure alike. Each finished report releases one waiting report, oldest
// first, which sets _sendingMsg again.
void TutorialLogic::onReportDone() {
    _sendingMsg = false;
    if (_queued.empty()) return;
    const int next = _queued.front();
    _queued.pop_front();
    sendReport(next);
}

// ---- the reward rows ----

void TutorialLogic::showReward(void (*routine)()) {
    // Without autoNext the dismissal does not move on; the popup's close does.
    TutorialUI::show("", std::nullopt, false, -1, nullptr, false, 0, 1);
    routine();
}

void TutorialLogic::addBonusType1() {
    GameUtils::addMulityBonus({{BonusConst::TYPE_SHOP_ITEM, 20001, 0, 2},
                               {BonusConst::TYPE_HERO_SOUL, 10134, 0, 8},
                               {BonusConst::TYPE_SHOP_ITEM, 30004, 0, 10}},
                              true);
}

void TutorialLogic::addBonusType2() { GameUtils::addMulityBonus({{BonusConst::TYPE_HERO_SOUL, 10214, 0, 10}}, true); }

// The 0 put into curServerStep is a bare start value, not the finished state that initServerStep()
// makes of a step 0; that method has to run again to set the steps.
void TutorialLogic::reset() {
    curServerStep = 0;
    curStep = 0;
    tempTime.reset();
    firstWoodMan = false;
    preTime = 0;
    _sendingMsg = false;
    _queued.clear();
}

}  // namespace varnholt
