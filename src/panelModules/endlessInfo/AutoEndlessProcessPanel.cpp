/*
 * Drives an automatic run as a loop that lasts while the popup is open. show() enters
 * scheduleStep(), which adds a row and, while the target is not passed, delays requestStep(); the
 * reply or a local step reaches onStep(), which fills the row, updates the player state and calls
 * scheduleStep() again. The current floor in the player state decides when the loop ends, so the
 * order of reads and writes in onStep() matters. _closed ends the loop from hide() or dispose(),
 * and replies hold the panel only weakly.
 */
#include "panelModules/endlessInfo/AutoEndlessProcessPanel.h"

#include <algorithm>

#include "data/config/ConfigInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "engine/animation/ValueTween.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "inGame/ui/EndlessWinPanel.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/endlessInfo/AutoEndlessConst.h"
#include "panelModules/endlessInfo/AutoEndlessProcessItemView.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/Scale9ImageFactory.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

constexpr double kListX = (AutoEndlessProcessPanel::W - AutoEndlessProcessPanel::LIST_W) / 2.0, kListY = 48;
constexpr int kStatusW = 430, kStatusH = 54;
// 48 + 310 + 16 = 374, so the status frame of height 54 ends at 428, inside the popup's 450.
constexpr double kStatusY = kListY + AutoEndlessProcessPanel::LIST_H + 16;
constexpr int kLocalGoldPerFloor = 100;

std::string black(const std::string& text) { return GameLab::color(text, "#000000"); }

// Adds num to the entry that holds the fields of `entry` (clamped), or appends
// `entry` with num, keeping the first order.
void addTo(nlohmann::json& list, nlohmann::json entry, int num) {
    for (auto& e : list) {
        bool same = true;
        // The entry has no "num" yet, so only the identifying fields are compared; gold of 500 and
        // then 600 ends as one entry of 1100.
        for (const auto& [key, value] : entry.items()) same = same && e.contains(key) && e.at(key) == value;
        if (!same) continue;
        e["num"] = detail::addClamped(detail::recordInt(e, "num"), num);
        return;
    }
    entry["num"] = num;
    list.push_back(std::move(entry));
}

}  // namespace

AutoEndlessProcessPanel::AutoEndlessProcessPanel(int choice) : _choice(choice) {
    addChild(TM::getSmallPanelBG(W, H));
    auto title = TM::createTitle("自动挑战");
    title->setPos((W - title->width()) / 2, -title->height() / 2);
    addChild(title);

    if (auto frame = Scale9ImageFactory::getAutoEndlessFrame(LIST_W, LIST_H)) {
        frame->setPos(kListX, kListY);
        frame->setTouchable(false);
        addChild(frame);
    }
    _list = std::make_shared<VScrollContainer>(ROWS_PER_PAGE, ROW_H);
    _list->setSize(AutoEndlessProcessItemView::W, LIST_H - 10);
    _list->setPos(kListX + (LIST_W - AutoEndlessProcessItemView::W) / 2.0, kListY + 5);
    addChild(_list);

    if (auto frame = Scale9ImageFactory::getAutoEndlessFrame(kStatusW, kStatusH)) {
        frame->setPos(kListX, kStatusY);
        frame->setTouchable(false);
        addChild(frame);
    }
    _statusLab = std::make_shared<GameLab>(kStatusW - 16, kStatusH - 8, "", TM::DEFAULT_FONT, 16,
                                           GameLab::COLOR_BLACK, false, 5);
    _statusLab->setHAlign(engine::HAlign::LEFT);
    _statusLab->setTouchable(false);
    _statusLab->setPos(kListX + 8, kStatusY + 4);
    addChild(_statusLab);

    const double btnX = kListX + kStatusW + 16;
    _pauseBtn = TM::createLab4Btn("暂停");
    _pauseBtn->setPos(btnX, kStatusY + (kStatusH - _pauseBtn->height()) / 2);
    _pauseListener = _pauseBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { hide(); });
    addChild(_pauseBtn);
    // Shares the place of the pause button; refreshStatus() shows exactly one of the two.
    _manualBtn = TM::createLab4Btn("手动挑战");
    _manualBtn->setPos(btnX, _pauseBtn->y());
    _manualListener =
        _manualBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onManual(); });
    addChild(_manualBtn);
    buildCloseBtn();
    // Must come last, as it writes to the label and both buttons. For a run already past its
    // target it shows the summary at once, still without rewards.
    refreshStatus();
}

AutoEndlessProcessPanel::~AutoEndlessProcessPanel() = default;

void AutoEndlessProcessPanel::show() {
    // The loop starts here and not in the constructor, because scheduleStep() calls
    // shared_from_this().
    PopupPanelBase::show();
    scheduleStep();
}

void AutoEndlessProcessPanel::scheduleStep() {
    if (_closed) return;
    // The current floor is the one still to be played, so the target itself is included: with
    // target 10, floor 10 is played and floor 11 ends the run with the closing row.
    const bool goOn = GameUtils::myInfo().curEndlessLevel() <= AutoEndlessConst::targetLevel(_choice);
    auto row = std::make_shared<AutoEndlessProcessItemView>(!goOn);
    _rows.push_back(row);
    _list->add(row);
    if (goOn) {
        row->playDots();
        _stepDue = true;
        auto self = std::static_pointer_cast<AutoEndlessProcessPanel>(shared_from_this());
        engine::ValueTween::delayedCall(self, STEP_DELAY_SECONDS, [this] { requestStep(); });
    }
    _list->scrollToMax();
}

void AutoEndlessProcessPanel::requestStep() {
    // The wait is over; online _requesting takes over from here, so stepPending() stays true until
    // the reply.
    _stepDue = false;
    std::weak_ptr<AutoEndlessProcessPanel> weak = std::static_pointer_cast<AutoEndlessProcessPanel>(shared_from_this());
    if (!ConfigInfo::ISNET) {
        // Runs the whole step at once; the next one is again put behind the delay, so offline play
        // does not recurse.
        onStep(weak, localStep());
        return;
    }
    _requesting = true;
    UrlLoaderService::autoEndlessProcess([weak](const nlohmann::json& data) { onStep(weak, data); });
}

nlohmann::json AutoEndlessProcessPanel::localStep() {
    // Floor 5, for example, gives 500 gold, one support item of the lowest id and nextLevel 6;
    // floor 6 gives 600 gold and no item. An empty id list leaves the support part empty.
    const int floor = GameUtils::myInfo().curEndlessLevel();
    nlohmann::json step = {{"nextLevel", floor + 1},
                           {"extraItem", {{{"type", 1}, {"id", 0}, {"num", kLocalGoldPerFloor * floor}}}},
                           {"supportItem", nlohmann::json::array()}};
    if (const auto ids = StaticData::getAllSupportItemIDs(); !ids.empty() && floor % 5 == 0)
        step["supportItem"].push_back({{"id", *std::min_element(ids.begin(), ids.end())}, {"num", 1}});
    return step;
}

void AutoEndlessProcessPanel::onStep(const std::weak_ptr<AutoEndlessProcessPanel>& weak, const nlohmann::json& step) {
    auto panel = weak.lock();
    // A closed popup is treated like a destroyed one, since its rows may already be cleared.
    if (panel && panel->_closed) panel.reset();
    if (panel) {
        panel->_requesting = false;
        // Has to precede setCurEndlessLevel(): the row takes the number of the passed floor from
        // the player state, and would otherwise name the next one.
        if (!panel->_rows.empty()) panel->_rows.back()->updateData(step);
        panel->_steps.push_back(step);
    }
    auto& my = GameUtils::myInfo();
    int next = detail::recordInt(step, "nextLevel");
    // Without this fallback a reply lacking a usable floor would put the run at a floor below 1.
    if (next < 1) {
        engine::trace("auto endless: no next level in the step, the next one is taken");
        next = detail::addClamped(my.curEndlessLevel(), 1);
    }
    my.setCurEndlessLevel(next);
    // From here to the support items the rewards are credited whether or not the popup is still
    // open.
    GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(detail::recordField(step, "extraItem")), false);
    my.addFreeSupportItems(EndlessWinPanel::supportItemsFromJson(detail::recordField(step, "supportItem")));
    if (!panel) return;
    // Both calls read the new floor, so they follow the state changes; scheduleStep() adds the
    // next row or the closing one.
    panel->refreshStatus();
    panel->scheduleStep();
}

nlohmann::json AutoEndlessProcessPanel::mergeSteps(const std::vector<nlohmann::json>& steps) {
    nlohmann::json rewards = nlohmann::json::array(), support = nlohmann::json::array();
    for (const auto& step : steps) {
        const auto& extra = detail::recordField(step, "extraItem");
        if (extra.is_array())
            for (const auto& r : extra) {
                const int type = detail::recordInt(r, "type"), id = detail::recordInt(r, "id");
                const int num = detail::recordInt(r, "num");
                // Other types are dropped here, so the summary never shows the unknown-reward text
                // that a single row can.
                if (type != 1 && type != 2 && type != 6) continue;
                // Gold and jade are one entry each whatever their id.
                addTo(rewards, {{"type", type}, {"id", type == 6 ? id : 0}}, num);
            }
        for (const auto& item : EndlessWinPanel::supportItemsFromJson(detail::recordField(step, "supportItem")))
            addTo(support, {{"id", item.id}}, item.count);
    }
    return {{"extraItem", rewards}, {"supportItem", support}};
}

void AutoEndlessProcessPanel::refreshStatus() {
    const int target = AutoEndlessConst::targetLevel(_choice);
    // The current floor is not passed yet, hence one less: floor 4 with target 10 reads "3/10层".
    // At floor 11 passed is 10 and running turns false, the same point at which scheduleStep()
    // stops.
    const int passed = detail::addClamped(GameUtils::myInfo().curEndlessLevel(), -1);
    const bool running = passed < target;
    if (running)
        _statusLab->setHtmlText(black("挑战中，已自动挑战:") +
                                GameLab::red(std::to_string(passed) + "/" + std::to_string(target) + "层"));
    else
        _statusLab->setHtmlText(black("当前奖励汇总：") + AutoEndlessProcessItemView::getHtmlTxt(mergeSteps(_steps)));
    _pauseBtn->setVisible(running);
    _manualBtn->setVisible(!running);
}

void AutoEndlessProcessPanel::onManual() {
    // Closes the popup before the mode and the screen change, so no delayed step can follow into
    // the manual battle.
    hide();
    GameUtils::myInfo().setEndlessMode(MyLevelInfo::ENDLESS_MODE_NORMAL);
    QelPanelManager::setPanelState(QelPanelManager::STATE_ENDLESS_GAME);
}

void AutoEndlessProcessPanel::hide() {
    // A second call does nothing, so the base class hides the popup once.
    if (_closed) return;
    _closed = true;
    _stepDue = false;
    // Cancels a step still waiting for its delay; a request already sent cannot be recalled and is
    // handled in onStep().
    engine::ValueTween::killTweensOf(this);
    PopupPanelBase::hide();
}

void AutoEndlessProcessPanel::dispose() {
    // Set here too, for a disposal without hide(): a late reply then skips the view instead of
    // using the cleared rows.
    _closed = true;
    engine::ValueTween::killTweensOf(this);
    if (_pauseBtn) _pauseBtn->removeEventListener(_pauseListener);
    if (_manualBtn) _manualBtn->removeEventListener(_manualListener);
    _rows.clear();
    PopupPanelBase::dispose();
}

}  // namespace varnholt
