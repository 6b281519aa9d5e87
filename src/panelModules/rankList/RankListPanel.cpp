/*
 * Keeps two prebuilt lists and attaches one of them at a time. setIndex() swaps the list in and,
 * online, sends its request; the reply comes back through loadList(), which hands each entry to a
 * row. `_lists` and `_rows` share the list index, and the rows in `_rows` are the same objects the
 * list holds. `_alive` is passed along with each request and is released first on disposal.
 */
#include "panelModules/rankList/RankListPanel.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/detail/RecordFields.h"
#include "engine/core/Trace.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/QuadBatch.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/rankList/RankListItemView.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TopIndexLabBtn.h"

namespace varnholt {

// The request layer builds every entry of the list that the screen shows.
static_assert(static_cast<std::size_t>(RankListPanel::MAX_COUNT) <= UrlLoaderService::LIST_ENTRIES_KEPT);

namespace {

using TM = TextureManager;

constexpr double kTableX = 55, kSelfX = 120, kSelfY = 80, kHeaderY = 114, kHeaderH = 36;
constexpr double kNoteGap = 500;
const char* const kValueTitles[] = {"战斗力", "最高记录"};

std::shared_ptr<GameLab> brownLab(int w, int h, const std::string& text, int size) {
    auto lab = std::make_shared<GameLab>(w, h, text, TM::DEFAULT_FONT, size, TM::COLOR_BROWN);
    lab->setTouchable(false);
    return lab;
}

}  // namespace

RankListPanel::RankListPanel(const std::string& panelName) : BaseIndexAppPanel(panelName, false) {
    buildBackBtn("backBtn");
    buildIndexBtns({"战斗力", "今日挑战"}, 0, false);
    _indexBtnContainer->setVisible(false);

    _content = std::make_shared<engine::Sprite>();
    _content->setX(GameConstData::getDetalX());
    addChild(_content);

    _selfTitleLab = brownLab(160, 32, "您的当前排名", 24);
    _selfTitleLab->setHAlign(engine::HAlign::LEFT);
    _selfTitleLab->setPos(kSelfX, kSelfY);
    _content->addChild(_selfTitleLab);
    _selfRankLab = std::make_shared<GameLab>(120, 32, "", TM::DEFAULT_FONT, 26, TM::COLOR_RED);
    _selfRankLab->setHAlign(engine::HAlign::LEFT);
    _selfRankLab->setPos(_selfTitleLab->x() + 160, kSelfY);
    _content->addChild(_selfRankLab);
    _noteLab = brownLab(240, 32, "排名更新略有延迟", 20);
    _noteLab->setHAlign(engine::HAlign::LEFT);
    _noteLab->setPos(_selfTitleLab->x() + kNoteGap, kSelfY + 2);
    _content->addChild(_noteLab);

    auto header = std::make_shared<engine::Sprite>();
    header->setTouchable(false);
    if (auto frame = Scale9ImageFactory::getMyInfoFrame2(WW, static_cast<int>(kHeaderH))) header->addChild(frame);
    const char* titles[] = {"排名", "主公", "等级", "", "上阵武将"};
    double x = 0;
    // The columns start at 0, 100, 260, 340 and 480 and together fill the width of 850. Column 3
    // has no fixed title: its label is kept in `_valueTitle` for setIndex() to write.
    for (std::size_t i = 0; i < ITEM_WW_ARR.size(); ++i) {
        auto lab = std::make_shared<GameLab>(ITEM_WW_ARR[i], static_cast<int>(kHeaderH), titles[i], TM::DEFAULT_FONT,
                                             28, 0xFFF2D0);
        lab->setX(x);
        header->addChild(lab);
        if (i == 3) _valueTitle = lab;
        x += ITEM_WW_ARR[i];
    }
    header->setPos(kTableX, kHeaderY);
    _content->addChild(header);

    for (std::size_t which = 0; which < _lists.size(); ++which) {
        auto list = std::make_shared<VScrollContainer>(ROWS_PER_PAGE, ITEM_HH);
        // The visible window is 7 * 70 = 490 high, while the list holds 99 rows.
        list->setSize(WW, ROWS_PER_PAGE * ITEM_HH);
        list->setPos(kTableX, kHeaderY + kHeaderH);
        for (int i = 0; i < MAX_COUNT; ++i) {
            auto row = std::make_shared<RankListItemView>();
            _rows[which].push_back(row);
            list->add(row);
        }
        _lists[which] = list;
    }
    // Must come last, since setIndex() uses the value title and both lists. Called from a
    // constructor, it reaches this class's own version.
    setIndex(FIGHT_CAPACITY);
}

RankListPanel::~RankListPanel() = default;

void RankListPanel::initData(const std::any& data) {
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing.
    if (const int* which = std::any_cast<int>(&data)) setIndex(*which);
}

void RankListPanel::setIndex(int value) {
    // Choosing the current list again sends no new request, and anything but 0 or 1 is ignored.
    if (value == _index || value < 0 || value >= static_cast<int>(_lists.size())) return;
    BaseIndexAppPanel::setIndex(value);
    // Both lists are detached first, so only the chosen one is on screen.
    for (const auto& list : _lists) list->removeFromParent();
    _valueTitle->setText(kValueTitles[value]);
    const auto& chosen = _lists[static_cast<std::size_t>(value)];
    _content->addChild(chosen);
    if (!ConfigInfo::ISNET) return;
    // Hidden until loadList() shows them again. The offline return comes earlier, so the empty
    // list stays visible there.
    chosen->setVisible(false);
    _selfRankLab->setVisible(false);
    LoadingSpinner::show();
    // The index is captured by value, so a late reply still fills the list it was asked for.
    auto onReply = screenReply(_alive, [this, value](const nlohmann::json& data) { loadList(value, data); });
    // The request types run opposite to the list indexes: index 0 sends type 1 and index 1 sends
    // type 0.
    if (value == FIGHT_CAPACITY) UrlLoaderService::getRankList(FIGHT_CAPACITY_LIST_TYPE, onReply);
    else UrlLoaderService::getEndlessRankList(ENDLESS_LIST_TYPE, onReply);
}

void RankListPanel::loadList(int which, const nlohmann::json& data) {
    const auto slot = static_cast<std::size_t>(which);
    _lists[slot]->setVisible(true);
    const auto& list = detail::recordField(data, "list");
    // A null list passes silently as empty; another non-array value is traced and skipped.
    if (!list.is_array() && !list.is_null()) engine::trace("[rank list] the list is not a list; none is shown");
    if (list.is_array()) {
        auto& rows = _rows[slot];
        // Stops at the shorter side: of 120 entries 99 are used, and with 30 the rows from index
        // 30 on are left untouched. An entry that is not an object leaves its row as it was, and
        // later entries do not move up.
        for (std::size_t i = 0; i < rows.size() && i < list.size(); ++i)
            if (list[i].is_object()) rows[i]->updateData(std::make_shared<const nlohmann::json>(list[i]));
    }
    // Checked after the rows are filled, so a reply for the other list still loads its rows but
    // leaves the own rank alone.
    if (which != _index) return;
    const auto& self = detail::recordField(data, "self");
    const int rank = detail::recordInt(self, "rank");
    // Only the endless list turns -1 into the unranked mark; otherwise the rank is shown as the
    // reply's text.
    if (which == ENDLESS && rank == -1) _selfRankLab->setText(UNRANKED);
    else _selfRankLab->setText(detail::recordText(self, "rank"));
    _selfRankLab->setVisible(true);
}

void RankListPanel::hide() { hideAndDispose(); }

void RankListPanel::dispose() {
    _alive.reset();
    for (auto& rows : _rows) rows.clear();
    for (auto& list : _lists)
        if (list) {
            // Disposed one by one because the list not on screen has no parent, so disposing of
            // the panel's children would not reach it.
            list->removeFromParent();
            list->dispose();
        }
    BaseIndexAppPanel::dispose();
}

}  // namespace varnholt
