/*
 * Builds one row of the last raid's ranking, complete in the constructor: backing first, then
 * badge and labels from left to right, then the line-up. buildLineUp turns the entry's hero
 * records into HeroInfo objects and keeps heroes, icons and listeners in parallel vectors, so one
 * index serves all three. A tap passes that index to onHeroTap, which opens the details panel.
 */
#include "panelModules/raid/RaidResultRankListItemView.h"

#include <nlohmann/json.hpp>

#include "data/info/HeroInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/display/DisplayEvent.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/raid/RaidResultRankList.h"
#include "panelModules/raid/detail/RaidRows.h"
#include "panelModules/rankList/RankImage.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

RaidResultRankListItemView::RaidResultRankListItemView(int position, const nlohmann::json& entry)
    : _position(position) {
    const auto& cols = RaidResultRankList::ITEM_WW_ARR;
    const std::string name = detail::recordText(entry, "name");
    _isOwn = raid::isOwnName(name);
    if (_isOwn) raid::addOwnBand(*this, W, H);
    if (hasFootLine()) raid::addFootLine(*this, W, H);

    _rankImg = std::make_shared<RankImage>(cols[0], H - 2, 1, false);
    // A missing rank reads as 0: the final-blow mark.
    _rankImg->showRank(detail::recordInt(entry, "rank"));
    addChild(_rankImg);
    // x runs along the column widths: name at 100, level at 270, damage at 360. The damage column
    // ends at 500, which is HEROES_X, so changing a width means moving the icons too.
    double x = cols[0];
    _nameLab = raid::addColumnLab(*this, x, cols[1], H, name, TextureManager::COLOR_BROWN);
    x += cols[1];
    _levelLab = raid::addColumnLab(*this, x, cols[2], H, detail::recordText(entry, "level"), TextureManager::COLOR_BROWN);
    x += cols[2];
    _damageLab = raid::addColumnLab(*this, x, cols[3], H, detail::recordText(entry, "damage"), raid::DAMAGE_COLOR);
    buildLineUp(detail::recordField(entry, "btHeroList"));
}

RaidResultRankListItemView::~RaidResultRankListItemView() = default;

void RaidResultRankListItemView::buildLineUp(const nlohmann::json& list) {
    // Another player's heroes as the details show them: grade, experience,
    // skill experience and new pieces of the item ids they wear.
    PlayerInfo owner;
    owner.loadWorkHeroInfo(list);
    // owner lives only for this call; the copied shared pointers keep the heroes alive for the
    // icons and for later taps.
    _heroes = owner.workingHeroList;
    const auto& mine = GameUtils::myInfo().mainHero;
    // 0 stands for no main hero, and the test below then marks none, not even a hero whose own sid
    // is 0.
    const int mainSid = mine ? mine->sid() : 0;
    double x = HEROES_X;
    for (std::size_t i = 0; i < _heroes.size(); ++i) {
        const auto& hero = _heroes[i];
        const bool main = mainSid != 0 && hero->sid() == mainSid;
        auto icon = std::make_shared<HeroIcon>(hero->id(), HeroIcon::SIZE_S, true, false, false, hero->grade(), main);
        // The quality frame reaches past the small size: five icons fit the column.
        if (icon->width() > HERO_SIZE) icon->setScale(HERO_SIZE / icon->width());
        icon->setPos(x, (H - icon->height()) / 2);
        // The step is fixed at 60 whatever the icon's width: five icons start at 500, 560, 620,
        // 680 and 740, and the last ends at 790 of the row's 800.
        x += HERO_SIZE + HERO_GAP;
        _iconListeners.push_back(icon->addEventListener(engine::DisplayEvent::TRIGGERED, [this, i](engine::Event& e) {
            // The tap ends at the icon and does not travel on to the row or its parents.
            e.stopPropagation();
            onHeroTap(i);
        }));
        addChild(icon);
        _icons.push_back(icon);
    }
}

void RaidResultRankListItemView::onHeroTap(std::size_t index) {
    // dispose empties _heroes, so an index from an earlier build may no longer be valid.
    if (index >= _heroes.size()) return;
    std::vector<int> ids;
    for (const auto& hero : _heroes) ids.push_back(hero->id());
    // Leaving for the details disposes the raid screen and this row with it.
    auto keep = shared_from_this();
    QelPanelManager::setPanelState(QelPanelManager::STATE_HERO_INFO,
                                   HeroInfoStateData{_heroes[index], std::move(ids), false, false});
}

void RaidResultRankListItemView::dispose() {
    // The listeners capture this, so they come off before the icons are let go; an icon held
    // elsewhere could otherwise call into a dead row.
    for (std::size_t i = 0; i < _icons.size() && i < _iconListeners.size(); ++i)
        _icons[i]->removeEventListener(_iconListeners[i]);
    _iconListeners.clear();
    _icons.clear();
    _heroes.clear();
    _rankImg.reset();
    _nameLab.reset();
    _levelLab.reset();
    _damageLab.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
