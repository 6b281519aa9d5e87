/*
 * Turns one ranking entry into a table row, as late as possible. updateData() stores the entry and
 * draws only if the row is visible; otherwise it sets `_pending`, and onShown() draws later.
 * draw() builds the parts on its first run and refills them on each run. `_heroIcons`,
 * `_heroListeners` and `_heroes` share one index, so they must be filled and cleared together.
 */
#include "panelModules/rankList/RankListItemView.h"

#include <nlohmann/json.hpp>

#include "data/info/HeroInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Quad.h"
#include "managers/QelPanelManager.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/QuadBatch.h"
#include "managers/TextureManager.h"
#include "panelModules/rankList/RankImage.h"
#include "panelModules/rankList/RankListPanel.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;
using P = RankListPanel;

constexpr std::uint32_t kTextColor = 0x684026;
constexpr double kHighlightInset = 2;

// Adds up the widths of the columns to the left: column 0 starts at 0, column 3 at 100 + 160 + 80
// = 340, and column 4 at 480.
double columnX(std::size_t column) {
    double x = 0;
    for (std::size_t i = 0; i < column; ++i) x += P::ITEM_WW_ARR[i];
    return x;
}

std::shared_ptr<GameLab> columnLab(std::size_t column) {
    auto lab = std::make_shared<GameLab>(P::ITEM_WW_ARR[column], P::ITEM_HH, "", TM::DEFAULT_FONT,
                                         RankListItemView::FONT_SIZE, kTextColor);
    lab->setTouchable(false);
    lab->setX(columnX(column));
    return lab;
}

}  // namespace

RankListItemView::RankListItemView() {
    // The quad is 850 - 2 * 2 = 846 wide, which leaves 2 free on either side. It is added here,
    // ahead of everything build() adds later.
    _highlight = TM::createQuad(static_cast<int>(P::WW - 2 * kHighlightInset), P::ITEM_HH - 2, SELF_COLOR);
    _highlight->setPos(kHighlightInset, 0);
    _highlight->setTouchable(false);
    _highlight->setVisible(false);
    addChild(_highlight);
}

RankListItemView::~RankListItemView() = default;

void RankListItemView::updateData(Entry entry) {
    // This compares pointers, not contents: a new object with equal fields is drawn again.
    if (entry == _entry) return;
    _entry = std::move(entry);
    if (visible()) draw();
    else _pending = true;
}

void RankListItemView::onShown() {
    if (_pending) draw();
}

void RankListItemView::build() {
    _built = true;
    auto line = TM::getHTwoLine(P::WW);
    line->setY(P::ITEM_HH - line->height());
    line->setTouchable(false);
    addChild(line);
    _rankImage = std::make_shared<RankImage>(P::ITEM_WW_ARR[0], P::ITEM_HH - 2, 1, true);
    addChild(_rankImage);
    _nameLab = columnLab(1);
    addChild(_nameLab);
    _levelLab = columnLab(2);
    addChild(_levelLab);
    _valueLab = columnLab(3);
    addChild(_valueLab);
    _heroRow = std::make_shared<HBox>();
    _heroRow->setSpacing(HERO_SPACING);
    _heroRow->setX(columnX(4));
    addChild(_heroRow);
}

void RankListItemView::draw() {
    // Cleared before the early return, so a row without an entry does not stay pending.
    _pending = false;
    if (_disposed || !_entry) return;
    if (!_built) build();
    ++_drawCount;
    const auto& e = *_entry;
    _rankImage->showRank(detail::recordInt(e, "rank"));
    const std::string name = detail::recordText(e, "name");
    _nameLab->setText(name);
    _levelLab->setText(detail::recordText(e, "level"));
    // A value of 0 leaves the column as it was.
    if (const int fight = detail::recordInt(e, "fightCapacity"); fight != 0)
        _valueLab->setText(std::to_string(fight));
    else if (const int floor = detail::recordInt(e, "maxEndlessLevel"); floor != 0)
        _valueLab->setText(std::to_string(floor));

    // Handle i belongs to icon i, so the listeners are removed while both vectors are still whole.
    for (std::size_t i = 0; i < _heroIcons.size(); ++i) _heroIcons[i]->removeEventListener(_heroListeners[i]);
    _heroListeners.clear();
    _heroIcons.clear();
    _heroRow->removeAll(true);
    PlayerInfo player;
    player.loadWorkHeroInfo(detail::recordField(e, "btHeroList"));
    _heroes = player.workingHeroList;
    for (std::size_t i = 0; i < _heroes.size(); ++i) {
        const auto& hero = _heroes[i];
        auto icon = std::make_shared<HeroIcon>(hero->id(), HeroIcon::SIZE_S, true, false, false, hero->grade());
        // The handler keeps only the index and looks the hero up in `_heroes` on the tap. It also
        // holds a bare `this`, which is why dispose() has to remove it.
        _heroListeners.push_back(
            icon->addEventListener(engine::DisplayEvent::TRIGGERED, [this, i](engine::Event&) { openHero(i); }));
        _heroIcons.push_back(icon);
        _heroRow->add(icon);
    }
    _heroRow->setY((P::ITEM_HH - _heroRow->height()) / 2);
    // The player's own row is found by nickname, not by an id or the rank.
    _highlight->setVisible(name == GameUtils::myInfo().nickName);
}

void RankListItemView::openHero(std::size_t index) {
    if (index >= _heroes.size()) return;
    std::vector<int> ids;
    // The ids of the whole line-up go along with the tapped hero, in row order.
    for (const auto& hero : _heroes) ids.push_back(hero->id());
    QelPanelManager::setPanelState(QelPanelManager::STATE_HERO_INFO,
                                   HeroInfoStateData{_heroes[index], std::move(ids), false, false});
}

void RankListItemView::dispose() {
    if (_disposed) return;
    // The flag makes a second dispose() harmless and stops draw() from rebuilding parts if
    // onShown() or updateData() is still called afterwards.
    _disposed = true;
    for (std::size_t i = 0; i < _heroIcons.size(); ++i) _heroIcons[i]->removeEventListener(_heroListeners[i]);
    _heroListeners.clear();
    _heroIcons.clear();
    _heroes.clear();
    _entry.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
