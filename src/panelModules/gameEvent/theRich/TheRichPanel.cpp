/*
 * Builds the ring of cells from the board reply and then runs each spin as a chain of delayed
 * calls. onStart sends the request and starts the light at once; the reply only stores the target,
 * the flags and the rewards, and step reads them on its next tick to slow down and stop. stop then
 * picks the ending, which may be a second run, a lamp-by-lamp reveal, a free-spin tip or the plain
 * reward. Rewards of a running spin are held in _dropItem until reward adds them, while late
 * replies bypass the light altogether.
 */
#include "panelModules/gameEvent/theRich/TheRichPanel.h"

#include <algorithm>

#include "data/config/ConfigInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/sds/ActivitySDS.h"
#include "engine/animation/Juggler.h"
#include "engine/controls/Scale3Image.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/gameEvent/theRich/TheRichItem.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/sound/GameSound.h"
#include "toolkit/utils/Random.h"
#include "ui/Alert.h"
#include "ui/GamePrompts.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"

namespace varnholt {

namespace {

using TM = TextureManager;

constexpr double kBoardX = 5, kBoardY = -2;
// The area inside the ring: it starts at (103, 90) and measures 584 × 272, which is six by three
// grid steps less a gap of 4.
constexpr double kInnerX = kBoardX + TheRichPanel::STEP_X, kInnerY = kBoardY + TheRichPanel::STEP_Y;
constexpr double kInnerW = 6 * TheRichPanel::STEP_X - 4, kInnerH = 3 * TheRichPanel::STEP_Y - 4;
constexpr double kUpperH = 124;

// The paid and the free spin of the spin request.
constexpr int kFree = 1, kJade = 2;

}  // namespace

TheRichPanel::TheRichPanel(int activityId) : GameEventSubPanel(activityId) {
    // Offline the board is complete when the constructor returns. Online the cells and the start
    // button do not exist until loadInfo runs, so callers must expect an empty items() and a null
    // startBtn().
    if (!ConfigInfo::ISNET) {
        loadInfo(offlineInfo());
        return;
    }
    LoadingSpinner::show();
    UrlLoaderService::getRicholInfo(screenReply(_alive, [this](const nlohmann::json& data) { loadInfo(data); }));
}

TheRichPanel::~TheRichPanel() { cancelDelays(); }

// Skips the three special cells, so slots 0-3 become cells 1-4, slots 4-13 become 6-15 and slots
// 14-18 become 17-21. loadInfo fills the prize cells in this same order, so the two must change
// together. The fallback 0 is a valid index into the ring, though it is a special cell.
int TheRichPanel::slotToCell(int slot) {
    if (slot >= 0 && slot <= 3) return slot + 1;
    if (slot >= 4 && slot <= 13) return slot + 2;
    if (slot >= 14 && slot <= 18) return slot + 3;
    return 0;
}

// Walks clockwise from the middle of the top row: cell 0 is (4, 0), cell 3 the top right corner
// (7, 0), cell 7 the bottom right (7, 4), cell 14 the bottom left (0, 4), cell 18 the top left (0,
// 0), and cells 19-21 lead back to the start.
std::pair<int, int> TheRichPanel::cellGrid(int cell) {
    if (cell <= 3) return {4 + cell, 0};
    if (cell <= 7) return {7, cell - 3};
    if (cell <= 14) return {6 - (cell - 8), 4};
    if (cell <= 18) return {0, 3 - (cell - 15)};
    return {cell - 18, 0};
}

bool TheRichPanel::isSpecCell(int cell) { return cell == CELL_XINGYUN || cell == CELL_TIESUO || cell == CELL_QIXING; }

nlohmann::json TheRichPanel::offlineInfo() {
    // Every kind of prize the board can show, the large and small gold and jade.
    const std::vector<std::string> drops = {"g:999",     "d:1000",  "e#11001:1", "s#10007:5",  "i#20002:2",
                                            "h#10002:1", "g:1000",  "d:999",     "a:50",       "e#0:1",
                                            "s#0:3",     "h#0:1",   "g:5000",    "d:100",      "s#10022:10",
                                            "i#20001:1", "e#11002:1", "g:2000",  "d:2000"};
    auto view = nlohmann::json::array();
    for (const auto& drop : drops) view.push_back({{"drop", drop}});
    return {{"freeNum", 3}, {"cost", 50}, {"view", view}};
}

nlohmann::json TheRichPanel::offlineSpin() {
    // Slot 6 is "g:1000" in offlineInfo and sits in cell 8, so the light stops on the prize whose
    // amount is granted here.
    return {{"special", 0}, {"dropLoc", 6}, {"dropItem", nlohmann::json::array({{{"type", 1}, {"num", 1000}}})}};
}

void TheRichPanel::buildFrames() {
    place(Scale9ImageFactory::getActivityIndexBarBG(8 * int(STEP_X) + 16, 5 * int(STEP_Y) + 12), kBoardX - 10,
          kBoardY - 8);
    // The inner height of 272 is split into an upper frame of 124, a gap of 6 and a lower frame of
    // 142.
    const double lowerY = kInnerY + kUpperH + 6, lowerH = kInnerH - kUpperH - 6;
    for (const auto& [y, h] : {std::pair{kInnerY, kUpperH}, std::pair{lowerY, lowerH}}) {
        place(Scale9ImageFactory::getTheRichFrame(int(kInnerW), int(h)), kInnerX, y);
        auto left = Scale9ImageFactory::getRichFrameYellowBar(int(kInnerW / 2));
        auto right = Scale9ImageFactory::getRichFrameYellowBar(int(kInnerW / 2));
        // The right half of the bar is the left one mirrored. With a negative scale it extends
        // leftwards from its x, which is why it is placed at the right edge of the frame.
        if (right) right->setScaleX(-1);
        place(left, kInnerX, y - 4);
        place(right, kInnerX + kInnerW, y - 4);
    }
}

void TheRichPanel::loadInfo(const nlohmann::json& data) {
    LoadingSpinner::hide();
    // The board is built once: a second reply, or one for a disposed panel, only hides the
    // spinner.
    if (_disposed || !_items.empty()) return;
    _freeNum = detail::recordInt(data, "freeNum");
    _cost = detail::recordInt(data, "cost");
    buildFrames();

    // The ring: the specials in their cells, the prizes in ring order.
    const auto& view = detail::recordField(data, "view");
    if (!view.is_array()) engine::trace("[spin board] the prize list is not a list; the prize cells stay empty");
    // Counts prizes, not cells: it advances only on a prize cell, so view[4] goes to cell 6
    // because cell 5 is a special.
    std::size_t next = 0;
    for (int cell = 0; cell < CELLS; ++cell) {
        auto item = std::make_shared<TheRichItem>();
        const auto [col, row] = cellGrid(cell);
        item->setPos(kBoardX + col * STEP_X, kBoardY + row * STEP_Y);
        if (cell == CELL_XINGYUN)
            item->updateSpec(TheRichItem::SPEC_XINGYUNZHANPU);
        else if (cell == CELL_TIESUO)
            item->updateSpec(TheRichItem::SPEC_TIESUOLIANHUAN);
        else if (cell == CELL_QIXING)
            item->updateSpec(TheRichItem::SPEC_QIXINGLIANZHAN);
        else if (view.is_array() && next < view.size())
            item->update(detail::recordText(view[next++], "drop"));
        else
            item->update("");
        item->setTouchable(false);
        addChild(item);
        _items.push_back(item);
    }
    if (view.is_array() && view.size() < std::size_t(PRIZES))
        engine::trace("[spin board] " + std::to_string(view.size()) + " prizes for 19 cells; the rest stay empty");

    // The upper board: the title, the period, the start button under its price.
    auto title = std::make_shared<GameLab>(360, 54, _sds ? _sds->name().value_or("") : "", TM::DEFAULT_FONT, 40,
                                           0xFFF04F, true, 0, 0xB03020);
    place(title, kInnerX + 20, kInnerY + 26);
    _periodLab = std::make_shared<GameLab>(int(kInnerW) - 200, 24,
                                           "活动时间: " + (_sds ? _sds->startTimeString() : std::string()) + "-" +
                                               (_sds ? _sds->endTimeString() : std::string()),
                                           TM::DEFAULT_FONT, 16, TM::COLOR_RED);
    _periodLab->setHAlign(engine::HAlign::LEFT);
    place(_periodLab, kInnerX + 20, kInnerY + kUpperH - 30);

    _startBtn = TM::createTheRichLabBtn("开始");
    // The button is placed from its right and lower edges, 20 and 6 inside the upper frame, so its
    // size may change without moving it out of the corner. The price line takes the 30 above it.
    const double btnX = kInnerX + kInnerW - 20 - _startBtn->width();
    const double btnY = kInnerY + kUpperH - 6 - _startBtn->height();
    _startBtn->setPos(btnX, btnY);
    _startL = _startBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onStart(); });
    addChild(_startBtn);
    auto jade = TM::createImage(TM::ATLAS_MAIN_UI, "icon_diamond");
    const double priceY = btnY - 30;
    if (jade) {
        jade->setScaleX(0.6);
        jade->setScaleY(0.6);
        place(jade, btnX + 10, priceY + (30 - jade->height()) / 2);
    }
    _costLab = std::make_shared<GameLab>(120, 30, std::to_string(_cost) + "/次", TM::DEFAULT_FONT, 20,
                                         TM::COLOR_BROWN);
    _costLab->setHAlign(engine::HAlign::LEFT);
    place(_costLab, btnX + 10 + (jade ? jade->width() + 6 : 0), priceY);

    // The lower board: the rules.
    double y = kInnerY + kUpperH + 6 + 28;
    for (const char* line : {"活动说明：", "1. 登录即可获得1次免费机会；", "2. 连续登录二天可获得2次免费机会；",
                             "3. 连续登录二天后持续登陆，每天都将获得", "   2次免费机会。"}) {
        auto lab = std::make_shared<GameLab>(int(kInnerW) - 40, 21, line, TM::DEFAULT_FONT, 15, TM::COLOR_BROWN);
        lab->setHAlign(engine::HAlign::LEFT);
        place(lab, kInnerX + 20, y);
        y += 21;
    }
    refreshStartBtn();
}

std::string TheRichPanel::startText() const {
    return _freeNum != 0 ? "免费(" + std::to_string(_freeNum) + ")" : "开始";
}

void TheRichPanel::refreshStartBtn() {
    if (_startBtn) TM::resetGameBtnText(*_startBtn, startText());
}

void TheRichPanel::onStart() {
    // The kind of spin is fixed here and captured with the price. Free spins left, or the price
    // itself, may differ by the time the answer arrives.
    const int type = _freeNum != 0 ? kFree : kJade;
    if (type == kJade && GameUtils::myInfo().diamond() < _cost) {
        GamePrompts::showDiamondNotEnough();
        return;
    }
    if (!ConfigInfo::ISNET) {
        ++_spin;
        _timedOut = false;
        _serverRes = true;
        // The result is known before the light starts, so the run needs only its two passes. From
        // cell 0 to target 8 the light makes 8 + 22 + 22 = 52 moves, the last ten slowing down, in
        // about 7.1 seconds.
        applySpin(offlineSpin(), type == kJade, _cost);
        startRun(0);
        LoadingSpinner::show(false, 0);
        return;
    }
    const int spin = ++_spin;
    const int cost = _cost;
    // Shared on the heap so that every copy of the callback sees the same flag.
    auto answered = std::make_shared<bool>(false);
    UrlLoaderService::playRichol(type, [this, alive = std::weak_ptr<int>(_alive), spin, type, cost,
                                        answered](const nlohmann::json& data) {
        // A spin is granted once, however often its answer comes.
        if (*answered) return;
        *answered = true;
        // This test comes before any use of a member, since the panel may already be destroyed.
        // The branch works only with captured values and the global player state; the free count
        // belonged to the panel and needs no update.
        if (!alive.lock()) {
            // The board is gone; what the server granted is kept all the same.
            if (type == kJade) GameUtils::myInfo().setDiamond(GameUtils::myInfo().diamond() - cost);
            GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(detail::recordField(data, "dropItem")));
            return;
        }
        // The light runs for the spin it waits for; an answer after the light
        // gave up, or of an earlier spin, only counts.
        if (spin == _spin && !_timedOut)
            applySpin(data, type == kJade, cost);
        else
            applyLate(data, type == kJade, cost);
    });
    _timedOut = false;
    startRun(_curLoopIndex);
    // May follow startRun, because its first step runs with _loopCount 0 and does not look at
    // _serverRes until two passes are made. From here on the flag of the previous spin can no
    // longer stop the light.
    _serverRes = false;
    LoadingSpinner::show(false, 0);
}

void TheRichPanel::pay(bool paid, int cost) {
    auto& my = GameUtils::myInfo();
    if (paid) {
        my.setDiamond(my.diamond() - cost);
    } else if (_freeNum > 0) {
        // The event goes out only on the change from 1 to 0, not for a spin taken with the count
        // already at 0.
        if (--_freeNum == 0) my.dispatchEventWith(MyEvent::HAS_USE_FREE_RICH_COUNT);
    }
}

void TheRichPanel::applySpin(const nlohmann::json& data, bool paid, int cost) {
    _serverRes = true;
    pay(paid, cost);
    _dropItem = GameUtils::bonusListFromJson(detail::recordField(data, "dropItem"));
    // Each special sets its own cell as the target and raises one flag, which stop reads and
    // clears. _dropCount is 1 in all four cases, as the first run lights a single cell even when
    // several prizes follow.
    switch (detail::recordInt(data, "special")) {
        case 0:
            _dropCount = 1;
            _targetIndex = slotToCell(detail::recordInt(data, "dropLoc"));
            break;
        case 1:
            _dropCount = 1;
            _extraFreeNum = detail::recordInt(data, "extraFreeNum");
            _freeNum = detail::addClamped(_freeNum, _extraFreeNum);
            _targetIndex = CELL_XINGYUN;
            _isXingyun = true;
            break;
        case 2:
            _dropCount = 1;
            _targetIndex = CELL_TIESUO;
            _isTiesuo = true;
            // Kept aside until the light has stopped on the chain cell; stop then moves them into
            // _targetIndex and _dropCount for the second run.
            _tiesuoDropLoc = detail::recordInt(data, "extraDropbeginLoc");
            _tiesuoDropCount = detail::recordInt(data, "extraDropNum");
            break;
        case 3: {
            _dropCount = 1;
            _targetIndex = CELL_QIXING;
            _isQixing = true;
            _sevenDrop.clear();
            const auto& seven = detail::recordField(data, "sevenDrop");
            // Entries that are not numbers are skipped; anything but a list leaves _sevenDrop
            // empty, and revealSeven then goes straight on to the reward.
            if (seven.is_array())
                for (const auto& slot : seven)
                    if (detail::numberOf(slot)) _sevenDrop.push_back(detail::intOf(slot));
            break;
        }
        default: break;
    }
}

void TheRichPanel::applyLate(const nlohmann::json& data, bool paid, int cost) {
    // The light has given up: the reply's count or jade and its rewards, no run.
    pay(paid, cost);
    // Target, flags and _dropItem are left alone, since the light of a newer spin may be using
    // them.
    if (detail::recordInt(data, "special") == 1)
        _freeNum = detail::addClamped(_freeNum, detail::recordInt(data, "extraFreeNum"));
    GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(detail::recordField(data, "dropItem")));
    refreshStartBtn();
}

void TheRichPanel::startRun(int cell) {
    // Two step chains must not run side by side, or the light would move at double speed and could
    // stop twice.
    cancelDelays();
    _loopCount = 0;
    _curLoopIndex = cell;
    _toBeStopped = false;
    step();
}

void TheRichPanel::light(int cell) {
    // Lights _dropCount cells from the given one onwards, wrapping at 22. A single light may rest
    // on a special, as it must be able to stop there; longer runs move off them below.
    std::vector<bool> lit(CELLS, false);
    for (int i = 0; i < _dropCount && i < CELLS; ++i) lit[std::size_t((cell + i) % CELLS)] = true;
    if (_dropCount > 1) {
        // Specials are stepped over: each one in the run lights the next free prize cell.
        for (const int spec : {CELL_XINGYUN, CELL_TIESUO, CELL_QIXING}) {
            // With three lights from cell 4, cells 4, 5 and 6 are marked. Cell 5 is a special, so
            // it goes dark and the search from the lowest lit cell, 4, finds 7: the result is 4, 6
            // and 7. When no prize cell is free the light is dropped, so a count of 22 or more
            // shows the 19 prizes.
            if (!lit[std::size_t(spec)]) continue;
            lit[std::size_t(spec)] = false;
            const auto lowest = std::find(lit.begin(), lit.end(), true);
            if (lowest == lit.end()) continue;
            int at = int(lowest - lit.begin());
            for (int n = 0; n < CELLS; ++n, at = (at + 1) % CELLS)
                if (!lit[std::size_t(at)] && !isSpecCell(at)) {
                    lit[std::size_t(at)] = true;
                    break;
                }
        }
    }
    for (int i = 0; i < CELLS; ++i) _items[std::size_t(i)]->setFrame(lit[std::size_t(i)] ? 1 : 0);
}

void TheRichPanel::step() {
    if (_disposed || _items.empty()) return;
    const int c = _curLoopIndex;
    ++_stepCount;
    light(c);
    if (_loopCount >= 2 && _serverRes) {
        // Forward distance to the target, 0 to 21; the second modulo keeps it positive once the
        // light has gone past. From cell 20 to target 3 it is (-17 % 22 + 22) % 22 = 5.
        const int d = ((_targetIndex - c) % CELLS + CELLS) % CELLS;
        if (d >= 1 && d <= 10) {
            _toBeStopped = true;
            // The wait grows as the target nears: 0.1 s at distance 10, 0.2 s at 5 and a full
            // second at 1, about 2.9 s for all ten.
            later(1.0 / d, [this] { step(); });
        } else if (d == 0 && _toBeStopped) {
            // Stopping needs at least one slowed step before it. A reply that arrives while the
            // light is already on the target therefore sends it round once more instead of halting
            // it abruptly.
            stop();
        } else {
            later(STEP_SECONDS, [this] { step(); });
        }
    } else if (_loopCount >= TIMEOUT_PASSES) {
        // No further step is scheduled, which ends the run. _timedOut makes the reply callback
        // choose applyLate from now on. At 0.1 s a step this comes roughly 42 to 44 seconds after
        // the start.
        _timedOut = true;
        LoadingSpinner::hide();
        Alert::show("网络连接超时!");
    } else {
        // A pass is counted when the light crosses _targetIndex. Until the reply comes that is
        // still the target of the previous spin, which serves equally well as a marker.
        if (c == _targetIndex) ++_loopCount;
        later(STEP_SECONDS, [this] { step(); });
    }
    // Advances even after a stop or a time-out, so the next online spin starts one cell further
    // on.
    _curLoopIndex = (c + 1) % CELLS;
    GameSound::playFX("turning.wav");
}

void TheRichPanel::stop() {
    // Each flag is cleared as it is used. The second run of the chain cell thus ends in the plain
    // reward branch instead of starting a third.
    if (_isTiesuo) {
        _isTiesuo = false;
        _targetIndex = slotToCell(_tiesuoDropLoc);
        _dropCount = _tiesuoDropCount;
        // _serverRes is still true, so the second run makes its two passes from the chain cell and
        // stops without another request.
        later(2, [this] { startRun(CELL_TIESUO); });
    } else if (_isQixing) {
        _isQixing = false;
        later(1, [this] { revealSeven(); });
    } else if (_isXingyun) {
        _isXingyun = false;
        later(1, [this] {
            TextAlert::showTextTips("获得免费次数" + std::to_string(_extraFreeNum));
            LoadingSpinner::hide();
            refreshStartBtn();
        });
    } else {
        later(1, [this] { reward(); });
    }
}

void TheRichPanel::revealSeven() {
    // The empty case must be handled before the random pick. It is also the normal end: seven
    // slots light up 1 to 7 seconds after the stop, this branch is reached at 8 and the reward
    // comes at 9.
    if (_sevenDrop.empty()) {
        later(1, [this] { reward(); });
        return;
    }
    const int slot = Random::randomValueInArr(_sevenDrop);
    // Removes one entry only, so a slot listed twice gets two turns.
    _sevenDrop.erase(std::find(_sevenDrop.begin(), _sevenDrop.end(), slot));
    // Sets the cell directly rather than through light, which would darken the special cell and
    // the lamps already lit.
    _items[std::size_t(slotToCell(slot))]->setFrame(1);
    later(1, [this] { revealSeven(); });
}

void TheRichPanel::reward() {
    GameUtils::addBonusByServerData(_dropItem);
    // Emptied once added, so the same rewards cannot be granted a second time.
    _dropItem.clear();
    LoadingSpinner::hide();
    refreshStartBtn();
}

void TheRichPanel::later(double seconds, std::function<void()> call) {
    auto& clock = engine::Stage::juggler();
    // Drops the calls that the juggler has finished with; otherwise the list would grow by one for
    // every step of the light.
    std::erase_if(_delayCalls, [&clock](const auto& pending) { return !clock.contains(pending.get()); });
    _delayCalls.push_back(GameUtils::addSimpleDelayCall(std::move(call), seconds));
}

// The delayed calls capture a bare this, so they must leave the juggler before the panel goes.
// That is why the destructor calls this as well as dispose.
void TheRichPanel::cancelDelays() {
    auto& clock = engine::Stage::juggler();
    for (const auto& pending : _delayCalls) clock.remove(pending.get());
    _delayCalls.clear();
}

std::size_t TheRichPanel::pendingSteps() const {
    const auto& clock = engine::Stage::juggler();
    // Finished calls stay in the list until the next later(), so its size alone would count too
    // many.
    return std::size_t(std::count_if(_delayCalls.begin(), _delayCalls.end(),
                                     [&clock](const auto& pending) { return clock.contains(pending.get()); }));
}

std::vector<int> TheRichPanel::litCells() const {
    std::vector<int> out;
    for (int i = 0; i < int(_items.size()); ++i)
        if (_items[std::size_t(i)]->frame() == 1) out.push_back(i);
    return out;
}

void TheRichPanel::dispose() {
    if (_disposed) return;
    _disposed = true;
    // Lets the weak pointer held by a pending spin expire, so its answer is settled without
    // touching the panel.
    _alive.reset();
    cancelDelays();
    if (_startBtn) _startBtn->removeEventListener(_startL);
    // With no cells left step returns at once, as it does for _disposed.
    _items.clear();
    GameEventSubPanel::dispose();
}

}  // namespace varnholt
