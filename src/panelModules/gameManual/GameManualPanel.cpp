/*
 * Runs a two-tab collection screen in which each tab has a scroll list that is filled on its first
 * view. show resets the state and calls setIndex, which swaps the lists and, the first time,
 * requests the entries or makes them up offline. Either way they end in build, which walks the
 * sorted static ids, looks up each state and creates rows of unbuilt cells. The lists, count
 * texts, viewed flags, labels and id keys are all indexed by tab, so their order must agree.
 */
#include "panelModules/gameManual/GameManualPanel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/detail/RecordFields.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/Image.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/gameManual/GameManualEquipItemView.h"
#include "panelModules/gameManual/GameManualHBox.h"
#include "panelModules/gameManual/GameManualHeroItemView.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TopIndexLabBtn.h"
#include "ui/detail/LoadedArt.h"
#include "ui/detail/TabLook.h"

namespace varnholt {

namespace {

using TM = TextureManager;
using Q = QelPanelManager;

constexpr int kTabW = 155, kTabH = 48;
constexpr std::uint32_t kChosenColor = 0xFFF666;
constexpr std::uint32_t kNormalColor = 0x73360A;
constexpr int kRowsPerPage = 6;
constexpr int kRowHeight = 112;
constexpr double kRowSpacing = -10;
constexpr int kListW = 780;
const char* const kTabLabels[] = {"武将", "宝物"};
const char* const kIdKeys[] = {"heroId", "equipId"};

double frameX() { return (GameConstData::STAGE_WIDTH - GameManualPanel::FRAME_W) / 2.0; }

// An id the server wrote as a whole number (or as its text).
std::optional<int> wholeId(const nlohmann::json& entry, const char* key) {
    const auto n = detail::numberOf(detail::recordField(entry, key));
    // The trunc test rejects 12.5 and NaN, and the range test rejects infinities and values beyond
    // 2e9, so the cast stays within a 32-bit int.
    if (!n || std::trunc(*n) != *n || std::abs(*n) > 2e9) return std::nullopt;
    return static_cast<int>(*n);
}

// The state of each id the server names: the first entry of an id decides.
std::map<int, int> statesOf(const nlohmann::json& data, const char* key) {
    std::map<int, int> states;
    // A malformed list gives an empty map, so the grid still appears with its cells unknown.
    if (!data.is_array()) {
        engine::trace(std::string("[GameManualPanel] the ") + key + " list is no list; nothing counts as met");
        return states;
    }
    for (const auto& entry : data) {
        const auto id = entry.is_object() ? wholeId(entry, key) : std::nullopt;
        if (!id) {
            engine::trace(std::string("[GameManualPanel] an entry without a whole-number ") + key + " is skipped");
            continue;
        }
        // emplace leaves an existing key alone: id 12 sent with flag 1 and again with flag 2 stays
        // 1.
        states.emplace(*id, detail::recordInt(entry, "flag"));
    }
    return states;
}

int heroQuality(int id) {
    const auto row = StaticData::getHero(id);
    return row ? row->quality() : 0;
}

}  // namespace

GameManualPanel::GameManualPanel(const std::string& panelName) : AppPanel(panelName, true) {
    const double fx = frameX();
    if (auto frame = Scale9ImageFactory::getManualFrame(FRAME_W, FRAME_H)) {
        frame->setPos(fx, FRAME_Y);
        frame->setTouchable(false);
        addChild(frame);
    }
    double titleRight = fx + 20;
    if (auto texture = detail::loadedTexture(TM::ATLAS_MAIN_UI, "图鉴标题", "GameManualPanel")) {
        auto title = std::make_shared<engine::Image>(std::move(texture));
        title->setPos(fx + 20, FRAME_Y - title->height() - 2);
        title->setTouchable(false);
        addChild(title);
        titleRight = title->x() + title->width();
    }
    _countLab = std::make_shared<GameLab>(200, 32, "", TM::DEFAULT_FONT, 24, TM::COLOR_BROWN);
    _countLab->setHAlign(engine::HAlign::LEFT);
    _countLab->setPos(titleRight + 12, FRAME_Y - 36);
    _countLab->setTouchable(false);
    addChild(_countLab);

    for (int i = 0; i < 2; ++i) {
        auto tab = std::make_shared<TopIndexLabBtn>(kTabLabels[i], 32, kNormalColor, kTabW, kTabH,
                                                    Scale9ImageFactory::getIndexBtnUpTexture(),
                                                    Scale9ImageFactory::getIndexBtnDownTexture(), true, 0, 0,
                                                    kNormalColor);
        // Counts back from the right edge in steps of 161: the left edges lie 342 and 181 px
        // before it, leaving 6 px between the tabs. The + 4 lets a tab overlap the frame's top by
        // 4 px.
        tab->setPos(fx + FRAME_W - 20 - (2 - i) * (kTabW + 6), FRAME_Y - kTabH + 4);
        _tabListeners.push_back(
            tab->addEventListener(engine::DisplayEvent::TRIGGERED, [this, i](engine::Event&) { setIndex(i); }));
        _tabs.push_back(tab);
        addChild(tab);
    }

    _gridArea = std::make_shared<engine::Sprite>();
    _gridArea->setPos(fx + GRID_X, FRAME_Y + 4);
    addChild(_gridArea);
    // Both lists are made here but stay without a parent until setIndex puts one in _gridArea.
    for (auto& list : _lists) {
        list = std::make_shared<VScrollContainer>(kRowsPerPage, kRowHeight);
        list->setSpacing(kRowSpacing);
        list->setSize(kListW, FRAME_H - 8);
    }
    // The back button over everything.
    if (_backBtn) addChild(_backBtn);
}

GameManualPanel::~GameManualPanel() = default;

void GameManualPanel::show() {
    AppPanel::show();
    _viewed = {false, false};
    // -1 matches no tab, so setIndex does not return early as if the heroes were already chosen.
    _index = -1;
    setIndex(TAB_HEROES);
}

void GameManualPanel::setIndex(int value) {
    if (value == _index || value < TAB_HEROES || value > TAB_TREASURES) return;
    for (int i = 0; i < 2; ++i) {
        const bool chosen = i == value;
        detail::styleTab(*_tabs[std::size_t(i)], chosen, chosen ? kChosenColor : kNormalColor, chosen);
    }
    // The old list is only detached, keeping its rows and cells for the next visit.
    if (_index >= 0) _gridArea->removeChild(_lists[std::size_t(_index)].get());
    _index = value;
    _gridArea->addChild(_lists[std::size_t(value)]);
    if (_viewed[std::size_t(value)]) {
        _countLab->setText(_countTexts[std::size_t(value)]);
        return;
    }
    // Marked before the request goes out, so leaving the tab and returning while it is pending
    // sends no second one.
    _viewed[std::size_t(value)] = true;
    _countLab->setText(_countTexts[std::size_t(value)]);
    if (ConfigInfo::ISNET) {
        request(value);
        return;
    }
    // Offline every listed id is owned.
    const auto ids = value == TAB_HEROES ? StaticData::getGameManulHeroIDs() : StaticData::getAllItemIDs();
    auto local = nlohmann::json::array();
    // Shaped like a server reply, one object per id, so build needs no offline case.
    for (const int id : ids) local.push_back({{kIdKeys[value], id}, {"flag", GameManualItemView::STATE_HAVED}});
    build(value, local);
}

void GameManualPanel::request(int tab) {
    _lists[std::size_t(tab)]->setVisible(false);
    const std::weak_ptr<int> alive = _alive;
    // tab is captured because the player may have switched by the time the reply comes. The
    // spinner is hidden in both branches, but the panel itself is touched only while _alive holds.
    auto onReply = [this, alive, tab](const nlohmann::json& data) {
        if (!alive.lock()) {
            LoadingSpinner::hide();
            return;
        }
        _lists[std::size_t(tab)]->setVisible(true);
        LoadingSpinner::hide();
        build(tab, data);
    };
    if (tab == TAB_HEROES)
        UrlLoaderService::getAllHeroList(onReply);
    else
        UrlLoaderService::getAllItemList(onReply);
    LoadingSpinner::show();
}

void GameManualPanel::updateHeroList(const nlohmann::json& data) { build(TAB_HEROES, data); }
void GameManualPanel::updateItemList(const nlohmann::json& data) { build(TAB_TREASURES, data); }

std::vector<int> GameManualPanel::sortedHeroIDs(std::vector<int> ids) {
    // Higher quality first, then lower id: 7 and 5 of quality 2 and 3 of quality 4 come out as 3,
    // 5, 7. An id without a row counts as quality 0.
    std::stable_sort(ids.begin(), ids.end(), [](int a, int b) {
        const int qa = heroQuality(a), qb = heroQuality(b);
        return qa != qb ? qa > qb : a < b;
    });
    return ids;
}

std::vector<int> GameManualPanel::sortedItemIDs(std::vector<int> ids) {
    auto key = [](int id) {
        const auto row = StaticData::getItem(id);
        // Negating the quality makes the ascending tuple order put the best first; type and then
        // id break ties. Ids 10 (quality 3, type 2), 11 (quality 3, type 1) and 12 (quality 5,
        // type 4) sort as 12, 11, 10.
        return std::make_tuple(row ? -row->quality() : 0, row ? row->type() : 0, id);
    };
    std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) { return key(a) < key(b); });
    return ids;
}

void GameManualPanel::build(int tab, const nlohmann::json& data) {
    const bool heroes = tab == TAB_HEROES;
    const auto ids = heroes ? sortedHeroIDs(StaticData::getGameManulHeroIDs()) : sortedItemIDs(StaticData::getAllItemIDs());
    const auto states = statesOf(data, kIdKeys[tab]);
    auto& list = *_lists[std::size_t(tab)];
    // A rebuild, such as one through updateHeroList, must clear the old rows or the new ones would
    // join them.
    list.removeAll(true);

    MyScrollContainer::Items rows;
    std::shared_ptr<GameManualHBox> row;
    int owned = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // A new row starts at each multiple of COLUMNS, so the last may be short and an empty id
        // list makes none.
        if (i % COLUMNS == 0) {
            row = std::make_shared<GameManualHBox>();
            row->setSpacing(SPACING);
            rows.push_back(row);
        }
        // Static data decides what is listed; an id known only to the server is neither shown nor
        // counted.
        const auto it = states.find(ids[i]);
        const int state = it == states.end() ? GameManualItemView::STATE_UNKNOWN : it->second;
        if (state == GameManualItemView::STATE_HAVED) ++owned;
        if (heroes)
            row->add(std::make_shared<GameManualHeroItemView>(ids[i], state));
        else
            row->add(std::make_shared<GameManualEquipItemView>(ids[i], state));
    }
    list.addItems(rows);

    _countTexts[std::size_t(tab)] = std::to_string(owned) + "/" + std::to_string(ids.size());
    // A reply for the tab not on view only stores its text, leaving the visible tab's count in
    // place.
    if (tab == _index) _countLab->setText(_countTexts[std::size_t(tab)]);
}

void GameManualPanel::hide() { hideAndDispose(); }

void GameManualPanel::dispose() {
    // _alive also serves as the disposed mark, so a second call does nothing.
    if (!_alive) return;
    _alive.reset();
    for (std::size_t i = 0; i < _tabs.size(); ++i) _tabs[i]->removeEventListener(_tabListeners[i]);
    _tabListeners.clear();
    _tabs.clear();
    // The list not on view is no child of the screen.
    for (auto& list : _lists) {
        if (list && !list->parent()) list->dispose();
        list.reset();
    }
    AppPanel::dispose();
}

}  // namespace varnholt
