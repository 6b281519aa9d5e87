/*
 * Stages a player's hero souls as material for one skill's level-up and hands the result to a
 * confirmation popup. One list, _icons, holds both sides of the screen: an icon's selected flag
 * decides whether it is laid out in the grid or in the row. initData() binds a skill and rebuilds
 * the icons; a trigger on an icon runs moveSoul(), which shifts one count across and then
 * refreshes layout and cost. onLvUpBtn() snapshots the row into a SkillLvUpSuc, whose COMPLETE
 * event makes the panel remove the staged souls from the player. dispose() has to undo the
 * listeners, because their callbacks hold a raw pointer to the panel.
 */
#include "panelModules/skillLvUp/SkillLvUpPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "data/gameConst/GameConstData.h"
#include "data/info/HeroInfo.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/SkillInfo.h"
#include "data/info/detail/Numbers.h"
#include "data/info/event/MyEvent.h"
#include "data/info/event/SkillInfoEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/gameManual/GameManualHBox.h"
#include "panelModules/heroInfo/SkillInfoPopup.h"
#include "panelModules/skillLvUp/SkillLvUpHeroSoulIcon.h"
#include "panelModules/skillLvUp/SkillLvUpSuc.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/IButton.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "tutorial/TutorialLogic.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;
using Q = QelPanelManager;
using Icon = std::shared_ptr<SkillLvUpHeroSoulIcon>;

// The skill and its costs on the left, the souls on the right.
constexpr double kLeftX = 30, kLeftW = 270;
constexpr double kRightX = 320, kRightW = 610;
constexpr double kTopY = 135;
constexpr double kBoxY = 228, kBoxStep = 80, kBoxH = 70;
constexpr double kRowH = 120;
constexpr double kGridY = 300, kGridH = 320;
constexpr int kGridRowsPerPage = 3;
constexpr double kIconSpacing = 2;

double dx() { return GameConstData::getDetalX(); }

// A soul without static data counts as quality 0, so it offers no experience, costs no gold and
// sorts to the front of the grid.
int qualityOf(const HeroSoulInfo& soul) { return soul.sds() ? soul.sds()->quality() : 0; }

std::shared_ptr<GameLab> lab(engine::Sprite& parent, double x, double y, int width, double size,
                             std::uint32_t colour = TM::COLOR_BROWN) {
    auto l = std::make_shared<GameLab>(width, int(size) + 8, "", TM::DEFAULT_FONT, size, colour);
    l->setHAlign(engine::HAlign::LEFT);
    l->setPos(x, y);
    l->setTouchable(false);
    parent.addChild(l);
    return l;
}

std::string seconds(int ms) { return GameUtils::getExpView(ms / 1000.0) + "秒"; }

// The result is markup from two colouring helpers, so it has to go through setHtmlText(), not
// setText().
std::string captioned(const std::string& caption, const std::string& value) {
    return GameLab::coffee(caption) + GameLab::red(value);
}

}  // namespace

SkillLvUpPanel::SkillLvUpPanel(const std::string& panelName) : AppPanel(panelName, true) {
    const double lx = kLeftX + dx(), rx = kRightX + dx();
    auto title = TM::createTitle("技能升级");
    title->setPos((GameConstData::STAGE_WIDTH - title->width()) / 2, Q::PAPER_BG_Y + 4);
    title->setTouchable(false);
    addChild(title);

    // The skill: icon (made with the skill), name and level.
    _nameLab = lab(*this, lx + 88, kTopY + 4, int(kLeftW) - 88, 24);
    _nameLab->setBold(true);
    _lvLab = lab(*this, lx + 88, kTopY + 38, int(kLeftW) - 88, 20);

    // Three boxes: cooldown, experience, gold.
    const char* const icons[] = {"等级icon", "经验icon", "小金币"};
    // Pointers to the label members let the loop below create and assign them; the row index is
    // the box, the column its upper or lower line. Box 1 starts at 228 + 80 = 308, so _needLab
    // sits at 316 and _offerLab at 345.
    std::shared_ptr<GameLab>* lines[3][2] = {{&_cdLab, &_nextCdLab}, {&_needLab, &_offerLab}, {&_goldLab, &_costLab}};
    for (int i = 0; i < 3; ++i) {
        const double y = kBoxY + i * kBoxStep;
        if (auto plate = Scale9ImageFactory::getTextArea(int(kLeftW), int(kBoxH))) {
            plate->setPos(lx, y);
            plate->setTouchable(false);
            addChild(plate);
        }
        auto icon = TM::createImage(TM::ATLAS_MAIN_UI, icons[i]);
        icon->setPos(lx + 10, y + (kBoxH - icon->height()) / 2);
        icon->setTouchable(false);
        addChild(icon);
        *lines[i][0] = lab(*this, lx + 50, y + 8, int(kLeftW) - 58, 18);
        *lines[i][1] = lab(*this, lx + 50, y + 37, int(kLeftW) - 58, 18);
    }

    _lvUpBtn = TM::createLab3Btn("升级");
    _lvUpBtn->setPos(lx + (kLeftW - _lvUpBtn->width()) / 2, kBoxY + 3 * kBoxStep + 8);
    addChild(_lvUpBtn);
    _lvUpL = _lvUpBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onLvUpBtn(); });

    // The level-up row in its frame.
    if (auto frame = Scale9ImageFactory::getTextArea(int(kRightW), int(kRowH))) {
        frame->setPos(rx, kTopY);
        frame->setTouchable(false);
        addChild(frame);
    }
    _row = std::make_shared<GameManualHBox>();
    _row->setSpacing(kIconSpacing);
    _row->setPos(rx + 8, kTopY + 6);
    addChild(_row);
    _rowEmpty = lab(*this, rx, kTopY + kRowH / 2 - 14, int(kRightW), 20);
    _rowEmpty->setHAlign(engine::HAlign::CENTER);
    _rowEmpty->setText("高品质武魂能提供更高的经验");

    // Between the two soul areas: the arrow up into the row.
    auto arrow = TM::createImage(TM::ATLAS_MAIN_UI, "添加箭头");
    arrow->setRotation(-std::numbers::pi / 2);
    arrow->setPos(rx + kRightW / 2 - 60, kGridY - 4);
    arrow->setTouchable(false);
    addChild(arrow);
    auto caption = lab(*this, rx + kRightW / 2 - 10, kTopY + kRowH + 12, 160, 22);
    caption->setText("添加武魂");

    // The owned souls.
    if (auto frame = Scale9ImageFactory::getHeroSoulFrame(int(kRightW), int(kGridH))) {
        frame->setPos(rx, kGridY);
        frame->setTouchable(false);
        addChild(frame);
    }
    _grid = std::make_shared<VScrollContainer>(kGridRowsPerPage, int(GameManualHBox::HEIGHT));
    _grid->setSize(kRightW - 12, kGridH - 8);
    _grid->setPos(rx + 8, kGridY + 4);
    addChild(_grid);
    _gridEmpty = lab(*this, rx, kGridY + kGridH / 2 - 14, int(kRightW), 20);
    _gridEmpty->setHAlign(engine::HAlign::CENTER);
    _gridEmpty->setText("酒馆招募，战斗胜利可获得武魂!");

    auto& my = GameUtils::myInfo();
    // The player's info is not owned by the panel, so this subscription also carries the _alive
    // token, which dispose() resets. The stored handle is still removed there explicitly.
    const std::weak_ptr<const void> owner = _alive;
    _goldL = my.addEventListener(MyEvent::GOLD_CHANGE, owner, [this](engine::Event&) { updateGold(); });
    if (_backBtn) addChild(_backBtn);
}

SkillLvUpPanel::~SkillLvUpPanel() = default;

// The any must hold exactly a std::shared_ptr<SkillInfo>; another type yields a null pointer here
// instead of an exception, and the call does nothing. Passing the skill already bound is ignored
// too, which keeps the souls staged so far.
void SkillLvUpPanel::initData(const std::any& data) {
    const auto* skill = std::any_cast<std::shared_ptr<SkillInfo>>(&data);
    if (!skill || !*skill || *skill == _info) return;
    // The old skill's listeners go before _info and the two handles are overwritten; afterwards
    // nothing would be left to remove them with.
    if (_info) {
        _info->removeEventListener(_expL);
        _info->removeEventListener(_levelL);
    }
    _info = *skill;
    _expL = _info->addEventListener(SkillInfoEvent::EXP_CHANGE, [this](engine::Event&) { updateNeed(); });
    _levelL = _info->addEventListener(SkillInfoEvent::LEVEL_CHANGE, [this](engine::Event&) { updateSkill(); });
    build();
}

// Expects _info to be set. Starts again from the player's current souls with an empty row, so a
// previous selection is lost.
void SkillLvUpPanel::build() {
    // The skill icon of this skill.
    if (_skillIcon) {
        _skillIcon->removeEventListener(_skillIconL);
        _skillIcon->removeFromParent(true);
    }
    _skillIcon = std::make_shared<SkillIcon>(_info->sds() ? _info->sds()->id() : 0, true);
    _skillIcon->setPos(kLeftX + dx() + 6, kTopY);
    addChild(_skillIcon);
    // The callback holds the skill weakly, so the icon does not prolong its life; a tap after the
    // skill is gone opens nothing.
    const std::weak_ptr<SkillInfo> weakInfo = _info;
    _skillIconL = _skillIcon->addEventListener(engine::DisplayEvent::TRIGGERED, [weakInfo](engine::Event&) {
        if (auto info = weakInfo.lock()) std::make_shared<SkillInfoPopup>(info, false)->show();
    });

    // Iterates over a copy because dropIcon() erases from _icons.
    for (const auto& icon : std::vector<Icon>(_icons)) dropIcon(icon);
    for (const auto& soul : GameUtils::myInfo().heroSoulList())
        if (soul) addIcon(soul->clone(), false);
    updateGrid();
    updateRow();
    updateCost();
    updateSkill();
    updateNeed();
    updateGold();
}

// Registers an icon in _icons but does not place it on screen; updateGrid() or updateRow() does
// that. The listener map is keyed by raw pointer, so an entry must be erased before its icon is
// released.
Icon SkillLvUpPanel::addIcon(std::shared_ptr<HeroSoulInfo> soul, bool selected) {
    auto icon = std::make_shared<SkillLvUpHeroSoulIcon>(std::move(soul));
    icon->setSelected(selected);
    // The icon stores this callback, so capturing it strongly would make it own itself and never
    // be freed.
    const std::weak_ptr<SkillLvUpHeroSoulIcon> weak = icon;
    _iconListeners[icon.get()] = icon->addEventListener(engine::DisplayEvent::TRIGGERED, [this, weak](engine::Event& e) {
        // Event data that is not a ButtonTrigger counts as a plain tap, with hold false.
        const auto* trigger = std::any_cast<ButtonTrigger>(&e.data());
        if (auto i = weak.lock()) moveSoul(i, trigger && trigger->isHover);
    });
    _icons.push_back(icon);
    return icon;
}

// Out of the list, no longer heard, off its row and released.
void SkillLvUpPanel::dropIcon(const Icon& icon) {
    // Keeps the icon alive after the list lets go of it, since it is still detached and disposed
    // below. Callers pass an element of a copied vector; a reference into _icons itself would be
    // shifted by the erase.
    const auto keep = icon;
    if (auto it = _iconListeners.find(icon.get()); it != _iconListeners.end()) {
        icon->removeEventListener(it->second);
        _iconListeners.erase(it);
    }
    std::erase(_icons, icon);
    icon->removeFromParent();
    icon->dispose();
}

// Returns a copy in _icons order, as rowIcons() does, so callers may change _icons while walking
// the result.
std::vector<Icon> SkillLvUpPanel::gridIcons() const {
    std::vector<Icon> out;
    for (const auto& i : _icons)
        if (!i->selected()) out.push_back(i);
    return out;
}

std::vector<Icon> SkillLvUpPanel::rowIcons() const {
    std::vector<Icon> out;
    for (const auto& i : _icons)
        if (i->selected()) out.push_back(i);
    return out;
}

// Moves one soul in the direction given by the icon's side. The limits below apply only on the way
// into the row; taking a soul out is not checked against them.
void SkillLvUpPanel::moveSoul(const Icon& icon, bool hold) {
    if (TutorialLogic::timeLock() || !_info || !icon || !icon->info()) return;
    // The list may hold the last other reference to the icon, and soul refers into its info until
    // the end of the move.
    const auto keep = icon;
    const auto& soul = *icon->info();
    const bool goingIn = !icon->selected();
    if (goingIn) {
        const auto row = rowIcons();
        const bool kindInRow =
            std::any_of(row.begin(), row.end(), [&](const Icon& i) { return i->info()->id() == soul.id(); });
        // A row icon is created only when its id is not there yet, so the row's size is its number
        // of kinds. With 8 kinds staged, another soul of one of those 8 still goes in.
        if (int(row.size()) >= MAX_KINDS && !kindInRow) {
            TextAlert::showTextTips("一次最多添加8种武魂");
            return;
        }
        const int maxLv = StaticData::getSkillMaxLv();
        if (_info->level() >= maxLv) {
            TextAlert::showTextTips("已达到最大等级");
            return;
        }
        // Compares what is staged before this soul is added, so the last one may overshoot. With
        // 100 points left to the top level and 98 staged, a soul of quality 4 is accepted, making
        // 102, and the next one is refused.
        if (_soulExp >= StaticData::getSkillWholeLvExp(maxLv) - _info->exp()) {
            TextAlert::showTextTips("材料已满");
            return;
        }
        // Includes the price of the soul being moved. With 50 gold already needed, a quality 3
        // soul raises it to 80: a player with exactly 80 may add it, one with 79 may not.
        if (_goldNeed + GOLD_PER_EXP * qualityOf(soul) > GameUtils::myInfo().gold()) {
            TextAlert::showTextTips("没有足够的铜钱");
            return;
        }
    }

    icon->info()->setCount(soul.count() - 1);
    icon->updateView();
    // An icon with no souls left leaves the list and stops listening at once, but is detached and
    // disposed only after the destination is settled, as soul.id() is read until then.
    const bool emptied = icon->info()->count() <= 0;
    if (emptied) {
        if (auto it = _iconListeners.find(icon.get()); it != _iconListeners.end()) {
            icon->removeEventListener(it->second);
            _iconListeners.erase(it);
        }
        std::erase(_icons, icon);
        TutorialLogic::showNextStep();
    }
    // Looks for the same kind on the destination side. The moved icon still carries its old flag,
    // so it cannot match itself.
    const auto other = std::find_if(_icons.begin(), _icons.end(), [&](const Icon& i) {
        return i->selected() == goingIn && i->info()->id() == soul.id();
    });
    if (other != _icons.end()) {
        (*other)->info()->setCount((*other)->info()->count() + 1);
        (*other)->updateView();
    } else {
        addIcon(std::make_shared<HeroSoulInfo>(soul.id(), 1), goingIn);
    }
    if (emptied) {
        icon->removeFromParent();
        icon->dispose();
    }
    // A hold repeat on an icon that still has souls skips the grid layout, leaving the rows and
    // the scroll position under the player's finger alone. The row and the totals are refreshed on
    // every successful move.
    if (!(hold && !emptied)) updateGrid();
    updateRow();
    updateCost();
}

// Sorts the shared list, so the row takes on the same order when it is next laid out. Lower
// quality comes first and ties go by id: quality 3 with id 7, quality 1 with id 9 and quality 1
// with id 4 end up as 4, 9, 7.
void SkillLvUpPanel::updateGrid() {
    ++_gridBuilds;
    const double pos = _grid->verticalScrollPosition();
    std::stable_sort(_icons.begin(), _icons.end(), [](const Icon& a, const Icon& b) {
        const int qa = qualityOf(*a->info()), qb = qualityOf(*b->info());
        return qa != qb ? qa < qb : a->info()->id() < b->info()->id();
    });
    // The icons leave the old rows before these go.
    for (auto& row : _gridRows) row->removeAll(false);
    // By now the rows are empty, so clearing the container with true does not reach the icons,
    // which are reused in the new rows.
    _grid->removeAll(true);
    _gridRows.clear();
    MyScrollContainer::Items rows;
    const auto icons = gridIcons();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // A new line starts at every eighth icon: 17 icons give lines of 8, 8 and 1.
        if (i % PER_ROW == 0) {
            _gridRows.push_back(std::make_shared<GameManualHBox>());
            _gridRows.back()->setSpacing(kIconSpacing);
            rows.push_back(_gridRows.back());
        }
        _gridRows.back()->add(icons[i]);
    }
    _grid->addItems(rows);
    // The new content may be shorter than the old, so the saved position is limited to the new
    // maximum.
    _grid->throwToVPos(std::min(pos, _grid->maxVerticalScrollPosition()));
    _gridEmpty->setVisible(icons.empty());
}

void SkillLvUpPanel::updateRow() {
    // The false keeps the removed icons usable, as the ones still staged are added back straight
    // away.
    _row->removeAll(false);
    const auto icons = rowIcons();
    for (const auto& i : icons) _row->add(i);
    _rowEmpty->setVisible(icons.empty());
}

// Recomputes both totals from the row instead of adjusting them, so it must follow every change to
// the row; moveSoul() and onLvUpBtn() rely on the stored values. Three souls of quality 2 and one
// of quality 5 give 11 points and 110 gold.
void SkillLvUpPanel::updateCost() {
    _soulExp = 0;
    for (const auto& i : rowIcons()) _soulExp += qualityOf(*i->info()) * i->info()->count();
    _goldNeed = _soulExp * GOLD_PER_EXP;
    _offerLab->setHtmlText(captioned("材料提供:", std::to_string(_soulExp)));
    _costLab->setHtmlText(captioned("升级花费:", std::to_string(_goldNeed)));
}

void SkillLvUpPanel::updateSkill() {
    if (!_info) return;
    _nameLab->setText(_info->sds() ? _info->sds()->name().value_or("") : "");
    _lvLab->setText("Lv:" + std::to_string(_info->level()));
    _cdLab->setText("当前冷却:" + seconds(_info->cd()));
    _nextCdLab->setHtmlText(captioned("下一级:", seconds(_info->getCDByLevel(_info->level() + 1))));
}

// Shows the total experience of the next level minus the skill's own total, rounded first: 200
// against 149.6 shows 50. The rounded value is widened to 64 bits before the minus sign, so
// negating it cannot overflow.
void SkillLvUpPanel::updateNeed() {
    if (!_info) return;
    const int need = detail::addClamped(StaticData::getSkillWholeLvExp(_info->level() + 1),
                                        -std::int64_t{detail::truncToInt(std::round(_info->exp()))});
    _needLab->setText("升级需求:" + std::to_string(need));
}

void SkillLvUpPanel::updateGold() { _goldLab->setText("拥有铜钱:" + GameUtils::myInfo().getGoldView()); }

// Prefers the hero stored with the last panel state and falls back to the skill's own hero id when
// that state holds something else or no hero. details points into last, so the local copy has to
// outlive it.
int SkillLvUpPanel::heroSid() const {
    const auto last = Q::lastData();
    if (const auto* details = std::any_cast<HeroInfoStateData>(&last); details && details->info)
        return details->info->sid();
    return _info ? _info->heroSID() : 0;
}

void SkillLvUpPanel::onLvUpBtn() {
    if (TutorialLogic::timeLock() || !_info) return;
    if (_info->level() >= MAX_LEVEL) {
        TextAlert::showTextTips("已达到最大等级");
        return;
    }
    const auto row = rowIcons();
    if (row.empty()) {
        TextAlert::showTextTips("请添加武魂材料");
        return;
    }
    // Checked again although moveSoul() tested it, because the player's gold can change after the
    // souls were staged.
    if (GameUtils::myInfo().gold() < _goldNeed) {
        TextAlert::showTextTips("没有足够的铜钱");
        return;
    }
    TutorialLogic::showNextStep();
    // The two lists run in parallel: counts[i] belongs to ids[i].
    std::vector<int> ids, counts;
    for (const auto& i : row) {
        ids.push_back(i->info()->id());
        counts.push_back(i->info()->count());
    }
    // Detaches from an earlier popup before its handles are overwritten.
    closePopup();
    _popup = std::make_shared<SkillLvUpSuc>(_info, _soulExp, heroSid(), ids, counts);
    _completeL = _popup->addEventListener(SkillLvUpSuc::COMPLETE, [this](engine::Event&) { onComplete(); });
    _cancelL = _popup->addEventListener(SkillLvUpSuc::CANCEL, [this](engine::Event&) { closePopup(); });
    _popup->show();
}

// Stops listening to the popup (the popup closes itself).
void SkillLvUpPanel::closePopup() {
    if (!_popup) return;
    _popup->removeEventListener(_completeL);
    _popup->removeEventListener(_cancelL);
    _popup.reset();
}

// Letting go of the popup first does not close it: it goes on counting up, and the skill's events
// keep the level and need labels current. The grid is not reloaded, as its counts already exclude
// the staged souls.
void SkillLvUpPanel::onComplete() {
    closePopup();
    auto& my = GameUtils::myInfo();
    for (const auto& i : rowIcons()) {
        my.removeHeroSoul(i->info()->id(), i->info()->count());
        dropIcon(i);
    }
    updateGrid();
    updateRow();
    updateCost();
}

void SkillLvUpPanel::show() {
    // The scroll policy is read once per show(), so a tutorial that starts or ends later does not
    // change it until the next one.
    AppPanel::show();
    _grid->setVerticalScrollPolicy(TutorialLogic::isInTutorial() ? engine::ScrollPolicy::OFF : engine::ScrollPolicy::ON);
}

void SkillLvUpPanel::onBack() {
    if (TutorialLogic::timeLock()) return;
    Q::setToLastState();
    TutorialLogic::showNextStep();
}

// Hiding is final: the panel is disposed along with it.
void SkillLvUpPanel::hide() { hideAndDispose(); }

void SkillLvUpPanel::dispose() {
    // _alive doubles as the disposed flag, so a second call returns here.
    if (!_alive) return;
    _alive.reset();
    closePopup();
    if (_info) {
        _info->removeEventListener(_expL);
        _info->removeEventListener(_levelL);
    }
    GameUtils::myInfo().removeEventListener(_goldL);
    if (_skillIcon) _skillIcon->removeEventListener(_skillIconL);
    if (_lvUpBtn) _lvUpBtn->removeEventListener(_lvUpL);
    for (const auto& icon : _icons)
        if (auto it = _iconListeners.find(icon.get()); it != _iconListeners.end()) icon->removeEventListener(it->second);
    _iconListeners.clear();
    // The grid's icons go with the grid; the row's with the screen.
    _icons.clear();
    _gridRows.clear();
    // The base teardown comes last, after the listeners are off and the panel's own lists are
    // empty.
    AppPanel::dispose();
}

}  // namespace varnholt
