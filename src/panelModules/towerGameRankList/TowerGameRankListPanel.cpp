/*
 * Lays out the ranking screen once and refills it for each tab. show picks the tab of the current
 * tower, setIndex requests that tower's list, and loadRankList writes the reply into the same
 * twenty rows and the player's own figures. The tab index held by the base class is the shared
 * state: it drops replies for a tab that was left and tells onClaim which tower to claim for.
 * Replies are also tied to _alive, which dispose resets first.
 */
#include "panelModules/towerGameRankList/TowerGameRankListPanel.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/display/DisplayEvent.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/QuadBatch.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/endlessInfo/EndlessDailyRankListItemView.h"
#include "panelModules/endlessInfo/detail/YesterdayRankParts.h"
#include "panelModules/towerGame/detail/TowerLook.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/LoadingSpinner.h"
#include "utils/GameUtils.h"

namespace varnholt {

// The request layer builds every entry of the list that the screen shows.
static_assert(static_cast<std::size_t>(TowerGameRankListPanel::ROWS) <= UrlLoaderService::LIST_ENTRIES_KEPT);

namespace {

using TM = TextureManager;
using Self = detail::YesterdayRankSelfView;

constexpr double kTitleY = 100, kHeaderX = 30, kHeaderY = 184;
constexpr double kSelfGap = 15, kSelfY = 132;
constexpr double kRewardSpacing = 25;

// Names are pushed in id order from 1, which gives the rule used throughout the panel that tab i
// belongs to tower i + 1.
std::vector<std::string> towerNames() {
    std::vector<std::string> names;
    for (int id = 1; id <= TowerGameRankListPanel::TOWERS; ++id) names.push_back(detail::towerName(id));
    return names;
}

}  // namespace

TowerGameRankListPanel::TowerGameRankListPanel(const std::string& panelName) : BaseIndexAppPanel(panelName, false) {
    buildBackBtn("backBtn");
    const double dx = GameConstData::getDetalX();
    _content = std::make_shared<engine::Sprite>();
    // The horizontal shift is put on the container, so the children below use plain coordinates of
    // the 960 wide layout.
    _content->setX(dx);
    addChild(_content);

    auto title = TM::createTitle("昨日排行");
    title->setPos((960 - title->width()) / 2, kTitleY - title->height() / 2);
    _content->addChild(title);

    auto header = detail::buildYesterdayRankHeader();
    header->setPos(kHeaderX, kHeaderY);
    _content->addChild(header);

    _list = std::make_shared<VScrollContainer>(ROWS_PER_PAGE, ITEM_HH);
    // Nine rows of 45 make a window 405 high over twenty rows of 900 in all, hence the scrolling.
    _list->setSize(WW, ROWS_PER_PAGE * ITEM_HH);
    _list->setPos(kHeaderX, kHeaderY + header->height());
    _content->addChild(_list);
    // The rows are created once and reused for every tab; loadRankList changes their data, not
    // their number.
    for (int i = 0; i < ROWS; ++i) {
        auto row = std::make_shared<EndlessDailyRankListItemView>(i);
        _rows.push_back(row);
        _list->add(row);
    }

    _self = std::make_shared<Self>(kRewardSpacing);
    // Stands to the right of the list: 30 + 600 + 15 = 645.
    _self->setPos(kHeaderX + WW + kSelfGap, kSelfY);
    _content->addChild(_self);
    // The claim button stands under the frame, near the foot of the screen.
    _self->placeClaimBtn(Self::H + 6);
    _claimListener =
        _self->claimBtn()->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onClaim(); });

    // The tabs stand on the list's header.
    buildIndexBtns(towerNames(), 0, false);
    // dx is added by hand because the tabs are placed in the panel's coordinates, not in those of
    // _content. The 2 lets their foot overlap the header.
    _indexBtnContainer->setPos(dx + kHeaderX, kHeaderY - _indexBtnContainer->height() + 2);
}

TowerGameRankListPanel::~TowerGameRankListPanel() = default;

void TowerGameRankListPanel::show() {
    BaseIndexAppPanel::show();
    const int tower = GameUtils::myInfo().curTowerGameID();
    // Tower 2 opens tab 1. An id outside 1 to 3, such as 0, opens the first tab.
    setIndex(tower >= 1 && tower <= TOWERS ? tower - 1 : 0);
}

void TowerGameRankListPanel::setIndex(int value) {
    // Choosing the shown tab again must not send a second request. The base call that follows
    // updates _index, so the comparison has to come before it.
    if (value == _index) return;
    BaseIndexAppPanel::setIndex(value);
    if (!ConfigInfo::ISNET) {
        _self->setClaim(Self::Claim::Hidden);
        return;
    }
    const int towerId = value + 1;
    LoadingSpinner::show();
    // Hidden until the reply arrives, so the claim state of the tab just left is not offered for
    // the new tower.
    _self->setClaim(Self::Claim::Hidden);
    UrlLoaderService::getTowerGameRankList(
        towerId, screenReply(_alive, [this, towerId](const nlohmann::json& data) {
            // A tab left before its reply came keeps nothing of it.
            if (towerId != _index + 1) return;
            loadRankList(towerId, data);
        }));
}

void TowerGameRankListPanel::loadRankList(int towerId, const nlohmann::json& data) {
    const auto reply = detail::readYesterdayRanking(data, "maxLevel", _rows.size(), "tower ranking");
    _selfRank = reply.rank;
    // Goes through every row, not just the entries received. With 12 entries, rows 0 to 11 get one
    // and rows 12 to 19 get null, so no row is skipped when a shorter list follows a longer one.
    for (std::size_t i = 0; i < _rows.size(); ++i)
        _rows[i]->updateData(towerId, i < reply.entries.size() ? reply.entries[i] : nullptr);
    // Rank -1 marks a player who is not in the ranking; the reward group is then 0 and is not
    // looked up.
    _self->setFigures(reply.maxLevel, _selfRank,
                      _selfRank == -1 ? 0 : EndlessDailyRankListItemView::dropGroupOf(towerId, _selfRank));
    if (_selfRank == -1) {
        // Unlike the endless daily ranking, the tower's button reads the claim again.
        _self->setClaim(Self::Claim::Unranked);
        // Must follow setClaim, since it replaces the text of the button for the unranked state.
        _self->claimBtn()->setContent(Self::CLAIM);
    } else if (reply.claimed) {
        _self->setClaim(Self::Claim::Claimed);
    } else {
        _self->setClaim(Self::Claim::Open);
    }
    _self->setTieBreak(towerId == 1 ? Self::TIE_LOW : Self::TIE_HIGH);
}

void TowerGameRankListPanel::onClaim() {
    LoadingSpinner::show();
    UrlLoaderService::rcvRankReward(_index + 1, [this, alive = std::weak_ptr<int>(_alive)](const nlohmann::json& data) {
        LoadingSpinner::hide();
        // The token guards the button alone. The rewards below are handed out even if the panel
        // was closed while waiting, because they do not depend on it.
        if (alive.lock()) _self->setClaim(Self::Claim::Claimed);
        GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(data));
    });
}

void TowerGameRankListPanel::hide() { hideAndDispose(); }

void TowerGameRankListPanel::dispose() {
    _alive.reset();
    // The listener captures this panel and is removed through _self, so it has to go before _self
    // is released.
    if (_self && _self->claimBtn()) _self->claimBtn()->removeEventListener(_claimListener);
    _rows.clear();
    _self.reset();
    _list.reset();
    BaseIndexAppPanel::dispose();
}

}  // namespace varnholt
