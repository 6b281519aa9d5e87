/*
 * Builds one row of the live ranking from a single entry. The constructor lays down the band and
 * the foot line first, so that badge and labels lie over them, then creates the labels empty and
 * lets updateData fill them. A later updateData rewrites badge, name and damage in place, while
 * the band is decided once, from the first entry's name.
 */
#include "panelModules/raid/RaidProcRankListItemView.h"

#include <nlohmann/json.hpp>

#include "data/info/detail/RecordFields.h"
#include "managers/TextureManager.h"
#include "panelModules/raid/RaidProcRankList.h"
#include "panelModules/raid/detail/RaidRows.h"
#include "panelModules/rankList/RankImage.h"
#include "toolkit/slComponent/GameLab.h"

namespace varnholt {

namespace {
constexpr double kBadgeScale = 0.8;
}

RaidProcRankListItemView::RaidProcRankListItemView(int position, const nlohmann::json& entry)
    : _position(position) {
    const auto& cols = RaidProcRankList::ITEM_WW_ARR;
    _isOwn = raid::isOwnName(detail::recordText(entry, "name"));
    if (_isOwn) raid::addOwnBand(*this, W, H);
    if (hasFootLine()) raid::addFootLine(*this, W, H);
    _rankImg = std::make_shared<RankImage>(cols[0], H - 2, kBadgeScale, false);
    addChild(_rankImg);
    // The columns follow on from the badge's 70 px: the name starts at x 70, the damage at 70 +
    // 160 = 230.
    _nameLab = raid::addColumnLab(*this, cols[0], cols[1], H, "", TextureManager::COLOR_BROWN);
    _damageLab = raid::addColumnLab(*this, cols[0] + cols[1], cols[2], H, "", raid::DAMAGE_COLOR);
    updateData(entry);
}

RaidProcRankListItemView::~RaidProcRankListItemView() = default;

void RaidProcRankListItemView::updateData(const nlohmann::json& entry) {
    _rankImg->showRank(detail::recordInt(entry, "rank"));
    _damageLab->setText(detail::recordText(entry, "damage"));
    _nameLab->setText(detail::recordText(entry, "name"));
}

void RaidProcRankListItemView::dispose() {
    _rankImg.reset();
    _nameLab.reset();
    _damageLab.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
