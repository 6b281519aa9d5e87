/*
 * Builds a row's display objects once in the constructor; after that updateData just changes their
 * text, position and visibility. Column widths come from EndlessDailyBonusPanel::ITEM_WW_ARR, so
 * the cells follow the panel's table. What belongs to an entry hangs under one content sprite,
 * while the highlight and the foot line are direct children of the row. For the reward, updateData
 * turns the rank into a drop group with dropGroupOf and the group into words with dropGroupText;
 * both are static and use none of the row's state.
 */
#include "panelModules/endlessInfo/EndlessDailyRankListItemView.h"

#include <nlohmann/json.hpp>

#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/DropGroupSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/QuadBatch.h"
#include "managers/TextureManager.h"
#include "panelModules/endlessInfo/EndlessDailyBonusPanel.h"
#include "panelModules/rankList/RankImage.h"
#include "toolkit/slComponent/GameLab.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;
using P = EndlessDailyBonusPanel;

constexpr std::uint32_t kTextColor = 0x684026;

// Left edge of a column, as the sum of the widths before it. If the first widths were 60 and 200,
// column 0 would start at 0, column 1 at 60 and column 2 at 260.
double columnX(std::size_t column) {
    double x = 0;
    for (std::size_t i = 0; i < column; ++i) x += P::ITEM_WW_ARR[i];
    return x;
}

// A label that fills one whole cell, as wide as its column and as high as the row. The column must
// be a valid index of ITEM_WW_ARR, as the subscript is not checked here.
std::shared_ptr<GameLab> columnLab(std::size_t column) {
    auto lab = std::make_shared<GameLab>(P::ITEM_WW_ARR[column], EndlessDailyRankListItemView::HH, "",
                                         TM::DEFAULT_FONT, EndlessDailyRankListItemView::FONT_SIZE, kTextColor);
    lab->setTouchable(false);
    lab->setX(columnX(column));
    return lab;
}

// Works for items, heroes and shop items alike, since it needs nothing but name(). A missing row
// and a row without a name both give an empty string, so callers can append the result without a
// test.
template <class Row>
std::string nameOf(const std::shared_ptr<const Row>& row) {
    return row && row->name() ? *row->name() : "";
}

}  // namespace

EndlessDailyRankListItemView::EndlessDailyRankListItemView(int index) : _index(index) {
    // Added before everything else so that it lies behind the line and the texts. It starts
    // hidden, as a new row has no entry yet.
    _highlight = TM::createQuad(P::WW, HH - 1, SELF_COLOR);
    _highlight->setTouchable(false);
    _highlight->setVisible(false);
    addChild(_highlight);
    // The index counts from 0, so 19 is the twentieth row. There _separator stays null, and users
    // of separator() must expect that.
    if (index != LAST_INDEX_WITHOUT_LINE) {
        auto line = TM::getHTwoLine(P::WW);
        line->setY(HH - line->height());
        line->setTouchable(false);
        addChild(line);
        _separator = line;
    }
    // Hiding this one sprite blanks the rank, name, server tag, floor and reward together, while
    // the line at the foot stays visible on an empty row.
    _content = std::make_shared<engine::Sprite>();
    _content->setVisible(false);
    addChild(_content);

    _rankImage = std::make_shared<RankImage>(P::ITEM_WW_ARR[0], HH - 2, 0.8, true);
    _content->addChild(_rankImage);
    _nameLab = columnLab(1);
    _content->addChild(_nameLab);
    _serverTag = std::make_shared<engine::Sprite>();
    _serverTag->setTouchable(false);
    if (auto plate = TM::createImage(TM::ATLAS_MAIN_UI, "区底板")) _serverTag->addChild(plate);
    // The plate is measured before the label joins the tag, so the label takes exactly the plate's
    // size. Without a plate the tag is empty and 40 by 22 stands in; its top is then (45 - 22) / 2
    // = 11.5.
    const double tagW = _serverTag->width() > 0 ? _serverTag->width() : 40;
    const double tagH = _serverTag->height() > 0 ? _serverTag->height() : 22;
    _serverLab = std::make_shared<GameLab>(static_cast<int>(tagW), static_cast<int>(tagH), "", TM::DEFAULT_FONT, 16,
                                           GameLab::COLOR_WHITE);
    _serverTag->addChild(_serverLab);
    _serverTag->setPos(SERVER_TAG_X, (HH - tagH) / 2);
    _content->addChild(_serverTag);
    _levelLab = columnLab(2);
    _content->addChild(_levelLab);
    _rewardLab = columnLab(3);
    _content->addChild(_rewardLab);
}

EndlessDailyRankListItemView::~EndlessDailyRankListItemView() = default;

int EndlessDailyRankListItemView::dropGroupOf(int towerId, int rank) {
    if (towerId == 0) return StaticData::getEndlessDailyRewardDropGroupByRank(rank);
    return StaticData::getTowerGameRewardByRank(towerId, rank);
}

std::string EndlessDailyRankListItemView::dropGroupText(int dropGroupId) {
    if (dropGroupId == 0) return "";
    const auto group = StaticData::getDropGroup(dropGroupId);
    if (!group) return "";
    std::string text;
    // Tokens are merged before they are worded. The codes g, d and a are compared as whole codes
    // first; the other tokens are told apart by their kind. Tokens g with count 500 and d with
    // count 20 give "金币x500 勾玉x20 ", with the trailing blank kept.
    for (const auto& t : GameUtils::mergeRewardTokens(GameUtils::parseRewardTokens(group->items()))) {
        const std::string n = std::to_string(t.count);
        std::string piece;
        if (t.code == "g") piece = "金币x" + n;
        else if (t.code == "d") piece = "勾玉x" + n;
        else if (t.code == "a") piece = "战功x" + n;
        else if (t.kind == "e") piece = nameOf(StaticData::getItem(t.id));
        else if (t.kind == "s") piece = nameOf(StaticData::getHero(t.id)) + "武魂x" + n;
        else if (t.kind == "i") piece = nameOf(StaticData::getShopItem(t.id)) + "x" + n;
        else if (t.kind == "h") piece = nameOf(StaticData::getHero(t.id));
        else continue;
        text += piece + " ";
    }
    return text;
}

void EndlessDailyRankListItemView::updateData(int towerId, Entry entry) {
    // Compares the pointers, not the JSON: a new object with the same content is drawn again. A
    // null entry never stops here, so clearing a row twice simply hides it twice.
    if (entry && entry == _entry) return;
    _entry = std::move(entry);
    _towerId = towerId;
    // The parameter has been moved from, so from here on the member is the one to read. The
    // highlight is not part of the content sprite and has to be hidden on its own, or an emptied
    // row could stay lit.
    if (!_entry) {
        _content->setVisible(false);
        _highlight->setVisible(false);
        return;
    }
    ++_drawCount;
    const auto& e = *_entry;
    _content->setVisible(true);
    const std::string name = detail::recordText(e, "name");
    _highlight->setVisible(name == GameUtils::myInfo().nickName);
    const int rank = detail::recordInt(e, "rank");
    _rankImage->showRank(rank);

    _nameLab->setText(name);
    const int server = detail::recordInt(e, "sid");
    _serverTag->setVisible(server != 0);
    // Server 0 means no tag. The x is set in both cases because a row is refilled with other
    // entries: a name shifted by 30 for a tag must move back when the next entry has none.
    _nameLab->setX(columnX(1) + (server != 0 ? SERVER_NAME_SHIFT : 0));
    if (server != 0) _serverLab->setText(std::to_string(server) + "区");

    _levelLab->setText(detail::recordText(e, "maxLevel"));
    // A rank without a reward yields group 0, which dropGroupText turns into an empty string, so
    // the previous entry's reward does not linger.
    _rewardLab->setText(dropGroupText(dropGroupOf(towerId, rank)));
}

// Gives up this row's share of the entry before the display objects go; other holders of the same
// record are not affected.
void EndlessDailyRankListItemView::dispose() {
    _entry.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
