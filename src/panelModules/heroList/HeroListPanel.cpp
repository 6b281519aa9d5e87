/*
 * Runs the hero screen with its four tabs: line-up, heroes, souls and awakening. initData picks
 * the tab, setIndex schedules the build, and buildContent empties the content and attaches the
 * chosen tab's parts, filling them from the player state. The lists, hints and buttons are made
 * once and reused between tabs, while the line-up view is made anew each time. Changes to the hero
 * or soul list refill their lists through listeners, even when another tab is showing. The _alive
 * token guards the callbacks that may arrive after dispose.
 */
#include "panelModules/heroList/HeroListPanel.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/HeroConst.h"
#include "data/gameConst/ShopItemConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "engine/animation/DelayedCall.h"
#include "engine/animation/Juggler.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Stage.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/heroList/HeroCards.h"
#include "panelModules/heroList/HeroListOrder.h"
#include "panelModules/heroList/HeroListPanelAwakeItemView.h"
#include "panelModules/heroList/HeroListPanelItemView.h"
#include "panelModules/heroList/HeroListPanelSoulItemView.h"
#include "panelModules/heroList/WorkingHeroListContainer.h"
#include "panelModules/mainMenu/MainMenuTips.h"
#include "panelModules/selectHeroInList/SelectHeroInListPanel.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "tutorial/TutorialLogic.h"
#include "ui/LeftIndexLabBtn.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/SmallWidgets.h"
#include "utils/GameUtils.h"
#include "data/info/detail/RecordFields.h"

namespace varnholt {

namespace {

using TM = TextureManager;
using Q = QelPanelManager;

constexpr double kListX = 12, kListY = 60;
// The right edge of the two-row lists and of the line-up view.
constexpr double kRight = kListX + 2 * 392 + HeroListPanel::SPACING;

std::shared_ptr<GameLab> hintLab(const std::string& text) {
    auto lab = std::make_shared<GameLab>(260, 26, text, TM::DEFAULT_FONT, 20, TM::COLOR_BROWN);
    lab->setHAlign(engine::HAlign::LEFT);
    lab->setTouchable(false);
    return lab;
}

// A label centred in a translucent plate.
std::shared_ptr<engine::Sprite> platedLab(int width, std::shared_ptr<GameLab>& lab) {
    // The label comes back through the reference parameter so that the caller can set its text
    // later; the returned sprite holds both plate and label.
    auto sprite = std::make_shared<engine::Sprite>();
    auto plate = Scale9ImageFactory::getAlphaLabBG(width, 36);
    plate->setTouchable(false);
    sprite->addChild(plate);
    lab = TM::createCommonLab(width, 36, 18);
    lab->setHAlign(engine::HAlign::CENTER);
    lab->setVAlign(engine::VAlign::CENTER);
    lab->setTouchable(false);
    sprite->addChild(lab);
    return sprite;
}

// The three lists share one place and size, as only one is attached at a time.
std::shared_ptr<VScrollContainer> makeList() {
    return makeTwoRowList(kListX, kListY, HeroListPanel::LIST_W, HeroListPanel::LIST_H, HeroListPanel::SPACING);
}

template <class Row>
void fillLines(VScrollContainer& list, const std::vector<std::shared_ptr<Row>>& rows) {
    addTwoPerLine(list, rows, HeroListRow::W, HeroListPanel::SPACING);
}

// A list refilled with the same number of entries keeps its rows and hands
// each its new entry; otherwise it gets new rows.
template <class Row, class Info>
void refill(VScrollContainer& list, std::vector<std::shared_ptr<Row>>& rows,
            const std::vector<std::shared_ptr<Info>>& entries) {
    // Row i belongs to entry i, so a changed order only means new entries for the same rows. Two
    // empty lists also end here.
    if (rows.size() == entries.size()) {
        for (std::size_t i = 0; i < entries.size(); ++i) rows[i]->setInfo(entries[i]);
        list.forceUpdate();
        return;
    }
    // The shown rows are disposed of before the vector lets go of them, which keeps list and
    // vector in step.
    list.removeAll(true);
    rows.clear();
    for (const auto& entry : entries) rows.push_back(std::make_shared<Row>(entry));
    fillLines(list, rows);
}


// Empty when the item has no row or its row has no name.
std::string itemName(int id) {
    const auto row = StaticData::getShopItem(id);
    return row && row->name() ? *row->name() : "";
}

}  // namespace

HeroListPanel::HeroListPanel(const std::string& panelName) : BaseIndexAppLeftPanel(panelName, false) {
    // The order of the labels must match the TAB_ constants, which index these buttons.
    buildIndexBtns({"上阵", "武将", "武魂", "觉醒"});
    buildBackBtn("backBtn");

    _heroList = makeList();
    _soulList = makeList();
    _awakeList = makeList();

    _hint0 = hintLab("点击武将查看详情");
    _hint0->setPos(kListX + MainHeroCard::WW + 16, 18);
    _hint = hintLab("点击头像查看详情");
    _hint->setPos(kListX, 20);

    _workingLabs = std::make_shared<engine::Sprite>();
    auto working = platedLab(165, _workingLab);
    auto fight = platedLab(165, _fightLab);
    fight->setX(180);
    _workingLabs->addChild(working);
    _workingLabs->addChild(fight);
    // The second plate starts at 180 and is 165 wide, so the pair ends exactly at kRight, with a
    // gap of 15 between them.
    _workingLabs->setPos(kRight - 180 - 165, 10);

    _awakeCounter = platedLab(240, _awakeCountLab);
    _awakeCounter->setPos(kRight - 240, 12);

    _setWorkingBtn = TM::createLab3Btn("设置上阵武将", 22, false, 170, 46);
    _setWorkingBtn->setPos(kRight - _setWorkingBtn->width(), 6);
    // The picker is asked for deputies only, so the count leaves out the main hero's place: a
    // line-up of 5 asks for 4.
    _setWorkingL = _setWorkingBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [](engine::Event&) {
        Q::setPanelState(Q::STATE_SELECT_HERO_IN_LIST,
                         nlohmann::json{{"count", GameUtils::myInfo().maxWorkingHeroCount() - 1},
                                        {"flag", SelectHeroInListPanel::FU_HERO}});
    });

    auto& my = GameUtils::myInfo();
    // Ties both listeners to the panel's lifetime. dispose also removes them explicitly.
    const std::weak_ptr<const void> owner = _alive;
    _heroListL = my.addEventListener(MyEvent::HERO_LIST_CHANGE, owner, [this](engine::Event&) { fillHeroList(); });
    _soulListL = my.addEventListener(MyEvent::HERO_SOUL_LIST_CHANGE, owner, [this](engine::Event&) { fillSoulList(); });
}

HeroListPanel::~HeroListPanel() = default;

// Chooses the tab in order of priority: the tutorial forces the line-up, then a valid tab number
// in the data counts, then the stored _curIndex. Data of another type gives a null pointer from
// any_cast and is passed over, without an exception.
void HeroListPanel::initData(const std::any& data) {
    const auto below = Q::lastState();
    // Opened from the item list, the panel does not offer the heroes tab.
    indexBtns()[TAB_HEROS]->setVisible(below != Q::STATE_ITEM_LIST);

    int tab = _curIndex;
    if (TutorialLogic::isInTutorial()) {
        tab = TAB_WORKING;
    } else if (const int* asked = std::any_cast<int>(&data); asked && *asked >= TAB_WORKING && *asked <= TAB_AWAKE) {
        tab = *asked;
        // From the main menu the tab is asked once: a return shows the last one.
        if (below == Q::STATE_MAIN_MENU) Q::setCurData({});
    }
    // The stored index has not been checked yet, so an out-of-range value falls back to the
    // line-up.
    if (tab < TAB_WORKING || tab > TAB_AWAKE) tab = TAB_WORKING;
    setIndex(tab);

    const auto& tabs = indexBtns();
    if (MainMenuTips::isEquipTip() || MainMenuTips::isHeroImproveTip() || MainMenuTips::isFullWorkingHeroTip())
        tabs[TAB_WORKING]->showTip(true);
    if (MainMenuTips::isHeroSoulExChangeTip()) {
        tabs[TAB_SOULS]->showTip(true);
        // This mark also gets an event that hides it, once all souls are exchanged.
        tabs[TAB_SOULS]->bindHideEvent(MyEvent::ALL_SOUL_EXCHANGED);
    }
    if (MainMenuTips::isHeroAwake()) tabs[TAB_AWAKE]->showTip(true);
}

void HeroListPanel::show() {
    BaseIndexAppLeftPanel::show();
    // The tutorial holds the hero and soul lists still, so their rows stay in place while it runs.
    const auto policy = TutorialLogic::isInTutorial() ? engine::ScrollPolicy::OFF : engine::ScrollPolicy::ON;
    _heroList->setVerticalScrollPolicy(policy);
    _soulList->setVerticalScrollPolicy(policy);
}

void HeroListPanel::hide() {
    // Read before the panel is disposed of, so that initData can start from this tab. An index
    // below the first tab is not stored.
    if (index() >= TAB_WORKING) _curIndex = index();
    hideAndDispose();
}

void HeroListPanel::onIndexBtnClick(int position) {
    // While the tutorial's lock holds, a tap neither changes the tab nor advances the tutorial.
    // Otherwise the tab switches first and the next step follows.
    if (TutorialLogic::timeLock()) return;
    setIndex(position);
    TutorialLogic::showNextStep();
}

void HeroListPanel::setIndex(int value) {
    // Choosing the current tab again builds nothing, so its list keeps its scroll position.
    if (value == index()) return;
    // The index changes before the build is scheduled, because buildContent reads index() when it
    // runs, not when it was asked for.
    BaseIndexAppLeftPanel::setIndex(value);
    buildTabLater([this] { buildContent(); });
}

void HeroListPanel::onBack() {
    backToChapterOrMain();
}

void HeroListPanel::buildContent() {
    if (!_content) return;
    // Only detaches the old tab's parts. The panel's members still own them, so they can be
    // attached again, as _hint is on three of the tabs.
    _content->removeChildren();
    switch (index()) {
        case TAB_WORKING: buildWorkingTab(); break;
        case TAB_HEROS:
            _content->addChild(_heroList);
            _content->addChild(_hint);
            _content->addChild(_setWorkingBtn);
            // Filled after attaching on each visit, which also returns the list to its top.
            fillHeroList();
            break;
        case TAB_SOULS:
            _content->addChild(_soulList);
            _content->addChild(_hint);
            fillSoulList();
            break;
        case TAB_AWAKE:
            _content->addChild(_awakeList);
            _content->addChild(_hint);
            _content->addChild(_awakeCounter);
            fillAwakeList();
            break;
        default: break;
    }
}

void HeroListPanel::buildWorkingTab() {
    // The cards show the player state of the moment they were built, so a return to this tab needs
    // a new view. The old one was already detached by buildContent.
    if (_workingView) _workingView->dispose();
    _workingView = std::make_shared<WorkingHeroListContainer>();
    _content->addChild(_workingView);
    _content->addChild(_workingLabs);
    _content->addChild(_hint0);

    const auto& my = GameUtils::myInfo();
    // With three heroes placed out of five the label reads "上阵武将:3/5".
    _workingLab->setText("上阵武将:" + std::to_string(my.workingHeroList().size()) + "/" +
                         std::to_string(my.maxWorkingHeroCount()));
    _fightLab->setText("战斗力:计算中");
    // Without the network the placeholder set above stays.
    if (!ConfigInfo::ISNET) return;
    // The request can outlast the panel, and the callback captures a bare this. dispose resets
    // _alive, so a failed lock means that the panel must not be touched.
    const std::weak_ptr<int> alive = _alive;
    UrlLoaderService::getFP(
        [this, alive](const nlohmann::json& data) {
            if (alive.lock()) onFightCapacity(data);
        },
        [](const nlohmann::json&) {});  // a refusal leaves "计算中", silently
}

void HeroListPanel::onFightCapacity(const nlohmann::json& data) {
    // An answer of another shape, or one whose figure gives no text, leaves the label unchanged.
    if (!data.is_object() || !data.contains("fightCapacity")) return;
    const auto figure = detail::wholeTextOf(detail::recordField(data, "fightCapacity"));
    if (!figure.empty()) _fightLab->setText("战斗力:" + figure);
}

void HeroListPanel::fillHeroList() {
    if (!_heroList) return;
    _heroList->setVerticalScrollPosition(0);
    // The sort works on a copy, so the player's own list keeps its order.
    refill(*_heroList, _heroRows, HeroListOrder::sortedHeroes(GameUtils::myInfo().heroList()));
}

void HeroListPanel::fillSoulList() {
    if (!_soulList) return;
    _soulList->setVerticalScrollPosition(0);
    const auto& held = GameUtils::myInfo().heroSoulList();
    std::vector<std::shared_ptr<HeroSoulInfo>> souls;
    // In the tutorial the stacks keep the player state's order, with nulls skipped as the sorted
    // path does too, so their places do not depend on which actions are open.
    if (TutorialLogic::isInTutorial()) {
        for (const auto& soul : held)
            if (soul) souls.push_back(soul);
    } else {
        souls = HeroListOrder::sortedSouls(held);
    }
    refill(*_soulList, _soulRows, souls);
}

void HeroListPanel::fillAwakeList() {
    if (!_awakeList) return;
    _awakeList->setVerticalScrollPosition(0);
    // A message left from an earlier visit is removed first; otherwise it would lie over the new
    // rows or a second message.
    if (_awakeEmpty) {
        _awakeEmpty->removeFromParent(true);
        _awakeEmpty.reset();
    }
    // Collects heroes at exactly the top grade below god whose static row allows awakening. Higher
    // grades are left out, and so are heroes without a row.
    std::vector<std::shared_ptr<HeroInfo>> ready;
    for (const auto& hero : GameUtils::myInfo().heroList())
        if (hero && hero->grade() == HeroConst::MAX_EVO_LEVEL_EXCEPT_GOD && hero->sds() && hero->sds()->canAwaken())
            ready.push_back(hero);
    ready = HeroListOrder::sortedHeroes(std::move(ready));

    const auto& my = GameUtils::myInfo();
    _awakeCountLab->setText(itemName(ShopItemConst::SOUL_STONE_ID) + ":" +
                            std::to_string(my.getShopItemCount(ShopItemConst::SOUL_STONE_ID)) + "  " +
                            itemName(ShopItemConst::GOD_DAN) + ":" +
                            std::to_string(my.getShopItemCount(ShopItemConst::GOD_DAN)));

    // Unlike the other two lists, this one gets new rows on every fill, even for the same number
    // of heroes.
    _awakeList->removeAll(true);
    _awakeRows.clear();
    if (ready.empty()) {
        _awakeEmpty = std::make_shared<engine::Sprite>();
        auto message = std::make_shared<GameLab>(LIST_W, 32, "主公，你暂时没有可觉醒的武将呢~", TM::DEFAULT_FONT, 24,
                                                 TM::COLOR_BROWN);
        message->setHAlign(engine::HAlign::CENTER);
        _awakeEmpty->addChild(message);
        auto tips = std::make_shared<GameLab>(LIST_W, 120,
                                              "Tips:\n当武将进阶至五阶才可觉醒，\n觉醒需要消耗魂石和神将丹。\n"
                                              "魂石可以由武将五阶后的多余武魂炼化而成。",
                                              TM::DEFAULT_FONT, 18, TM::COLOR_BROWN, false, 6);
        tips->setHAlign(engine::HAlign::LEFT);
        tips->setAutoSize(engine::TextFieldAutoSize::BothDirections);
        // Centred by the measured width, so the automatic sizing has to be set before. The 32 high
        // message and the gap of 50 put the tips at y 82.
        tips->setPos((LIST_W - tips->width()) / 2, message->height() + 50);
        _awakeEmpty->addChild(tips);
        _awakeEmpty->setTouchable(false);
        // Height is measured once both texts are in: a block 200 high stands at (520 − 200) / 2 =
        // 160.
        _awakeEmpty->setPos(kListX, (520 - _awakeEmpty->height()) / 2);
        _content->addChild(_awakeEmpty);
        return;
    }
    for (const auto& hero : ready) _awakeRows.push_back(std::make_shared<HeroListPanelAwakeItemView>(hero));
    fillLines(*_awakeList, _awakeRows);
}

// The token goes first, so a late fight figure finds it expired. Parts that still have a parent
// are skipped in the loop, since the base class's dispose, called last, releases them with the
// tree; disposing of them here too would do it twice.
void HeroListPanel::dispose() {
    _alive.reset();
    auto& my = GameUtils::myInfo();
    // The player state lives on after the panel, so its listeners must not keep pointing here.
    my.removeEventListener(_heroListL);
    my.removeEventListener(_soulListL);
    if (_setWorkingBtn) _setWorkingBtn->removeEventListener(_setWorkingL);
    // The parts of the tabs not shown now are released with the shown ones.
    for (const auto& part : std::initializer_list<std::shared_ptr<engine::DisplayObject>>{
             _heroList, _soulList, _awakeList, _workingView, _workingLabs, _awakeCounter, _awakeEmpty, _hint0, _hint,
             _setWorkingBtn})
        if (part && !part->parent()) part->dispose();
    // The lists own the rows' display; these vectors only drop their references.
    _heroRows.clear();
    _soulRows.clear();
    _awakeRows.clear();
    BaseIndexAppLeftPanel::dispose();
}

}  // namespace varnholt
