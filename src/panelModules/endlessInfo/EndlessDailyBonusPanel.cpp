/*
 * Builds the ranking screen empty, then fills it from a single reply. show() hides the claim
 * button and asks for the list; loadRankList() fills the rows and the player's own figures, and
 * updateClaimBtn() picks the button's state from the rank and the claimed flag in the player
 * state. Claiming sets that flag and runs updateClaimBtn() again. _alive is a lifetime token:
 * dispose() drops it, and the claim reply checks it before touching the screen.
 */
#include "panelModules/endlessInfo/EndlessDailyBonusPanel.h"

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
#include "toolkit/slComponent/LabBtn.h"
#include "ui/LoadingSpinner.h"
#include "utils/GameUtils.h"

namespace varnholt {

// The request layer builds every entry of the list that the screen shows.
static_assert(static_cast<std::size_t>(EndlessDailyBonusPanel::ROWS) <= UrlLoaderService::LIST_ENTRIES_KEPT);

namespace {

using TM = TextureManager;
using Self = detail::YesterdayRankSelfView;

constexpr double kTableX = 30, kTitleY = 70, kHeaderY = 132;
constexpr double kSelfGap = 15;
constexpr double kRewardSpacing = 30;

}  // namespace

EndlessDailyBonusPanel::EndlessDailyBonusPanel(const std::string& panelName) : AppPanel(panelName, false) {
    buildBackBtn("backBtn");
    _content = std::make_shared<engine::Sprite>();
    _content->setX(GameConstData::getDetalX());
    addChild(_content);

    auto title = TM::createTitle("昨日排行");
    title->setPos((960 - title->width()) / 2, kTitleY);
    _content->addChild(title);

    auto header = detail::buildYesterdayRankHeader();
    header->setPos(kTableX, kHeaderY);
    _content->addChild(header);
    const double rowsY = kHeaderY + header->height();
    for (int i = 0; i < ROWS; ++i) {
        auto row = std::make_shared<EndlessDailyRankListItemView>(i);
        row->setPos(kTableX, rowsY + i * EndlessDailyRankListItemView::HH);
        _content->addChild(row);
        _rows.push_back(row);
    }

    _self = std::make_shared<Self>(kRewardSpacing);
    // 30 + 600 + 15 = 645: the player's own part starts right of the table, level with its header.
    _self->setPos(kTableX + WW + kSelfGap, kHeaderY);
    _content->addChild(_self);
    _claimListener =
        _self->claimBtn()->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onClaim(); });
}

EndlessDailyBonusPanel::~EndlessDailyBonusPanel() = default;

void EndlessDailyBonusPanel::show() {
    AppPanel::show();
    // Stays hidden until the rank is known, and for good when offline.
    _self->setClaim(Self::Claim::Hidden);
    if (!ConfigInfo::ISNET) return;
    LoadingSpinner::show();
    UrlLoaderService::getEndlessRankList(RANK_LIST_TYPE,
                                         screenReply(_alive, [this](const nlohmann::json& data) {
                                             loadRankList(data);
                                         }));
}

void EndlessDailyBonusPanel::loadRankList(const nlohmann::json& data) {
    const auto reply = detail::readYesterdayRanking(data, "maxEndlessLevel", _rows.size(), "endless daily ranking");
    _selfRank = reply.rank;
    // A reply without a list leaves the rows as they are, while the own figures below are still
    // updated. With a list of 7 entries, rows 7 to 9 get nullptr.
    if (reply.hasList)
        for (std::size_t i = 0; i < _rows.size(); ++i)
            _rows[i]->updateData(0, i < reply.entries.size() ? reply.entries[i] : nullptr);
    _self->setFigures(reply.maxLevel, _selfRank,
                      _selfRank == -1 ? 0 : EndlessDailyRankListItemView::dropGroupOf(0, _selfRank));
    // Set before updateClaimBtn(), which returns early without it.
    _loaded = true;
    updateClaimBtn();
}

void EndlessDailyBonusPanel::updateClaimBtn() {
    // Before the reply _selfRank still holds its initial −1, which would wrongly show the player
    // as unranked.
    if (!_loaded) return;
    // Being unranked is tested first, so it wins over the claimed flag.
    if (_selfRank == -1) _self->setClaim(Self::Claim::Unranked);
    else if (GameUtils::myInfo().endlessDailyRankRewardGetted) _self->setClaim(Self::Claim::Claimed);
    else _self->setClaim(Self::Claim::Open);
}

void EndlessDailyBonusPanel::onClaim() {
    LoadingSpinner::show();
    // The closure keeps a raw this beside a weak token; this may be used only after the token has
    // locked.
    UrlLoaderService::getEndlessReward([this, alive = std::weak_ptr<int>(_alive)](const nlohmann::json& data) {
        LoadingSpinner::hide();
        // The flag and the bonus belong to the player, so both are applied even if the screen has
        // closed. The flag precedes updateClaimBtn(), which reads it to show the claimed state.
        GameUtils::myInfo().endlessDailyRankRewardGetted = true;
        if (alive.lock()) updateClaimBtn();
        GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(data));
    });
}

// Leaving also disposes the screen, so it cannot be shown again and each entry needs a new one.
void EndlessDailyBonusPanel::hide() { hideAndDispose(); }

void EndlessDailyBonusPanel::dispose() {
    // Dropped first, so that a late claim reply finds the token expired and leaves _self alone,
    // which is null after this method.
    _alive.reset();
    // The listener is removed while _self still exists; the null check lets dispose() get past
    // this line if it runs again.
    if (_self && _self->claimBtn()) _self->claimBtn()->removeEventListener(_claimListener);
    _rows.clear();
    _self.reset();
    AppPanel::dispose();
}

}  // namespace varnholt
