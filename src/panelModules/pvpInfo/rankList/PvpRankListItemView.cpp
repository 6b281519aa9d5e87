/*
 * Draws one ranking entry as late as possible: updateData stores it and either redraws at once or
 * sets _isDataChanged, which onShown consumes later. The first redraw calls build to create the
 * parts. Later redraws reuse them, except for the hero icons, which are removed and made again.
 * _icons and _iconListeners run in parallel, so entry i of one belongs to entry i of the other,
 * and both must be filled and emptied together.
 */
#include "panelModules/pvpInfo/rankList/PvpRankListItemView.h"

#include <string>

#include "data/gameConst/PVPConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Quad.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/rankList/RankImage.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

// The columns: rank, lord, title, merit, line-up.
constexpr double kNameX = 90, kTitleX = 250, kExpX = 330, kHeroX = 470;
// Each column's start plus its width gives the next start: 90 + 160 = 250, 250 + 80 = 330, 330 +
// 140 = 470.
constexpr int kNameW = 160, kTitleW = 80, kExpW = 140;
constexpr std::uint32_t kSelfBg = 0xEBD4B3;
constexpr int kLabH = 26;

std::shared_ptr<GameLab> cellLab(int w, int size = 20) {
    return std::make_shared<GameLab>(w, kLabH, "", TM::DEFAULT_FONT, size, TM::COLOR_BROWN);
}

}  // namespace

PvpRankListItemView::PvpRankListItemView() {
    // The row keeps its size before anything is built in it.
    auto box = TM::createQuad(W, H, 0);
    box->setAlpha(0);
    box->setTouchable(false);
    addChild(box);
}

PvpRankListItemView::~PvpRankListItemView() = default;

bool PvpRankListItemView::isSelf() const {
    // The null test keeps a row that has no entry yet from counting as the player's own, whatever
    // text would be read from it.
    return !_entry.is_null() && detail::recordText(_entry, "name") == GameUtils::myInfo().nickName;
}

// The background does not exist before build or after dispose, and both cases answer false.
bool PvpRankListItemView::highlighted() const { return _selfBg && _selfBg->visible(); }

void PvpRankListItemView::updateData(const nlohmann::json& entry) {
    // The comparison is by value over the whole JSON entry. A null entry given to a fresh row also
    // ends here, because _entry starts as null.
    if (entry == _entry) return;
    _entry = entry;
    if (visible()) {
        updateView();
    } else {
        _isDataChanged = true;
    }
}

void PvpRankListItemView::onShown() {
    if (!_isDataChanged) return;
    // Without this, a row scrolled out and back with the same entry would make all its icons
    // again.
    _isDataChanged = false;
    updateView();
}

void PvpRankListItemView::build() {
    _isInit = true;
    _selfBg = TM::createQuad(W - 4, H - 4, kSelfBg);
    // The background covers 806 × 66 at (2, 2), so it ends at y 68, where the dark separator line
    // begins. It is added before the labels so that they are drawn over it.
    _selfBg->setPos(2, 2);
    _selfBg->setTouchable(false);
    addChild(_selfBg);
    auto dark = TM::createQuad(W, 1, 0xA37E59);
    dark->setY(H - 2);
    addChild(dark);
    auto light = TM::createQuad(W, 1, 0xEEDDC4);
    light->setY(H - 1);
    addChild(light);
    _rankImage = std::make_shared<RankImage>(static_cast<int>(kNameX), H - 10);
    _rankImage->setPos(0, 5);
    addChild(_rankImage);
    _nameLab = cellLab(kNameW);
    _nameLab->setPos(kNameX, (H - kLabH) / 2.0);
    addChild(_nameLab);
    // The title gets no position here, because updateView centres it once its text is known.
    _titleLab = PVPConst::createLvNameLab(20, " ");
    addChild(_titleLab);
    _expLab = cellLab(kExpW);
    _expLab->setPos(kExpX, (H - kLabH) / 2.0);
    addChild(_expLab);
    _heroBox = std::make_shared<HBox>();
    _heroBox->setSpacing(10);
    _heroBox->setPos(kHeroX, 10);
    addChild(_heroBox);
}

void PvpRankListItemView::clearIcons() {
    // The handles are needed to detach the listeners, so this loop runs before either vector is
    // cleared.
    for (std::size_t i = 0; i < _icons.size(); ++i) _icons[i]->removeEventListener(_iconListeners[i]);
    _iconListeners.clear();
    _icons.clear();
    // A row disposed before its first drawing has no _heroBox.
    if (_heroBox) _heroBox->removeAll(true);
    _allHeroIDList.clear();
}

void PvpRankListItemView::updateView() {
    if (!_isInit) build();
    using detail::recordInt;
    _selfBg->setVisible(isSelf());
    _rankImage->showRank(recordInt(_entry, "rank"));
    _nameLab->setText(detail::recordText(_entry, "name"));
    const int level = recordInt(_entry, "pvpLevel");
    _titleLab->setText(PVPConst::getFullPvpName(level, recordInt(_entry, "winNum")));
    _titleLab->setColor(PVPConst::getLvLabColor(level));
    // Computed after setText so that the size is that of the new text. A title 60 px wide starts
    // at 250 + (80 - 60) / 2 = 260.
    _titleLab->setPos(kTitleX + (kTitleW - _titleLab->width()) / 2, (H - _titleLab->height()) / 2);
    _expLab->setText(std::to_string(recordInt(_entry, "pvpExp")));

    clearIcons();
    PlayerInfo lineUp;
    lineUp.loadWorkHeroInfo(detail::recordField(_entry, "btHeroList"));
    if (lineUp.workingHeroList.empty())
        engine::trace("[arena] the ranking entry of rank " + std::to_string(recordInt(_entry, "rank")) +
                      " has no line-up; its hero place stays empty");
    // The ids are gathered in a pass of their own so that each icon gets the full list. With
    // heroes 3, 7 and 9, a single loop would give the first icon only 3.
    for (const auto& hero : lineUp.workingHeroList) _allHeroIDList.push_back(hero->id());
    for (const auto& hero : lineUp.workingHeroList) {
        auto icon = std::make_shared<HeroIcon>(hero->id(), HeroIcon::SIZE_S, true, false, false, hero->grade());
        icon->data = hero;
        // Captured by value, so a listener needs nothing from the row, and clearing _allHeroIDList
        // later does not change its list.
        const auto allList = _allHeroIDList;
        _iconListeners.push_back(icon->addEventListener(engine::DisplayEvent::TRIGGERED, [hero, allList](engine::Event&) {
            HeroInfoStateData data;
            data.info = hero;
            data.allList = allList;
            // This stays false for the player's own row too.
            data.isSelf = false;
            QelPanelManager::setPanelState(QelPanelManager::STATE_HERO_INFO, data);
        }));
        _icons.push_back(icon);
        _heroBox->add(icon);
    }
}

void PvpRankListItemView::dispose() {
    // Must come before _heroBox is reset, because clearIcons empties the box through that pointer.
    clearIcons();
    _selfBg.reset();
    _rankImage.reset();
    _heroBox.reset();
    ScrollListItem::dispose();
}

}  // namespace varnholt
