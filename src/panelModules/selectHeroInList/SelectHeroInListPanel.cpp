/*
 * Lists the player's heroes two to a line and applies the tapped one according to the mode.
 * initData has to come first: it reads the mode with its values, builds the rows and sets the
 * label. A tap runs from the row to onRowTap and on to equip, useExpFood, setPvpHero or
 * setWorking. Line-up and arena changes are made in MyInfo first and then sent, with a watch that
 * undoes them if the request ends without success; equipment and experience are booked after the
 * reply. selectedSIDs holds the picks in the order made.
 */
#include "panelModules/selectHeroInList/SelectHeroInListPanel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/gameConst/ItemConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/ItemInfo.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "engine/display/DisplayEvent.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/ServiceLoader.h"
#include "net/UrlLoaderService.h"
#include "panelModules/pvpInfo/PvpInfoPanel.h"
#include "panelModules/selectHeroInList/LineUpSnapshot.h"
#include "panelModules/selectHeroInList/SelectHeroInListPanelView.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "tutorial/TutorialLogic.h"
#include "ui/LoadingSpinner.h"
#include "ui/SmallWidgets.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"
#include "data/info/detail/RecordFields.h"

namespace varnholt {

namespace {

using TM = TextureManager;
using Q = QelPanelManager;
using Hero = std::shared_ptr<HeroInfo>;

// Below the status bar, on the paper background: the label, then the list,
// both centred.
constexpr double kLabY = QelPanelManager::PAPER_BG_Y + 24;
constexpr double kListY = QelPanelManager::PAPER_BG_Y + 60;
double listX() { return (960.0 - SelectHeroInListPanel::LIST_W) / 2 + GameConstData::getDetalX(); }


// Gives an empty string when the hero has no static data or no name, so that labels and toasts can
// still be put together.
std::string heroName(const HeroInfo& hero) { return hero.sds() && hero.sds()->name() ? *hero.sds()->name() : ""; }

// The tutorial counts as offline here, so line-up changes made in it are not sent. equip,
// useExpFood and setPvpHero ask ConfigInfo::ISNET alone.
bool online() { return ConfigInfo::ISNET && !TutorialLogic::isInTutorial(); }

// Compares sids, not pointers; false for a null hero or when there is no main hero.
bool isMain(const Hero& hero) {
    const auto& main = GameUtils::myInfo().mainHero;
    return hero && main && main->sid() == hero->sid();
}

// Quality descending, then the hero id ascending.
bool byQualityAndId(const Hero& a, const Hero& b) {
    // Quality 4 with id 20, quality 5 with id 30 and quality 4 with id 10 come out as ids 30, 10,
    // 20. Both heroes must be non-null.
    if (a->quality() != b->quality()) return a->quality() > b->quality();
    return a->id() < b->id();
}

// Keeps the order given; the arena save depends on it, as the first hero is the lead.
UrlLoaderService::Ids sidsOf(const std::vector<Hero>& heroes) {
    UrlLoaderService::Ids ids;
    for (const auto& h : heroes) ids.push_back(h->sid());
    return ids;
}

// A line-up or arena save waiting for its reply: when it ends without success
// (a refusal, a reply that does not decode) the request layer has shown its
// box and taken the spinner down; this puts the line-up back. It lives with
// the class, not the picker: the picker of most modes is gone by then.
ServiceLoader::EndWatch& pendingSave() {
    // There is one holder for all saves, so storing a new watch replaces an earlier one.
    static ServiceLoader::EndWatch watch;
    return watch;
}

// Watches a save for an unsuccessful end and then runs onEnded. The caller's success callback has
// to reset pendingSave() itself, as both callers do, or the watch would outlast the save it
// belongs to.
void watchSave(const std::string& path, std::function<void()> onEnded) {
    // Made before the holder, so the holder goes first at exit.
    auto watch = ServiceLoader::watchUnsuccessfulEnd(path, [onEnded = std::move(onEnded)] {
        // Copied to the stack first: the reset drops the watch, and the running lambda with its
        // captured onEnded may go with it.
        const auto keep = onEnded;
        pendingSave().reset();
        keep();
    });
    pendingSave() = std::move(watch);
}

// Where a saved line-up leads: the hero list, or the main-hero skill screen
// with the picked hero; the picker's entry leaves the stack.
void delayBack(const std::string& mode, int firstSid) {
    // Works on plain values without a picker, since it also runs from delayed calls and replies
    // that come after the picker is disposed.
    if (mode == SelectHeroInListPanel::M_SKILL)
        Q::setPanelState(Q::STATE_JUNJI, nlohmann::json{{"sid", firstSid}});
    else
        Q::setPanelState(Q::STATE_HERO_LIST, Q::STATE_SELECT_HERO_IN_LIST);
    // Removed after the switch, when another state has already been set.
    Q::removeState(Q::STATE_SELECT_HERO_IN_LIST);
}

}  // namespace

// Sets up only the label and an empty list; the rows depend on the mode and are built by
// initData().
SelectHeroInListPanel::SelectHeroInListPanel(const std::string& panelName) : AppPanel(panelName, false) {
    _lab = std::make_shared<GameLab>(LIST_W, 32, "", TM::DEFAULT_FONT, 22, TM::COLOR_BROWN);
    _lab->setHAlign(engine::HAlign::LEFT);
    _lab->setVAlign(engine::VAlign::CENTER);
    _lab->setTouchable(false);
    _lab->setPos(listX() + 4, kLabY);
    addChild(_lab);

    _list = std::make_shared<VScrollContainer>(6, 92);
    _list->setSpacing(SPACING);
    _list->setSize(LIST_W, LIST_H);
    _list->setPos(listX(), kListY);
    addChild(_list);
}

SelectHeroInListPanel::~SelectHeroInListPanel() = default;

// The order matters: the mode and its values come before updateHeroList(), which sorts and filters
// by them, and updateLab() comes last because the text uses the picks and _replaced.
void SelectHeroInListPanel::initData(const std::any& data) {
    selectedSIDs.clear();
    const auto* json = std::any_cast<nlohmann::json>(&data);
    if (json && !json->is_null()) {
        _maxCount = detail::recordInt(*json, "count");
        // Without a string under "flag" the previous value stays and decides the mode.
        if (json->contains("flag") && (*json)["flag"].is_string()) flag = (*json)["flag"].get<std::string>();
    }
    _mode = flag;
    _showMSkill = _mode == MAIN_HERO || _mode == M_SKILL;
    if (json && _mode == EQUIP) _equipSid = detail::recordInt(*json, "equipSid");
    if (json && _mode == EXP_FOOD) {
        _shopItemID = detail::recordInt(*json, "shopItemID");
        // A count of 0 or less is raised to 1, so one use is the least a tap can ask for.
        _useCount = std::max(1, detail::recordInt(*json, "useCount"));
    }

    updateHeroList();

    // This mode edits the present line-up, so its working heroes start out picked. The main hero
    // is left out because it can't be changed here.
    if (_mode == FU_HERO)
        for (const auto& row : _rows)
            if (row->info()->isWorking() && !isMain(row->info())) {
                row->setSelected(true);
                selectedSIDs.push_back(row->info()->sid());
            }

    if (json && (_mode == SINGLE_HERO || _mode == PVP)) {
        // A curSid of 0 means that no hero is being replaced; _replaced is then left unset.
        const int cur = detail::recordInt(*json, "curSid");
        if (cur) _replaced = GameUtils::myInfo().getHeroBySID(cur);
    }

    // In FU_HERO leaving means saving, as onBack() runs saveWorkingData(), hence the other button.
    buildBackBtn(_mode == FU_HERO ? "confirmBtn" : "backBtn");
    updateLab();
}

void SelectHeroInListPanel::show() {
    AppPanel::show();
    _list->setVerticalScrollPolicy(TutorialLogic::isInTutorial() ? engine::ScrollPolicy::OFF
                                                                  : engine::ScrollPolicy::ON);
}

void SelectHeroInListPanel::hide() { hideAndDispose(); }

// Copies the owned heroes, sorts them and then filters; the result is the order of the rows, left
// to right and line by line.
std::vector<Hero> SelectHeroInListPanel::listedHeroes(const std::string& mode, int equipSid) {
    auto& my = GameUtils::myInfo();
    std::vector<Hero> heroes;
    for (const auto& h : my.heroList())
        if (h) heroes.push_back(h);

    if (mode == PVP) {
        const auto& arena = my.pvpWorkingHeroList();
        // With the arena list A, B, C and D outside it, the ranks are 1048576, 1, 2 and -1, so the
        // rows read A, C, B, D.
        auto rank = [&arena](const Hero& h) -> int {
            const auto at = std::find(arena.begin(), arena.end(), h);
            if (at == arena.end()) return -1;
            const auto pos = static_cast<int>(at - arena.begin());
            // The lead first, then the others by descending position.
            return pos == 0 ? 1 << 20 : pos;
        };
        std::stable_sort(heroes.begin(), heroes.end(), [&rank](const Hero& a, const Hero& b) {
            const int ra = rank(a), rb = rank(b);
            if (ra != rb) return ra > rb;
            // Equal ranks from 0 up mean the same hero, and a sort comparison must answer false
            // for that. Heroes outside the arena share -1 and fall through to quality and id.
            if (ra >= 0) return false;
            return byQualityAndId(a, b);
        });
    } else {
        std::stable_sort(heroes.begin(), heroes.end(), [](const Hero& a, const Hero& b) {
            // The main hero first, then the working ones, then the rest; quality and id decide
            // within a group.
            if (isMain(a) != isMain(b)) return isMain(a);
            if (a->isWorking() != b->isWorking()) return a->isWorking();
            return byQualityAndId(a, b);
        });
    }

    if (mode == SINGLE_HERO) {
        // A hero already at work can't be brought in again, so only idle ones are offered.
        std::erase_if(heroes, [](const Hero& h) { return h->isWorking(); });
    } else if (mode == EQUIP) {
        const auto item = my.getItemBySID(equipSid);
        const auto& sds = item ? item->sds() : nullptr;
        // Only a weapon bound to a hero type narrows the list, and a hero without static data is
        // then dropped as well. For other items, or when the item isn't found, every hero stays.
        if (sds && sds->type() == ItemConst::TYPE_WEAPON && sds->heroType() != 0)
            std::erase_if(heroes, [&sds](const Hero& h) { return !h->sds() || h->sds()->type() != sds->heroType(); });
    }
    return heroes;
}

void SelectHeroInListPanel::updateHeroList() {
    _list->setVerticalScrollPosition(0);
    // Pairs rows and handles by index, so it has to run before either vector is cleared.
    for (std::size_t i = 0; i < _rows.size(); ++i) _rows[i]->removeEventListener(_rowListeners[i]);
    _list->removeAll(true);
    _rows.clear();
    _rowListeners.clear();

    for (const auto& hero : listedHeroes(_mode, _equipSid)) {
        auto row = std::make_shared<SelectHeroInListPanelView>(hero, _showMSkill, _mode == PVP);
        // Weak, because a row owning itself through its own listener would never be freed.
        const std::weak_ptr<SelectHeroInListPanelView> weak = row;
        _rowListeners.push_back(row->addEventListener(engine::DisplayEvent::TRIGGERED, [this, weak](engine::Event& e) {
            // The row fires its own tap; the tap of the button inside it
            // bubbles up as well and would pick the hero a second time.
            auto r = weak.lock();
            if (r && e.target() == static_cast<engine::EventDispatcher*>(r.get())) onRowTap(r->info());
        }));
        // The mask only marks the row; the refusal itself is in setWorking().
        if (_mode == FU_HERO && isMain(hero)) row->showMask(true, "无法选择主将");
        _rows.push_back(row);
    }
    MyScrollContainer::Items lines;
    // Five rows give lines of two, two and one; the check on i + 1 covers the last odd row.
    for (std::size_t i = 0; i < _rows.size(); i += 2) {
        auto line = std::make_shared<VScrollListItemContainer>();
        line->addChild(_rows[i]);
        if (i + 1 < _rows.size()) {
            _rows[i + 1]->setX(HeroListRow::W + SPACING);
            line->addChild(_rows[i + 1]);
        }
        lines.push_back(line);
    }
    _list->addItems(lines);
    _list->reLayout();
    _list->forceUpdate();
}

// Reads the picks, _replaced and the item stack anew, so updateLab() must follow a change to them.
// In FU_HERO with a count of 4 and two picked it gives "请选择4个上阵武将(2/4)".
std::string SelectHeroInListPanel::labText() const {
    const auto count = std::to_string(_maxCount);
    const auto picked = std::to_string(selectedSIDs.size());
    auto& my = GameUtils::myInfo();
    if (_mode == FU_HERO) return "请选择" + count + "个上阵武将(" + picked + "/" + count + ")";
    if (_mode == MAIN_HERO)
        return "点击选择新的主将（替换掉" + (my.mainHero ? heroName(*my.mainHero) : std::string()) + "）";
    if (_mode == M_SKILL) return "请选择" + count + "个武将(" + picked + "/" + count + ")";
    if (_mode == SINGLE_HERO)
        return _replaced ? "点击选择新的上阵武将（替换掉" + heroName(*_replaced) + "）" : "点击选择新的上阵武将";
    if (_mode == EQUIP) return "请选择要装备的武将";
    // A single use leaves the number out. With five per use and 12 left it reads
    // "请选择武将使用5个经验丹(剩余12个)".
    if (_mode == EXP_FOOD)
        return "请选择武将使用" + (_useCount == 1 ? std::string() : std::to_string(_useCount) + "个") + "经验丹(剩余" +
               std::to_string(my.getShopItemCount(_shopItemID)) + "个)";
    if (_mode == PVP) return _replaced ? "请选择替换" + heroName(*_replaced) + "的武将" : "点击选择新的上阵武将";
    return "";
}

void SelectHeroInListPanel::updateLab() { _lab->setText(labText()); }

// Null when the hero has no row, so callers check before marking it.
std::shared_ptr<SelectHeroInListPanelView> SelectHeroInListPanel::rowOf(int sid) const {
    for (const auto& row : _rows)
        if (row->info() && row->info()->sid() == sid) return row;
    return nullptr;
}

void SelectHeroInListPanel::onRowTap(const Hero& hero) {
    if (!hero) return;
    // A pick may hide the picker: it is held to the end of the tap.
    auto self = shared_from_this();
    _tapped = hero;
    if (_mode == EQUIP)
        equip(hero);
    else if (_mode == EXP_FOOD)
        useExpFood(hero);
    else if (_mode == PVP)
        setPvpHero(hero);
    else
        setWorking(hero);
}

// Picks the hero, or drops it if already picked. Outside FU_HERO the pick that reaches _maxCount
// saves and closes the picker, so with a count of 1 the first tap does it.
void SelectHeroInListPanel::setWorking(const Hero& hero) {
    if (_mode == FU_HERO && isMain(hero)) {
        TextAlert::showTextTips("无法选择主将");
        return;
    }
    const auto at = std::find(selectedSIDs.begin(), selectedSIDs.end(), hero->sid());
    auto row = rowOf(hero->sid());
    if (at == selectedSIDs.end()) {
        // Tested before adding, so selectedSIDs never grows past _maxCount here; dropping a pick
        // stays possible when full.
        if (static_cast<int>(selectedSIDs.size()) >= _maxCount) {
            TextAlert::showTextTips("上阵武将已满");
            return;
        }
        selectedSIDs.push_back(hero->sid());
        if (row) row->setSelected(true);
        TutorialLogic::showNextStep();
    } else {
        selectedSIDs.erase(at);
        if (row) row->setSelected(false);
    }
    updateLab();
    // FU_HERO stays open when full, because its picks can still be exchanged until onBack() saves
    // them.
    if (_mode != FU_HERO && static_cast<int>(selectedSIDs.size()) >= _maxCount) {
        // The line-up is changed before the picker lets go of its rows.
        saveWorkingData();
        hide();
    }
}

void SelectHeroInListPanel::saveWorkingData() {
    auto& my = GameUtils::myInfo();
    // Must be taken before the first change below, as it is what a failed save goes back to.
    const auto snapshot = LineUpSnapshot::take();
    // Mode and sid are copied because the callbacks below can run after the picker is gone; they
    // capture values and never this.
    const std::string mode = _mode;
    const int firstSid = selectedSIDs.empty() ? 0 : selectedSIDs.front();
    auto picked = [](int sid) { return std::find(selectedSIDs.begin(), selectedSIDs.end(), sid) != selectedSIDs.end(); };

    // M_SKILL has no branch: it leaves the line-up as it is and just hands the picked hero on to
    // delayBack().
    if (mode == MAIN_HERO) {
        if (firstSid) my.setMainHero(firstSid);
    } else if (mode == FU_HERO) {
        // The main hero is never among the picks of this mode, so without the isMain test it would
        // be taken off as unpicked.
        for (const auto& h : my.workingHeroList())
            if (!isMain(h) && !picked(h->sid())) my.setHeroWorking(h->sid(), false);
        for (std::size_t i = 0; i < selectedSIDs.size(); ++i) {
            auto h = my.getHeroBySID(selectedSIDs[i]);
            if (h && !h->isWorking()) my.setHeroWorking(h->sid(), true, true, static_cast<int>(i) + 1);
        }
    } else if (mode == SINGLE_HERO) {
        auto chosen = my.getHeroBySID(firstSid);
        if (chosen) {
            // Read before the old hero is taken off, so the chosen one can be given the same slot;
            // -1 when no working hero is being replaced.
            const int loc = _replaced && _replaced->isWorking() ? _replaced->loc : -1;
            if (_replaced && _replaced->isWorking() && !isMain(_replaced)) my.setHeroWorking(_replaced->sid(), false);
            my.setHeroWorking(chosen->sid(), true, true, loc);
        }
    }

    // Nothing is sent, so there is nothing to undo: the change stands and the switch follows after
    // a short delay.
    if (!online()) {
        GameUtils::addSimpleDelayCall([mode, firstSid] { delayBack(mode, firstSid); }, EXIT_DELAY_SECONDS);
        return;
    }
    // Read after the changes above, so the request carries the new line-up.
    const auto lineUp = my.workingHeroList();
    const long long mainSid = my.mainHero ? my.mainHero->sid() : 0;
    const bool staysOpen = mode == FU_HERO;
    // Set up before the request goes out, so that no early end is missed.
    watchSave("/Hero/changeBtHero", [snapshot, mode, firstSid, staysOpen] {
        snapshot.restore();
        // The confirm button sends again; the others were already hidden.
        if (!staysOpen) delayBack(mode, firstSid);
    });
    UrlLoaderService::resetHeroWorking(mainSid, sidsOf(lineUp), [mode, firstSid](const nlohmann::json&) {
        // The save succeeded, so the watch goes first and can't put the old line-up back later.
        pendingSave().reset();
        delayBack(mode, firstSid);
    });
}

void SelectHeroInListPanel::onBack() {
    if (TutorialLogic::timeLock()) return;
    LoadingSpinner::show();
    // Doesn't leave the screen at once: saveWorkingData() leads on through delayBack() after the
    // delay or the reply. A refused save keeps the picker open.
    if (_mode == FU_HERO) {
        saveWorkingData();
    } else {
        auto self = shared_from_this();
        Q::setToLastState();
        // If going back lands on the picker's own state, that entry is dropped from the stack.
        if (Q::curState() == Q::STATE_SELECT_HERO_IN_LIST) Q::removeState(Q::STATE_SELECT_HERO_IN_LIST);
    }
    TutorialLogic::showNextStep();
}

void SelectHeroInListPanel::hideAndGoBack() {
    // hide() disposes the picker, so this reference keeps the object until the switch is done.
    auto self = shared_from_this();
    hide();
    Q::setToLastState();
}

void SelectHeroInListPanel::equip(const Hero& hero) {
    auto& my = GameUtils::myInfo();
    const auto item = my.getItemBySID(_equipSid);
    // Without the item or its static data there is no slot to work out, and the tap has no effect.
    if (!item || !item->sds()) return;
    const int type = item->sds()->type();
    int slot = 1;
    if (type == ItemConst::TYPE_ARMOR) {
        slot = 2;
    } else if (type == ItemConst::TYPE_RING) {
        // Slot 3 is used when the first ring is missing or both are worn, so a full hand has its
        // first ring replaced. Slot 4 is left for a hero who wears just the first.
        const bool ring1 = !hero->ring() || (hero->ring() && hero->ring2());
        slot = ring1 ? 3 : 4;
        // The ring that stays on: the same item may not be worn twice, so an equal id is refused
        // before anything is sent.
        const auto& other = ring1 ? hero->ring2() : hero->ring();
        if (other && other->sds() && other->sds()->id() == item->sds()->id()) {
            TextAlert::showTextTips("同一装备只能装备一件");
            return;
        }
    }
    const std::weak_ptr<int> alive = _alive;
    // Holds the hero and the item themselves, so the client books the equipment even if the picker
    // has gone meanwhile; only the way back needs it alive.
    auto done = [this, alive, hero, item, slot] {
        LoadingSpinner::hide();
        hero->equipItem(item, slot == 4);
        if (alive.lock()) hideAndGoBack();
    };
    if (!ConfigInfo::ISNET) {
        done();
        return;
    }
    LoadingSpinner::show();
    UrlLoaderService::equip(hero->sid(), _equipSid, slot, [done](const nlohmann::json&) { done(); });
}

void SelectHeroInListPanel::useExpFood(const Hero& hero) {
    // Checked before the request, so no item is spent on a hero at the highest level.
    if (hero->level() >= hero->getMaxLv()) {
        TextAlert::showTextTips(heroName(*hero) + "等级已满");
        return;
    }
    LoadingSpinner::show();
    if (!ConfigInfo::ISNET) {
        onUseHeroExpFood(hero);
        return;
    }
    const std::weak_ptr<int> alive = _alive;
    auto reply = [this, alive, hero](const nlohmann::json&) {
        // onUseHeroExpFood() reads the picker's fields, so it runs only while the picker lives.
        if (alive.lock())
            onUseHeroExpFood(hero);
        else
            LoadingSpinner::hide();
    };
    if (_useCount == 1)
        UrlLoaderService::useHeroExpFood(_shopItemID, hero->sid(), reply);
    else
        UrlLoaderService::useMultiHeroExpFoods(_shopItemID, hero->sid(), _useCount, reply);
}

void SelectHeroInListPanel::onUseHeroExpFood(const Hero& hero) {
    LoadingSpinner::hide();
    auto& my = GameUtils::myInfo();
    const auto row = StaticData::getShopItem(_shopItemID);
    // Multiplied in 64 bits and then clamped: 500 × 3 gives 1500, while 3,000,000 × 1000 would
    // overflow an int. An unknown item gives 0.
    const int gain = detail::clampToInt(std::int64_t{row ? row->exp() : 0} * _useCount);
    hero->setExp(detail::addClamped(hero->exp(), gain));
    if (auto stack = my.getShopItem(_shopItemID))
        stack->setCount(std::max(0, detail::subClamped(stack->count(), _useCount)));
    TextAlert::showTextTips(heroName(*hero) + "经验增加" + std::to_string(gain));
    // Stays open while another use is possible. With 12 items and five per use, 7 remain and the
    // picker stays; after the next use 2 remain and it closes.
    if (my.getShopItemCount(_shopItemID) < _useCount) {
        hideAndGoBack();
        return;
    }
    updateLab();
}

void SelectHeroInListPanel::setPvpHero(const Hero& hero) {
    // Choosing the hero to be replaced changes nothing, so no request is sent.
    if (_replaced && _replaced == hero) {
        hideAndGoBack();
        return;
    }
    auto& my = GameUtils::myInfo();
    // A copy of the old line-up, which the watch below puts back if the save fails.
    const auto before = my.pvpWorkingHeroList();
    auto arena = before;
    const auto at = std::find(arena.begin(), arena.end(), hero);
    if (_replaced) {
        const auto old = std::find(arena.begin(), arena.end(), _replaced);
        // The hero to replace is no longer in the arena list, so the tapped one is appended unless
        // it is already there.
        if (old == arena.end()) {
            if (at == arena.end()) arena.push_back(hero);
        } else if (at != arena.end()) {
            // Both are in the list, so they trade places. From A, B, C with B replaced, a tap on C
            // gives A, C, B, while a tap on an outsider D gives A, D, C.
            std::iter_swap(old, at);
        } else {
            *old = hero;
        }
    } else {
        // With no hero to replace, a second entry of the same hero is refused.
        if (at != arena.end()) {
            TextAlert::showTextTips("该武将已上阵");
            return;
        }
        arena.push_back(hero);
    }
    my.setPvpWorkingHeroes(arena);
    LoadingSpinner::show();
    if (!ConfigInfo::ISNET) {
        PvpInfoPanel::testlist = my.pvpWorkingHeroList();
        onPvpSaved();
        return;
    }
    const auto& lineUp = my.pvpWorkingHeroList();
    const std::weak_ptr<int> alive = _alive;
    // Captures only the old list, so the undo works whether or not the picker still exists.
    watchSave("/Arena/changeBtHero", [before] { GameUtils::myInfo().setPvpWorkingHeroes(before); });
    UrlLoaderService::changeArenaBtHero(sidsOf(lineUp), lineUp.empty() ? 0 : lineUp.front()->sid(),
                                        [this, alive](const nlohmann::json&) {
                                            // Dropped first: the server has accepted the line-up,
                                            // so it must not be undone.
                                            pendingSave().reset();
                                            if (alive.lock())
                                                onPvpSaved();
                                            else
                                                LoadingSpinner::hide();
                                        });
}

void SelectHeroInListPanel::onPvpSaved() {
    LoadingSpinner::hide();
    hideAndGoBack();
}

// Replies still under way see _alive expired and keep off the picker. pendingSave() is left
// untouched, so a line-up save can still be undone after this. A repeated call finds the vectors
// empty and has no listeners left to remove.
void SelectHeroInListPanel::dispose() {
    _alive.reset();
    for (std::size_t i = 0; i < _rows.size(); ++i) _rows[i]->removeEventListener(_rowListeners[i]);
    _rowListeners.clear();
    _rows.clear();
    _replaced.reset();
    _tapped.reset();
    AppPanel::dispose();
}

}  // namespace varnholt
