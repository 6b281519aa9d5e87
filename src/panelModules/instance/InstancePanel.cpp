/*
 * Lets the player pick a timed instance and a difficulty, shows the level this pair leads to and
 * starts it. show() asks for the list, loadList() turns the records into entries with tabs, and
 * setIndex() and setDifficultyIndex() lead on to showDetails(), which fills the right side. The
 * fight, the level and the state of the confirm button are worked out afresh from _index and
 * _difficultyIndex, with -1 for nothing chosen. After the list is built, tick() lowers the
 * counters each second until dispose() stops the timer and removes the listeners.
 */
#include "panelModules/instance/InstancePanel.h"

#include <algorithm>
#include <utility>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ActivitySceneSDS.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Timer.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/instance/DifficultyBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "ui/Alert.h"
#include "ui/GamePrompts.h"
#include "ui/LeftIndexLabBtn.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/bonus/RewardViews.h"
#include "ui/detail/TabLook.h"
#include "utils/GameUtils.h"
#include "utils/SceneLevelUtil.h"

namespace varnholt {

namespace {

using TM = TextureManager;
using Q = QelPanelManager;

constexpr std::uint32_t kChosenColor = 0xFFF954;
constexpr std::uint32_t kNormalColor = 0xFFFDF2;

// The layout, in the 960-wide design.
constexpr double kColumnX = 36, kTitleY = 88, kEntriesY = 150;
constexpr int kEntryW = 280, kEntryH = 94, kEntryGap = 18, kEntryNameH = 78;
constexpr double kFrameX = 346, kFrameY = 96;
constexpr int kFrameW = 570, kFrameH = 430;
constexpr double kInset = 22;
// 570 - 2 * 22 = 526, the frame's width less the inset on both sides.
constexpr int kTextW = kFrameW - 2 * static_cast<int>(kInset);
constexpr double kBoxW = 165;
constexpr double kRewardBandY = 252, kRewardBandH = 120;
constexpr double kDifficultyY = 380, kDifficultyGap = 32;
constexpr double kRewardSpacing = 25;

// These texts stay on the right side until showDetails() finds a level, so a list with no open
// entry leaves them there.
const std::string kGoalPlaceholder = "击败敌兵，守卫城墙";
const std::string kCostPlaceholder = "消耗体力";
const std::string kCountPlaceholder = "今日剩余次数";

std::string descPlaceholder() {
    std::string text;
    for (int i = 0; i < 5; ++i) text += "位于巴蜀，汉中一带";
    return text;
}

struct DifficultyLook {
    const char* text;
    const char* texture;
    std::uint32_t color;
    std::uint32_t glow;
};
// The place in this table is the difficulty. It is also the place in _diffBtns and in an entry's
// fights, so all three must keep one order.
constexpr DifficultyLook kDifficulties[InstancePanel::DIFFICULTIES] = {
    {"简单", "花纹按钮1", 0xFFFFFF, 0x000000},
    {"普通", "花纹按钮2", 0x66E8FF, 0x35419E},
    {"精英", "花纹按钮3", 0xFFFA66, 0x8E2100},
};

std::shared_ptr<GameLab> brownLab(int w, int h, const std::string& text, int size = 20) {
    return std::make_shared<GameLab>(w, h, text, TM::DEFAULT_FONT, size, TM::COLOR_BROWN);
}

}  // namespace

InstancePanel::InstancePanel(const std::string& panelName) : AppPanel(panelName, false) {
    buildBackBtn("backBtn");
    buildLayout();
}

InstancePanel::~InstancePanel() = default;

// Everything but the back button goes under _content, so show() can hide it in one step until the
// reply comes. The horizontal shift is applied to _content once, and the positions below stay
// plain design coordinates.
void InstancePanel::buildLayout() {
    const double dx = GameConstData::getDetalX();
    _content = std::make_shared<engine::Sprite>();
    _content->setX(dx);
    addChild(_content);

    auto title = TM::createTitle("大汉宝藏");
    title->setPos(kColumnX + (kEntryW - title->width()) / 2, kTitleY);
    _content->addChild(title);
    _entryColumn = std::make_shared<engine::Sprite>();
    _entryColumn->setPos(kColumnX, kEntriesY);
    _content->addChild(_entryColumn);

    auto frame = std::make_shared<engine::Sprite>();
    frame->setPos(kFrameX, kFrameY);
    _content->addChild(frame);
    if (auto back = Scale9ImageFactory::getTextArea(kFrameW, kFrameH)) {
        back->setTouchable(false);
        frame->addChild(back);
    }
    // This helper and the next hold the frame and the constants by reference, so they are for use
    // inside this method only.
    const auto caption = [&](const std::string& text, double y) {
        auto lab = std::make_shared<GameLab>(200, 26, text, TM::DEFAULT_FONT, 22, TM::COLOR_BROWN3);
        lab->setHAlign(engine::HAlign::LEFT);
        lab->setPos(kInset, y);
        frame->addChild(lab);
    };
    const auto rule = [&](double y) {
        auto line = TM::getHDottedLine(kTextW);
        line->setPos(kInset, y);
        frame->addChild(line);
    };
    caption("目标", 12);
    _goalLab = brownLab(kTextW, 30, kGoalPlaceholder);
    _goalLab->setHAlign(engine::HAlign::LEFT);
    _goalLab->setPos(kInset, 40);
    frame->addChild(_goalLab);
    rule(76);
    caption("副本描述", 84);
    _descLab = brownLab(kTextW, 88, descPlaceholder(), 18);
    _descLab->setHAlign(engine::HAlign::LEFT);
    _descLab->setPos(kInset, 110);
    frame->addChild(_descLab);
    rule(204);
    _costLab = brownLab(static_cast<int>(kBoxW), 32, kCostPlaceholder);
    // The two boxes stand 40 to either side of the frame's middle, 285: the cost box starts at 285
    // - 40 - 165 = 80 and the count box at 285 + 40 = 325.
    _costLab->setPos(kFrameW / 2.0 - 40 - kBoxW, 210);
    frame->addChild(_costLab);
    _countLab = brownLab(static_cast<int>(kBoxW), 32, kCountPlaceholder);
    _countLab->setPos(kFrameW / 2.0 + 40, 210);
    frame->addChild(_countLab);
    rule(248);
    caption("奖励", 254);
    // The band spans 252 to 372, where the last dotted line is drawn. It stays in place while
    // showDetails() swaps the reward row inside it.
    _rewardBand = std::make_shared<engine::Sprite>();
    _rewardBand->setPos(0, kRewardBandY);
    frame->addChild(_rewardBand);
    rule(kRewardBandY + kRewardBandH);

    // A button whose picture is missing leaves its place empty.
    _diffBtns.resize(DIFFICULTIES);
    // Both vectors get their full length first, so a skipped slot stays null and the index still
    // equals the difficulty. Code that walks _diffBtns must test for null.
    _diffListeners.resize(DIFFICULTIES);
    double x = 0;
    for (int i = 0; i < DIFFICULTIES; ++i) {
        const auto& look = kDifficulties[i];
        auto texture = TM::getTexture(TM::ATLAS_MAIN_UI, look.texture);
        if (!texture) {
            engine::trace(std::string("[instance] the picture ") + look.texture + " is missing");
            continue;
        }
        auto btn = std::make_shared<DifficultyBtn>(texture, look.text, look.color, look.glow);
        btn->setSelected(false);
        btn->setX(x);
        // Only a button that was made moves x on, so the visible row closes up over a missing one
        // although its slot in _diffBtns stays.
        x += btn->width() + kDifficultyGap;
        const auto slot = static_cast<std::size_t>(i);
        _diffListeners[slot] = btn->addEventListener(engine::DisplayEvent::TRIGGERED,
                                                     [this, i](engine::Event&) { setDifficultyIndex(i); });
        frame->addChild(btn);
        _diffBtns[slot] = btn;
    }
    // The gap after the last button is not part of the row. Three buttons 100 wide leave x at 396,
    // so the row is 364 wide and starts at (570 - 364) / 2 = 103. With no button at all the width
    // is 0, not minus one gap.
    const double rowW = x > 0 ? x - kDifficultyGap : 0;
    for (auto& btn : _diffBtns)
        if (btn) btn->setPos(btn->x() + (kFrameW - rowW) / 2, kDifficultyY);

    _confirmBtn = TM::createLab4Btn(ENTER_TEXT);
    _confirmBtn->setPos(kFrameX + (kFrameW - _confirmBtn->width()) / 2, kFrameY + kFrameH + 8);
    _confirmListener =
        _confirmBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onConfirm(); });
    _content->addChild(_confirmBtn);

    buildHelpBtn(*_content, kFrameX + kFrameW - 46, kFrameY + 4);
}

void InstancePanel::show() {
    AppPanel::show();
    _content->setVisible(false);
    if (!ConfigInfo::ISNET) return;
    LoadingSpinner::show();
    UrlLoaderService::getInstanceInfo(screenReply(_alive, [this](const nlohmann::json& data) {
        _content->setVisible(true);
        loadList(data);
    }));
}

// Expects a panel with no entries yet: it appends to _entries and _entryListeners, starts the
// column at 0 again and makes a new timer.
void InstancePanel::loadList(const nlohmann::json& data) {
    if (!data.is_array()) engine::trace("[instance] the instance list is not a list; none is shown");
    const nlohmann::json list = data.is_array() ? data : nlohmann::json::array();
    double y = 0;
    int strangers = 0;
    for (const auto& record : list) {
        Entry entry;
        entry.id = detail::recordInt(record, "id");
        entry.beginLeft = detail::recordInt(record, "beginLeft");
        entry.endLeft = detail::recordInt(record, "endLeft");
        // A start exactly 86400 seconds away is still listed; 86401 is left out and is not counted
        // among the strangers.
        if (entry.beginLeft > OPEN_WINDOW_SECONDS) continue;
        // An instance the tables lack has no name to show.
        if (!StaticData::hasRow("activityScene", entry.id)) {
            ++strangers;
            continue;
        }
        // If this is not a list the entry simply has no fights. Its tab is still made, but no
        // difficulty of it leads to a level.
        const auto& fights = detail::recordField(record, "fightInfo");
        if (fights.is_array())
            for (const auto& f : fights)
                entry.fights.push_back({detail::recordInt(f, "sceneLevel"), detail::recordInt(f, "num")});
        const auto sds = StaticData::getInstance(entry.id);

        entry.btn = TM::createLeftIndexLabBtn(sds ? sds->name() : "", kEntryW, kEntryH, kEntryH - kEntryNameH);
        entry.btn->setY(y);
        // Taken before the entry is pushed, this is its index in _entries and not in the reply. If
        // the first record is left out, the second one gets position 0.
        const int position = static_cast<int>(_entries.size());
        _entryListeners.push_back(entry.btn->addEventListener(
            engine::DisplayEvent::TRIGGERED, [this, position](engine::Event&) { setIndex(position); }));
        _entryColumn->addChild(entry.btn);
        entry.timeLab = std::make_shared<GameLab>(kEntryW, 22, "", TM::DEFAULT_FONT, 16, 0xFFFFFF, true, 0, 0x000000);
        // The label is 22 high and ends at the lower edge of the name area, so it starts 78 - 22 =
        // 56 below the tab's top.
        entry.timeLab->setPos(0, y + kEntryNameH - 22);
        _entryColumn->addChild(entry.timeLab);
        // Clearing endLeft marks the entry as not open whatever the reply said, and it must happen
        // before timeText() reads it. With beginLeft 600 and endLeft 4200, endLeft becomes 0, the
        // label counts the 600 seconds, and the search below passes the entry over. As tick() only
        // lowers endLeft, it can't become open later.
        if (entry.beginLeft > 0) {
            entry.endLeft = 0;
            entry.locked = true;
            EnableUtils::setButtonEnable(entry.btn, false);
        }
        entry.timeLab->setText(timeText(entry));
        y += kEntryH + kEntryGap;
        _entries.push_back(std::move(entry));
    }
    detail::traceLeftOut("[instance]", strangers, "entries", "instance");
    // The first open entry is chosen. When none is open, _index stays -1 and onConfirm() finds no
    // level to start.
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].endLeft > 0) {
            setIndex(static_cast<int>(i));
            break;
        }
    _timer = std::make_unique<engine::Timer>(1000);
    _timerListener = _timer->addEventListener(engine::Timer::TIMER, [this](engine::Event&) { tick(); });
    _timer->start();
}

// endLeft alone picks the form: 90 gives the closing text for 90 seconds, while 0 with beginLeft
// 600 gives the opening text for 600. An entry that has closed therefore uses the opening form
// too.
std::string InstancePanel::timeText(const Entry& entry) {
    // Past zero a counter keeps falling; its label stops at 00:00:00.
    if (entry.endLeft > 0) return GameUtils::formatTs(entry.endLeft) + " 后结束";
    return GameUtils::formatTs(std::max(0, entry.beginLeft)) + " 后开启";
}

void InstancePanel::setIndex(int value) {
    if (value == _index) return;
    _index = value;
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        auto& entry = _entries[i];
        const bool chosen = static_cast<int>(i) == value;
        detail::styleTabKeepGlow(*entry.btn, chosen, chosen ? kChosenColor : kNormalColor);
        // Letting go of a tab makes it touchable again; a greyed one stays locked.
        if (!chosen && entry.locked) entry.btn->setTouchable(false);
    }
    // Going through -1 gets past the early return in setDifficultyIndex(). Without it, moving to
    // another entry while difficulty 0 is chosen would leave the former entry's details on screen.
    _difficultyIndex = -1;
    setDifficultyIndex(0);
}

void InstancePanel::setDifficultyIndex(int value) {
    if (value == _difficultyIndex) return;
    _difficultyIndex = value;
    for (std::size_t i = 0; i < _diffBtns.size(); ++i)
        if (_diffBtns[i]) _diffBtns[i]->setSelected(static_cast<int>(i) == value);
    showDetails();
}

std::shared_ptr<const SceneLevelSDS> InstancePanel::chosenLevel() const {
    // A level the tables lack (a reply's) is none: nothing is shown or started.
    const auto* fight = chosenFight();
    return fight && StaticData::hasRow("sceneLevel", fight->sceneLevel) ? StaticData::getSceneLevel(fight->sceneLevel)
                                                                         : nullptr;
}

// Returns null while nothing is chosen, or when the entry has fewer fights than the difficulty
// needs: with two fights, difficulty 2 finds none. The pointer leads into the entry's own vector,
// so use it at once and don't store it.
const InstancePanel::Fight* InstancePanel::chosenFight() const {
    if (_index < 0 || _index >= static_cast<int>(_entries.size())) return nullptr;
    const auto& fights = _entries[static_cast<std::size_t>(_index)].fights;
    if (_difficultyIndex < 0 || _difficultyIndex >= static_cast<int>(fights.size())) return nullptr;
    return &fights[static_cast<std::size_t>(_difficultyIndex)];
}

void InstancePanel::showDetails() {
    if (_index < 0) return;
    const auto* fight = chosenFight();
    const auto level = chosenLevel();
    if (!level) {
        engine::trace("[instance] instance " + std::to_string(_entries[static_cast<std::size_t>(_index)].id) +
                      " has no level for difficulty " + std::to_string(_difficultyIndex));
        return;
    }
    _goalLab->setText(SceneLevelUtil::getLevelWinCondiTxt(*level));
    _descLab->setText(level->desc().value_or(""));
    _costLab->setText("消耗体力：" + std::to_string(level->apCost()));
    // fight needs no test here, because chosenLevel() returns a level only when chosenFight()
    // found one. A limit of 3 with num 1 shows 2.
    _countLab->setText("今日剩余次数：" + std::to_string(level->dailyLimit() - fight->num));
    // The old row leaves the band before the next one is built into it; otherwise rows would pile
    // up with each choice.
    if (_rewards) {
        _rewards->removeFromParent(true);
        _rewards.reset();
    }
    _rewards = RewardViews::getListViewByDropGroup(level->dropGroup(), _rewardBand.get(), kRewardSpacing);
    // The row's size is known only once it is built. A row 300 by 80 lands at (570 - 300) / 2 =
    // 135 and (120 - 80) / 2 = 20.
    _rewards->setPos((kFrameW - _rewards->width()) / 2, (kRewardBandH - _rewards->height()) / 2);
    // Only an entry still open can be entered: one that closed while another
    // was chosen is not offered until the next tick greys it.
    setConfirmEnabled(_entries[static_cast<std::size_t>(_index)].endLeft > 0);
}

void InstancePanel::setConfirmEnabled(bool enabled) {
    EnableUtils::setButtonEnable(_confirmBtn, enabled);
    _confirmBtn->setContent(enabled ? ENTER_TEXT : WAIT_TEXT);
}

void InstancePanel::tick() {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        auto& entry = _entries[i];
        --entry.endLeft;
        --entry.beginLeft;
        entry.timeLab->setText(timeText(entry));
        if (static_cast<int>(i) != _index) continue;
        // Only the chosen entry follows its counter; a tab that closed while
        // another was chosen stays as it was until it is chosen.
        const bool open = entry.endLeft > 0;
        // Kept in step with the counter so that setIndex(), when the choice moves on, knows to
        // leave a closed tab untouchable. A counter going from 1 to 0 locks the tab in that same
        // tick.
        entry.locked = !open;
        EnableUtils::setButtonEnable(entry.btn, open);
        entry.btn->setTouchable(false);  // the chosen tab is never touchable
        setConfirmEnabled(open);
    }
}

// The checks run in order, level, attempts, then stamina, and the first that fails ends the tap
// with its own message, or with none when there is no level. The attempts used come from the
// fetched list, so they are as old as that list.
void InstancePanel::onConfirm() {
    const auto* fight = chosenFight();
    const auto level = chosenLevel();
    if (!level) return;
    if (level->dailyLimit() - fight->num <= 0) {
        Alert::show(NO_ATTEMPTS_TEXT);
        return;
    }
    // Having exactly the cost is enough: 20 stamina passes for a cost of 20.
    if (GameUtils::myInfo().curAP() < level->apCost()) {
        GamePrompts::showApNotEnoughPanel();
        return;
    }
    Q::setPanelState(Q::STATE_INSTANCE_GAME, InstanceStateData{fight->sceneLevel});
}

void InstancePanel::onBack() { Q::setToMain(); }

void InstancePanel::hide() { hideAndDispose(); }

void InstancePanel::dispose() {
    if (_disposed) return;
    _disposed = true;
    _alive.reset();
    // There is no timer if the panel closes before a list was loaded, as happens offline.
    if (_timer) {
        _timer->stop();
        _timer->removeEventListener(_timerListener);
        _timer.reset();
    }
    // Each entry that is kept adds one listener and one entry, so a single index pairs a tab with
    // its own handle.
    for (std::size_t i = 0; i < _entries.size() && i < _entryListeners.size(); ++i)
        _entries[i].btn->removeEventListener(_entryListeners[i]);
    for (std::size_t i = 0; i < _diffBtns.size(); ++i)
        if (_diffBtns[i]) _diffBtns[i]->removeEventListener(_diffListeners[i]);
    if (_confirmBtn) _confirmBtn->removeEventListener(_confirmListener);
    // Comes last, after the timer and the listeners that hold this panel's pointer are gone.
    AppPanel::dispose();
}

}  // namespace varnholt
