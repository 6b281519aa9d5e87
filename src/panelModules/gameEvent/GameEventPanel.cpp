/*
 * Builds the hub's fixed background in the constructor, then lets initData turn an activity list
 * into tabs and select one. Tabs, list entries and selection meet in setIndex, which works on
 * positions in _indexBtns, not on activity ids, and rebuilds the title and the right-hand panel
 * each time. Holding an arrow scrolls the column through a per-frame listener on the engine
 * runtime. That listener and the tab listeners capture a bare this, so dispose takes them off
 * before the tabs and the rest go.
 */
#include "panelModules/gameEvent/GameEventPanel.h"

#include <numbers>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/event/MyEvent.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ActivitySDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/controls/Scale3Image.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/TouchPhase.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/gameEvent/GameEventIndexBtn.h"
#include "panelModules/gameEvent/GameEventSubPanel.h"
#include "panelModules/gameEvent/bonusLevel/BonusLevelPanel.h"
#include "panelModules/gameEvent/coupons/CouponsPanel.h"
#include "panelModules/gameEvent/dailyDrink/DailyDrinkPanel.h"
#include "panelModules/gameEvent/firstPay/FirstPayPanel.h"
#include "panelModules/gameEvent/giftExchange/GiftExchangePanel.h"
#include "panelModules/gameEvent/growthFund/GrowthFundPanel.h"
#include "panelModules/gameEvent/heroSoulBonus/HeroSoulBonusPanel.h"
#include "panelModules/gameEvent/monthCard/MonthCardPanel.h"
#include "panelModules/gameEvent/mulityLogin/MulityLoginPanel.h"
#include "panelModules/gameEvent/payReward/PayRewardPanel.h"
#include "panelModules/gameEvent/theRich/TheRichPanel.h"
#include "panelModules/gameEvent/worShip/WorShipPanel.h"
#include "panelModules/mainMenu/MainMenuTips.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/Scale9ImageFactory.h"
#include "data/info/detail/RecordFields.h"

namespace varnholt {

namespace {
using Q = QelPanelManager;
using TM = TextureManager;

constexpr int kTabsPerPage = 6;
constexpr int kTabHeight = 106;
// Horizontal span of the title area before the margin is added. setIndex centres the activity's
// name on its middle, (120 + 940) / 2 = 530.
constexpr double kTitleFrom = 120, kTitleTo = 940;
constexpr double kBubbleW = 64;
constexpr double kCornerGap = 40;

// May return null when the atlas yields no image, so callers test the result before using it.
std::shared_ptr<engine::Image> untouchableImage(const std::string& name) {
    auto image = TM::createImage(TM::ATLAS_MAIN_UI, name);
    if (image) image->setTouchable(false);
    return image;
}

}  // namespace

GameEventPanel::GameEventPanel(const std::string& panelName) : AppPanel(panelName, true) {
    buildBackground();
    const double margin = GameConstData::getDetalX();
    _indexBtnContainer = std::make_shared<VScrollContainer>(kTabsPerPage, kTabHeight);
    _indexBtnContainer->setSize(110, 540);
    _indexBtnContainer->setCurrentPos({0, 10});
    _indexBtnContainer->setPos(15 + margin, 50);
    _contentContainer = std::make_shared<engine::Sprite>();
    _contentContainer->setPos(135 + margin, 140);
}

// Covers a panel destroyed without dispose: the frame listener captures a bare this and must not
// outlive the object. After dispose the handle is already empty and this does nothing.
GameEventPanel::~GameEventPanel() { stopScroll(); }

void GameEventPanel::buildBackground() {
    const double w = GameConstData::STAGE_WIDTH, h = GameConstData::STAGE_HEIGHT;
    const double margin = GameConstData::getDetalX();
    auto bg = Scale9ImageFactory::getActivityBG(int(w), int(h));
    bg->setTouchable(false);
    addChild(bg);
    if (auto tile = TM::getTexture(TM::ATLAS_MAIN_UI, "act_BubbleTile")) {
        const double th = tile->height();
        // The th > 0 test keeps the inner loop finite: with a tile of height 0, y would never
        // reach h.
        for (int side = 0; side < 2 && th > 0; ++side)
            for (double y = 0; y < h; y += th) {
                auto image = std::make_shared<engine::Image>(tile);
                image->setTouchable(false);
                image->setHeight(th);
                image->setWidth(kBubbleW);
                // Negating the scale that setWidth has just set keeps the 64 width but mirrors the
                // tile about its left edge. That is why the right column is placed at x = w: it
                // spreads leftwards from there, back into the stage.
                if (side == 1) image->setScaleX(-image->scaleX());
                image->setPos(side == 0 ? 0 : w, y);
                addChild(image);
            }
    }
    // The corners, each turned towards its own.
    struct Corner {
        double x, y, degrees;
    };
    for (const auto& c : {Corner{0, 0, 0}, Corner{w, 0, 90}, Corner{0, h, 270}, Corner{w, h, 180}}) {
        auto image = untouchableImage("act_BKG_Arrow");
        // All four corners use the same picture, so if it is missing once there is no point in
        // trying the others.
        if (!image) break;
        image->setRotation(c.degrees * std::numbers::pi / 180);
        image->setPos(c.x, c.y);
        addChild(image);
    }
    const double lineH = 6;
    auto top = Scale9ImageFactory::getActivityLineBG(int(w - 2 * kCornerGap));
    top->setPos(kCornerGap, 0);
    auto bottom = Scale9ImageFactory::getActivityLineBG(int(w - 2 * kCornerGap));
    bottom->setPos(kCornerGap, h - lineH);
    auto left = Scale9ImageFactory::getActivityLineBG(int(h - 2 * kCornerGap));
    // A quarter turn makes the line's length run downwards and its 6 of thickness extend to the
    // left of its position. So the left line sits at x = 6 to cover 0 to 6, and the right one at x
    // = w to cover w - 6 to w.
    left->setRotation(std::numbers::pi / 2);
    left->setPos(lineH, kCornerGap);
    auto right = Scale9ImageFactory::getActivityLineBG(int(h - 2 * kCornerGap));
    right->setRotation(std::numbers::pi / 2);
    right->setPos(w, kCornerGap);
    for (const auto& line : {top, bottom, left, right}) {
        line->setTouchable(false);
        addChild(line);
    }
    auto board = Scale9ImageFactory::getActivityTitleBarBG(830, 120);
    board->setPos(kTitleFrom + margin, 10);
    board->setTouchable(false);
    // Kept as a member because it outlives selections: setIndex shows or hides it by activity type
    // instead of rebuilding it.
    _boardTitleBar = board;
    addChild(_boardTitleBar);
    _boardTitleBarRed = untouchableImage("act_boardTileRed");
    if (_boardTitleBarRed) {
        _boardTitleBarRed->setPos(182 + margin, 20);
        addChild(_boardTitleBarRed);
    }
}

// Keeps the order of the list, which becomes the order of the tabs. Anything but an array gives an
// empty result. An id of 0 passes here and is dropped later, in buildIndexBtns.
std::vector<GameEventPanel::Title> GameEventPanel::readTitles(const nlohmann::json& titles) {
    std::vector<Title> out;
    if (!titles.is_array()) {
        engine::trace("[activity hub] the activity list is not a list; no activity is shown");
        return out;
    }
    for (const auto& entry : titles) {
        const auto& id = detail::recordField(entry, "id");
        if (!id.is_number()) {
            engine::trace("[activity hub] an activity entry without a numeric id is skipped: " + entry.dump());
            continue;
        }
        Title title{detail::intOf(id), false};
        title.isNew = detail::recordInt(entry, "isNew") != 0;
        out.push_back(title);
    }
    return out;
}

std::vector<GameEventPanel::Title> GameEventPanel::offlineTitles() {
    // The drinking, the spin board and the training level: the activities with offline content.
    return {{3, false}, {5, false}, {6, false}};
}

// An empty std::function throws when called, so the caller has to test the result first, as
// setIndex does.
GameEventPanel::SubPanelFactory GameEventPanel::subPanelFactory(int type) {
    // The activities whose panels are not part of the game yet show their
    // title area alone.
    switch (type) {
        case 1: return [](int id) { return std::make_shared<MulityLoginPanel>(id); };
        case 2: return [](int id) { return std::make_shared<PayRewardPanel>(id); };
        case 3: return [](int id) { return std::make_shared<DailyDrinkPanel>(id); };
        case 5: return [](int id) { return std::make_shared<TheRichPanel>(id); };
        case 6: return [](int id) { return std::make_shared<BonusLevelPanel>(id); };
        case 7: return [](int id) { return std::make_shared<WorShipPanel>(id); };
        case 8: return [](int id) { return std::make_shared<MonthCardPanel>(id); };
        case 9: return [](int id) { return std::make_shared<FirstPayPanel>(id); };
        case 10: return [](int id) { return std::make_shared<GrowthFundPanel>(id); };
        case 11: return [](int id) { return std::make_shared<CouponsPanel>(id); };
        case 12: return [](int id) { return std::make_shared<HeroSoulBonusPanel>(id); };
        case 13: return [](int id) { return std::make_shared<GiftExchangePanel>(id); };
        default: return {};
    }
}

// Types 8 to 13 fall to the default and get an empty name, for which buildIndexBtns binds no
// event.
std::string GameEventPanel::hideTipEvent(int type) {
    switch (type) {
        case 1: return MyEvent::HAS_GET_ALL_LOGIN_REWARD;
        case 2: return MyEvent::HAS_GET_ALL_PAY_REWARD;
        case 3: return MyEvent::HAS_DRINK;
        case 5: return MyEvent::HAS_USE_FREE_RICH_COUNT;
        case 6: return MyEvent::HAS_TRY_BONUS_LEVEL;
        case 7: return MyEvent::HAS_WORSHIP;
        default: return "";
    }
}

void GameEventPanel::initData(const std::any& data) {
    if (_disposed) return;
    // The pointer form of any_cast gives null for empty data or data of another type instead of
    // throwing, so each use of state is guarded. Offline the titles in the data are ignored, but a
    // requested index still counts.
    const auto* state = std::any_cast<GameEventStateData>(&data);
    std::vector<Title> titles;
    if (!ConfigInfo::ISNET)
        titles = offlineTitles();
    else if (state && state->titles)
        titles = readTitles(*state->titles);
    else
        engine::trace("[activity hub] entered without an activity list; no activity is shown");
    buildIndexBtns(titles);
    // Added after the tab column, so the activity's panel is drawn above it. The back button is
    // then moved to the end of the child list to stay on top of both.
    addChild(_contentContainer);
    if (_backBtn) setChildIndex(_backBtn.get(), numChildren() - 1);
    // With no tab left the hub shows its board and selects nothing.
    if (_indexBtns.empty()) return;
    // The requested index is an activity id and has to be translated into a tab position. With
    // tabs 3, 5, 6 and a request for 5, first becomes 1. An id without a tab leaves 0, the first
    // tab.
    int first = 0;
    if (state && state->index)
        for (std::size_t i = 0; i < _indexBtns.size(); ++i)
            if (_indexBtns[i]->id() == *state->index) {
                first = int(i);
                break;
            }
    // _index starts at -1, so selecting position 0 here is not taken for a repeat and does build
    // the first panel.
    setIndex(first);
}

void GameEventPanel::buildIndexBtns(const std::vector<Title>& titles) {
    const double margin = GameConstData::getDetalX();
    std::vector<std::shared_ptr<IScrollListItem>> rows;
    for (const auto& title : titles) {
        const auto row = StaticData::getActivity(title.id);
        const int type = row ? row->type() : 0;
        // Entries with id 0, without a table row, or of type 0 or 4 get no tab.
        if (title.id == 0 || type == 0 || type == 4) continue;
        auto tab = std::make_shared<GameEventIndexBtn>(title.id, title.isNew);
        // The position counts the tabs built so far, not the entries read. For ids 3, 0, 5 the
        // entry 0 is skipped and 5 gets position 1, which matches its place in _indexBtns. Using
        // the entry's own place would make a tab select its neighbour after any skipped entry.
        const int position = int(_indexBtns.size());
        // One handle is pushed per tab, in the same order as _indexBtns, since dispose pairs the
        // two vectors by index.
        _tabListeners.push_back(tab->addEventListener(engine::DisplayEvent::TRIGGERED,
                                                      [this, position](engine::Event&) { setIndex(position); }));
        if (MainMenuTips::hasActivityTip(title.id)) tab->showTip(true);
        if (const auto event = hideTipEvent(type); !event.empty()) tab->bindHideEvent(event);
        _indexBtns.push_back(tab);
        rows.push_back(tab);
    }
    auto board = Scale9ImageFactory::getActivityIndexBarBG(110, GameConstData::STAGE_HEIGHT - 20);
    board->setPos(8 + margin, 10);
    board->setTouchable(false);
    _indexBoard = board;
    // The board goes in before the container so that it lies behind the tabs. buildArrows reads
    // its position and size, so it has to run after this.
    addChild(_indexBoard);
    addChild(_indexBtnContainer);
    _indexBtnContainer->addItems(rows);
    buildArrows();
}

void GameEventPanel::buildArrows() {
    const double boardX = _indexBoard->x(), boardW = _indexBoard->width();
    const double boardTop = _indexBoard->y(), boardBottom = boardTop + _indexBoard->height();
    _topBoardArrow = TM::createImage(TM::ATLAS_MAIN_UI, "act_indexBoard_arrow", true);
    _bottomBoardArrow = TM::createImage(TM::ATLAS_MAIN_UI, "act_indexBoard_arrow", true);
    // Either both arrows exist or neither does. The later code can then treat a null arrow as a
    // column without arrows.
    if (!_topBoardArrow || !_bottomBoardArrow) {
        _topBoardArrow.reset();
        _bottomBoardArrow.reset();
        return;
    }
    for (const auto& arrow : {_topBoardArrow, _bottomBoardArrow}) {
        // With the pivot at the centre, setPos places the middle of the arrow and the half turn
        // below flips it on the spot.
        arrow->setPivotX(arrow->width() / 2);
        arrow->setPivotY(arrow->height() / 2);
    }
    const double ah = _topBoardArrow->height();
    // Puts the arrow's upper edge 10 above the board. The board's top is at 10, so the arrow
    // starts at the stage's edge, y = 0; the bottom arrow mirrors this at the other end.
    _topBoardArrow->setPos(boardX + boardW / 2, boardTop - 10 + ah / 2);
    _bottomBoardArrow->setRotation(std::numbers::pi);
    _bottomBoardArrow->setPos(boardX + boardW / 2, boardBottom + 10 - ah / 2);
    addChild(_topBoardArrow);
    addChild(_bottomBoardArrow);
    _topArrowListener = _topBoardArrow->addEventListener(
        engine::DisplayEvent::TOUCH, [this](engine::Event& e) { onArrowTouch(e, -SCROLL_STEP); });
    _bottomArrowListener = _bottomBoardArrow->addEventListener(
        engine::DisplayEvent::TOUCH, [this](engine::Event& e) { onArrowTouch(e, SCROLL_STEP); });
}

// The sign of the speed tells which arrow was touched: negative is the top one. Only touches on
// that arrow are looked up, a press starting the scroll and a release ending it. The cast relies
// on this being registered for TOUCH events alone.
void GameEventPanel::onArrowTouch(engine::Event& event, int speed) {
    auto& touch = static_cast<engine::TouchEvent&>(event);
    const auto* arrow = speed < 0 ? _topBoardArrow.get() : _bottomBoardArrow.get();
    if (touch.getTouch(arrow, engine::TouchPhase::BEGAN))
        startScroll(speed);
    else if (touch.getTouch(arrow, engine::TouchPhase::ENDED))
        stopScroll();
}

// Moves one step at once, so a short tap scrolls even if no frame passes before the release.
// Holding on continues in onFrame with the stored speed.
void GameEventPanel::startScroll(int speed) {
    _moveSpeed = speed;
    const double pos = _indexBtnContainer->verticalScrollPosition();
    const double max = _indexBtnContainer->maxVerticalScrollPosition();
    if (speed < 0 && pos >= SCROLL_STEP) _indexBtnContainer->setVerticalScrollPosition(pos - SCROLL_STEP);
    if (speed > 0 && pos <= max - SCROLL_STEP) _indexBtnContainer->setVerticalScrollPosition(pos + SCROLL_STEP);
    // A listener that is already running is kept, so a second press changes the direction through
    // _moveSpeed and does not double the pace. Without a runtime only the first step happens.
    if (!_frameListener.valid() && engine::Runtime::exists())
        _frameListener =
            engine::Runtime::instance().addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { onFrame(); });
}

void GameEventPanel::stopScroll() {
    if (_frameListener.valid() && engine::Runtime::exists())
        engine::Runtime::instance().removeEventListener(_frameListener);
    // Emptying the handle makes repeated calls harmless and lets startScroll register again;
    // scrolling() reads the same handle.
    _frameListener = {};
}

void GameEventPanel::onFrame() {
    if (_disposed || !_indexBtnContainer) return;
    const double pos = _indexBtnContainer->verticalScrollPosition();
    const double max = _indexBtnContainer->maxVerticalScrollPosition();
    const double next = pos + _moveSpeed;
    // A step that would leave the range is dropped, not shortened. With a maximum of 96 and a
    // position of 90, the next value 100 is refused and the column stays at 90.
    if (next >= 0 && next <= max) _indexBtnContainer->setVerticalScrollPosition(next);
}

void GameEventPanel::clearTitle() {
    if (_eventTitleBar) {
        _eventTitleBar->removeFromParent(true);
        _eventTitleBar.reset();
    }
    if (_titleLab) {
        _titleLab->removeFromParent(true);
        _titleLab.reset();
    }
}

// Ignores a repeated selection, so tapping the current tab does not rebuild its panel, and ignores
// positions outside the tab list.
void GameEventPanel::setIndex(int value) {
    if (_disposed || value == _index || value < 0 || value >= int(_indexBtns.size())) return;
    _index = value;
    for (std::size_t i = 0; i < _indexBtns.size(); ++i) _indexBtns[i]->setSelected(int(i) == value);
    const int id = _indexBtns[std::size_t(value)]->id();
    const auto row = StaticData::getActivity(id);
    const int type = row ? row->type() : 0;

    // The old panel is removed and disposed before its successor is built, so two activity panels
    // never share the container. Dropping _subPanel as well releases this class's own reference.
    _contentContainer->removeChildren(0, -1, true);
    _subPanel.reset();
    clearTitle();
    if (const auto factory = subPanelFactory(type)) {
        _subPanel = factory(id);
        if (_subPanel) _contentContainer->addChild(_subPanel);
    }

    const double margin = GameConstData::getDetalX();
    const double middle = margin + (kTitleFrom + kTitleTo) / 2;
    _eventTitleBar = untouchableImage("act_month_speLabBar");
    if (_eventTitleBar) _eventTitleBar->setPos(middle - _eventTitleBar->width() / 2, 10);
    _titleLab = std::make_shared<GameLab>(220, 60, row ? row->name().value_or("") : "", TM::DEFAULT_FONT, 46, 0xFFF04F,
                                          true);
    _titleLab->setPos(middle - 110, 40);
    // For type 13 the name bar and label are created but not put on the stage, so the members stay
    // usable for the code below and for the getters.
    if (type != 13) {
        if (_eventTitleBar) addChild(_eventTitleBar);
        addChild(_titleLab);
    }
    // Type 2 uses the panel without any title area. The two board pictures survive a change of
    // tab, so visibility is set on every selection; otherwise they would stay hidden after leaving
    // type 2.
    const bool titleArea = type != 2;
    for (const auto& part : {_eventTitleBar, std::static_pointer_cast<engine::DisplayObject>(_titleLab),
                             _boardTitleBar, _boardTitleBarRed})
        if (part) part->setVisible(titleArea);
    // The title parts were just added at the end of the child list and would cover the back
    // button.
    if (_backBtn) setChildIndex(_backBtn.get(), numChildren() - 1);
}

void GameEventPanel::onBack() { Q::setToMain(); }

void GameEventPanel::hide() { hideAndDispose(); }

void GameEventPanel::dispose() {
    if (_disposed) return;
    // Set before the teardown, so setIndex, initData and onFrame return at once if something calls
    // them while the parts are going away.
    _disposed = true;
    stopScroll();
    // Listeners come off while the tabs are still held here; removeAll(true) and the clear after
    // it let them go.
    for (std::size_t i = 0; i < _indexBtns.size() && i < _tabListeners.size(); ++i)
        _indexBtns[i]->removeEventListener(_tabListeners[i]);
    _tabListeners.clear();
    if (_topBoardArrow) _topBoardArrow->removeEventListener(_topArrowListener);
    if (_bottomBoardArrow) _bottomBoardArrow->removeEventListener(_bottomArrowListener);
    if (_indexBtnContainer) _indexBtnContainer->removeAll(true);
    _indexBtns.clear();
    if (_contentContainer) _contentContainer->removeChildren(0, -1, true);
    _subPanel.reset();
    clearTitle();
    AppPanel::dispose();
}

}  // namespace varnholt
