// The panel bases: the tab rows of the tabbed screens with their reminder dots,
// the help button, the popup panel base and the text detail popup.
#include <gtest/gtest.h>

#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HelpSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/MyScrollContainer.h"
#include "toolkit/slComponent/VBox.h"
#include "ui/BaseIndexAppLeftPanel.h"
#include "ui/BaseIndexAppPanel.h"
#include "ui/LeftIndexLabBtn.h"
#include "ui/PanelShots.h"
#include "ui/PopupPanelBase.h"
#include "ui/RewardArt.h"
#include "ui/TextDetailPanel.h"
#include "ui/TopIndexLabBtn.h"
#include "utils/GameUtils.h"

using namespace varnholt;
using Q = QelPanelManager;

namespace {

// The tabs are built in the constructor, so a test can reach indexBtns() on a screen that was
// never shown, as the reminder dot test does.
struct TopTabs : BaseIndexAppPanel {
    explicit TopTabs(const std::vector<std::string>& labels) : BaseIndexAppPanel(Q::PANEL_SHOP) {
        buildIndexBtns(labels);
    }
};

// A left-tab screen that refuses its last tab.
struct LeftTabs : BaseIndexAppLeftPanel {
    // The name of the panel and the labels are all the base needs; what sets this screen apart is
    // the click handler below.
    explicit LeftTabs(const std::vector<std::string>& labels) : BaseIndexAppLeftPanel(Q::PANEL_ITEM_LIST) {
        buildIndexBtns(labels);
    }
    void onIndexBtnClick(int position) override {
        // The size is cast before the subtraction, so an empty row gives a limit of -1 and not a
        // huge unsigned number. With three tabs, positions 0 and 1 reach the base and 2 is
        // dropped. The index and the styles change in the base call alone, so leaving it out is
        // the whole refusal.
        if (position < static_cast<int>(indexBtns().size()) - 1) BaseIndexAppLeftPanel::onIndexBtnClick(position);
    }
};

// The help button looks up its page by the panel's name, so one class serves for every name the
// test tries.
struct HelpScreen : AppPanel {
    explicit HelpScreen(const std::string& name) : AppPanel(name) { buildHelpBtn(*this, 800, 90); }
};

// A popup panel with a button of its own that closes it.
struct ProbePopup : PopupPanelBase {
    ProbePopup() {
        addChild(TextureManager::getSmallPanelBG(400, 300));
        own = TextureManager::createLab3Btn("确定");
        own->setPos(135, 200);
        // The handler holds the popup by a bare pointer. A shared pointer here would close a cycle
        // through own, and the popup would never be released.
        own->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { closeBtnClickHandler(); });
        addChild(own);
        buildCloseBtn();
    }
    // Counts each call before handing on to the base, so a second release would show as 2.
    void dispose() override {
        ++*disposes;
        PopupPanelBase::dispose();
    }
    std::shared_ptr<LabBtn> own;
    // Held through a shared pointer so that a test can keep a copy and read the count after the
    // popup itself is gone.
    std::shared_ptr<int> disposes = std::make_shared<int>(0);
};

class PanelBases : public RewardUiFixture {
protected:
    // The player state is global and carries event listeners, so it is renewed before and after
    // each test.
    PanelBases() { GameUtils::resetMyInfo(); }
    ~PanelBases() override { GameUtils::resetMyInfo(); }
    void tap(const engine::DisplayObject& object) {
        const auto [x, y] = vtest::centreOf(object);
        touch.tap(x, y);
    }
    // The help button creates its popup itself and hands out no pointer, so the test searches the
    // open popups for it. The first match wins, which is why a caller hides one detail popup
    // before it opens the next. The returned pointer also keeps the popup alive while it is held.
    std::shared_ptr<TextDetailPanel> shownDetail() {
        for (const auto& p : PopupManager::getInstance().popups())
            if (auto d = std::dynamic_pointer_cast<TextDetailPanel>(p)) return d;
        return nullptr;
    }
};

}  // namespace

TEST_F(PanelBases, TopTabsRestyleOnlyWhenTheChosenTabChanges) {
    auto screen = std::make_shared<TopTabs>(std::vector<std::string>{"酒馆", "商铺"});
    screen->show();
    // Showing a screen chooses no tab: the index stays at -1 until a tap or setIndex().
    EXPECT_EQ(screen->index(), -1);
    const auto& tabs = screen->indexBtns();
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0]->btnWidth(), 155);
    EXPECT_EQ(tabs[0]->btnHeight(), 51);

    tap(*tabs[1]);
    EXPECT_EQ(screen->index(), 1);
    EXPECT_TRUE(tabs[1]->selected());
    EXPECT_FALSE(tabs[0]->selected());
    // The chosen label differs from the others in two ways, its colour and a filter, and the other
    // label must have neither.
    EXPECT_EQ(tabs[1]->lab()->color(), 0xFFF666u);
    EXPECT_NE(tabs[1]->lab()->filter(), nullptr);
    EXPECT_EQ(tabs[0]->lab()->color(), 0x73360Au);
    EXPECT_EQ(tabs[0]->lab()->filter(), nullptr);

    // The chosen tab again, by a tap and by the setter: no restyle.
    tabs[1]->lab()->setColor(0x123456);
    // The colour just set is a marker. A restyle would put 0xFFF666 back, so finding 0x123456
    // after both calls proves that the label was left alone.
    tap(*tabs[1]);
    screen->setIndex(1);
    EXPECT_EQ(screen->index(), 1);
    EXPECT_EQ(tabs[1]->lab()->color(), 0x123456u);

    screen->setIndex(0);
    EXPECT_TRUE(tabs[0]->selected());
    EXPECT_FALSE(tabs[1]->selected());
    EXPECT_EQ(tabs[1]->lab()->color(), 0x73360Au);
    // Hiding a plain screen does not dispose it, unlike the popups further down, so both calls are
    // made here.
    screen->hide();
    screen->dispose();
}

TEST_F(PanelBases, LeftTabsFollowTheScreensRefusal) {
    auto screen = std::make_shared<LeftTabs>(std::vector<std::string>{"道具", "武器", "防具"});
    screen->show();
    const auto& tabs = screen->indexBtns();
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_EQ(tabs[0]->btnWidth(), 100);
    EXPECT_EQ(tabs[0]->btnHeight(), 94);
    // The column stands 4 px left of the line; the content starts at the line.
    EXPECT_DOUBLE_EQ(screen->indexBtnContainer()->x() + screen->indexBtnContainer()->width() + 4,
                     screen->content()->x());
    EXPECT_DOUBLE_EQ(screen->content()->y(), BaseIndexAppLeftPanel::LINE_Y);

    // A middle tab first, to show that the override lets the others through; the refused tap then
    // has a chosen tab to leave in place.
    tap(*tabs[1]);
    EXPECT_EQ(screen->index(), 1);
    EXPECT_EQ(tabs[1]->lab()->color(), 0xFFF954u);
    EXPECT_EQ(tabs[0]->lab()->color(), 0xFFFDF2u);
    tap(*tabs[2]);  // refused by the screen
    EXPECT_EQ(screen->index(), 1);
    EXPECT_FALSE(tabs[2]->selected());
    screen->hide();
    screen->dispose();
}

TEST_F(PanelBases, ReminderDotIsMadeAtItsFirstShowingAndFollowsTheLastBinding) {
    auto top = std::make_shared<TopTabs>(std::vector<std::string>{"酒馆"});
    auto& tab = *top->indexBtns()[0];
    // Hiding a dot that was never made must not make one.
    tab.showTip(false);
    EXPECT_EQ(tab.tip(), nullptr);
    tab.showTip(true);
    ASSERT_NE(tab.tip(), nullptr);
    // The dot is placed from the middle of the button: 155 / 2.0 + 30 = 107.5 here, and 100 / 2.0
    // + 21 = 71 for the narrower left tab. The 2.0 keeps the half pixel that an integer division
    // would lose.
    EXPECT_DOUBLE_EQ(tab.tip()->x(), 155 / 2.0 + 30);
    EXPECT_DOUBLE_EQ(tab.tip()->y(), 3);
    tab.showTip(false);
    EXPECT_FALSE(tab.tip()->visible());

    auto left = TextureManager::createLeftIndexLabBtn("武器");
    left->bindShowEvent(MyEvent::GET_NEW_WEAPON);
    // This second binding replaces the first: the weapon event below makes no dot, the armour
    // event does. The hide event is bound apart from both and stays in force.
    left->bindShowEvent(MyEvent::GET_NEW_ARMOR);
    left->bindHideEvent(MyEvent::HAS_VIEW_NEW_ITEM);
    auto& my = GameUtils::myInfo();
    my.dispatchEventWith(MyEvent::GET_NEW_WEAPON);
    EXPECT_EQ(left->tip(), nullptr);
    my.dispatchEventWith(MyEvent::GET_NEW_ARMOR);
    ASSERT_NE(left->tip(), nullptr);
    EXPECT_TRUE(left->tip()->visible());
    EXPECT_DOUBLE_EQ(left->tip()->x(), 100 / 2.0 + 21);
    EXPECT_DOUBLE_EQ(left->tip()->y(), 12);
    my.dispatchEventWith(MyEvent::HAS_VIEW_NEW_ITEM);
    EXPECT_FALSE(left->tip()->visible());

    // Disposed, the button listens no more; a dropped button is never called.
    left->dispose();
    EXPECT_FALSE(my.hasEventListener(MyEvent::GET_NEW_ARMOR));
    auto dropped = TextureManager::createLeftIndexLabBtn("防具");
    dropped->bindShowEvent(MyEvent::GET_NEW_RING);
    // Let go without dispose(), so nothing has unbound the event when it is dispatched next.
    dropped.reset();
    my.dispatchEventWith(MyEvent::GET_NEW_RING);
    top->dispose();
}

TEST_F(PanelBases, HelpButtonOpensThePanelsHelpPage) {
    struct Case {
        std::string panel;
        int helpId;
        bool fallback;
    };
    // Two panels share page 5. The shop has no page of its own, so it falls back to page 0 and
    // leaves a trace saying so.
    for (const auto& c : {Case{Q::PANEL_TOWER_GAME_INFO, 5, false}, Case{Q::PANEL_ENDLESS_INFO, 5, false},
                          Case{Q::PANEL_JUNJI, 1, false}, Case{Q::PANEL_RAID_SOUNTH_MAN, 7, false},
                          Case{Q::PANEL_SHOP, 0, true}}) {
        SCOPED_TRACE(c.panel);
        EXPECT_EQ(AppPanel::helpIdOf(c.panel), c.helpId);
        auto screen = std::make_shared<HelpScreen>(c.panel);
        screen->show();
        ASSERT_NE(screen->helpBtn(), nullptr);
        // The capture starts before the tap, because the fallback message is written while the tap
        // is handled.
        vtest::TraceCapture traces;
        tap(*screen->helpBtn());
        auto detail = shownDetail();
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->title(), "帮  助");
        EXPECT_EQ(traces.contains("not found, use default instead"), c.fallback);
        const auto row = StaticData::getHelp(c.helpId);
        // The popup converts the page's text before showing it, so the expected text takes the
        // same conversion.
        EXPECT_EQ(detail->label()->text(), GameUtils::toNNNNTxt(row->content()));
        // Must close before the next round, or shownDetail() could find this popup again and
        // compare the wrong page.
        detail->hide();
        screen->hide();
        screen->dispose();
        // The test still holds the screen, so this sees dispose() itself dropping the button and
        // not the screen's destruction.
        EXPECT_EQ(screen->helpBtn(), nullptr);
    }
}

TEST_F(PanelBases, TextDetailScrollsALongTextInItsFixedWindow) {
    const auto longText = StaticData::getHelp(5)->content();
    auto detail = std::make_shared<TextDetailPanel>("帮  助", longText);
    detail->show();
    // Checks the premise first: only a text taller than the window shows that the window keeps its
    // height.
    EXPECT_GT(detail->label()->height(), TextDetailPanel::SCROLL_HEIGHT);
    EXPECT_DOUBLE_EQ(detail->scroller()->viewHeight(), TextDetailPanel::SCROLL_HEIGHT);
    EXPECT_DOUBLE_EQ(detail->label()->x(), 40);
    vtest::savePanelShot(hs, "help");

    // A text without a line mark is one paragraph; a short one keeps the window.
    auto shortOne = std::make_shared<TextDetailPanel>("详  情", "一段话");
    // Each paragraph ends in a line break, even a single one.
    EXPECT_EQ(shortOne->label()->text(), "一段话\n");
    EXPECT_DOUBLE_EQ(shortOne->scroller()->viewHeight(), TextDetailPanel::SCROLL_HEIGHT);

    // The close button and the mask both hide and release it.
    std::weak_ptr<TextDetailPanel> weak = detail;
    // With the test's own pointer gone, the open popup is kept by its manager alone, so expiry
    // shows that closing released it. The temporary from lock() lasts until the tap has been
    // handled.
    detail.reset();
    tap(*weak.lock()->closeBtn());
    EXPECT_TRUE(weak.expired());
    shortOne->show();
    weak = shortOne;
    shortOne.reset();
    // A point outside the popup, so the tap lands on the mask.
    touch.tap(10, 630);
    EXPECT_TRUE(weak.expired());
}

TEST_F(PanelBases, PopupPanelOpenedUnderAnAlertLiesBelowItUnderTheMask) {
    Alert::show("主公，稍等");
    auto popup = std::make_shared<ProbePopup>();
    popup->show();
    const auto& layer = UIMananger::getPopupContainer();
    const auto& mask = PopupManager::getInstance().overlapMask();
    // A higher child index is drawn later and so lies on top. The order wanted is popup, mask,
    // alert: the mask stays right under the alert and covers the popup opened after it.
    const int popupAt = layer->getChildIndex(popup.get());
    const int maskAt = layer->getChildIndex(mask.get());
    const int alertAt = layer->getChildIndex(Alert::view().get());
    EXPECT_LT(popupAt, maskAt);
    EXPECT_LT(maskAt, alertAt);
    EXPECT_TRUE(mask->visible());
    EXPECT_FALSE(popup->overlap());
    EXPECT_TRUE(popup->overlapMask());
    Alert::hide();
    popup->hide();
}

TEST_F(PanelBases, EveryWayOfClosingAPopupPanelEndsInOneRelease) {
    // The three ways are the base's close button, a button of the subclass and a direct hide().
    // Each round builds a new popup, so the counts do not add up.
    enum class Way { CloseButton, OwnButton, Hide };
    for (Way way : {Way::CloseButton, Way::OwnButton, Way::Hide}) {
        SCOPED_TRACE(static_cast<int>(way));
        auto popup = std::make_shared<ProbePopup>();
        popup->show();
        ASSERT_NE(popup->closeBtn(), nullptr);
        // The button sits 70 px in from the right edge of the 400 px background, at x 330, and
        // partly above its top.
        EXPECT_DOUBLE_EQ(popup->closeBtn()->x(), 400 - 70);
        EXPECT_DOUBLE_EQ(popup->closeBtn()->y(), -29);
        // Whatever is needed after the release is copied out first. The counter and the buttons do
        // not own the popup, so holding them cannot hide a leak.
        auto disposes = popup->disposes;
        std::weak_ptr<ProbePopup> weak = popup;
        auto closeBtn = popup->closeBtn();
        auto own = popup->own;
        popup.reset();
        if (way == Way::CloseButton) tap(*closeBtn);
        if (way == Way::OwnButton) tap(*own);
        if (way == Way::Hide) weak.lock()->hide();
        // Exactly one: 0 would mean that closing did not release it, 2 that hiding and releasing
        // ran into each other.
        EXPECT_EQ(*disposes, 1);
        EXPECT_TRUE(weak.expired());
        EXPECT_TRUE(PopupManager::getInstance().popups().empty());
    }
    // Without a close button it releases as cleanly.
    struct Bare : PopupPanelBase {};
    auto bare = std::make_shared<Bare>();
    bare->show();
    std::weak_ptr<Bare> weak = bare;
    bare.reset();
    weak.lock()->hide();
    EXPECT_TRUE(weak.expired());
}

TEST_F(PanelBases, TabsPicture) {
    QelPanelManager::showBaseBG(true);
    QelPanelManager::showBasePaperBG(true);
    auto top = std::make_shared<TopTabs>(std::vector<std::string>{"酒馆", "商铺"});
    top->show();
    top->setIndex(0);
    // The dot goes on a tab that is not chosen, so one picture shows a chosen tab, a plain one and
    // a dot.
    top->indexBtns()[1]->showTip(true);
    auto left = std::make_shared<LeftTabs>(std::vector<std::string>{"群雄\n逐鹿", "爵位\n俸禄", "竞技\n排行"});
    left->show();
    // The middle tab, as this screen refuses the last one.
    left->setIndex(1);
    left->indexBtns()[2]->showTip(true);
    vtest::savePanelShot(hs, "tabs");
    top->hide();
    left->hide();
    top->dispose();
    left->dispose();
    QelPanelManager::reset();
}

TEST_F(PanelBases, ARebuiltScreenLeavesTheCacheAndIsDisposedWhenHidden) {
    // The flag passed to the base together with the hide() override makes a screen that is built
    // for each visit and not kept.
    struct Rebuilt : AppPanel {
        explicit Rebuilt(const std::string& name) : AppPanel(name, true) {}
        void hide() override { hideAndDispose(); }
        void dispose() override {
            ++*disposes;
            AppPanel::dispose();
        }
        std::shared_ptr<int> disposes = std::make_shared<int>(0);
    };
    Q::reset();
    std::vector<std::weak_ptr<Rebuilt>> built;
    // One counter for all builds, handed to each panel by the factory, so it outlives them.
    auto disposes = std::make_shared<int>(0);
    Q::setPanelClass(Q::PANEL_RAID, [&](const std::string& name) {
        auto panel = std::make_shared<Rebuilt>(name);
        panel->disposes = disposes;
        // Kept as a weak pointer, so the test can see each build without keeping it alive.
        built.push_back(panel);
        return panel;
    });
    Q::setPanelState(Q::STATE_RAID);
    ASSERT_EQ(built.size(), 1u);
    EXPECT_TRUE(UIMananger::contains(built[0].lock().get()));
    // Leaving the raid state hides its panel, which must take it out of the cache, dispose it once
    // and free it.
    Q::setPanelState(Q::STATE_SHOP);
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_RAID));
    EXPECT_EQ(*disposes, 1);
    EXPECT_TRUE(built[0].expired());
    Q::setToLastState();  // built anew
    ASSERT_EQ(built.size(), 2u);
    EXPECT_FALSE(built[1].expired());
    // The factory refers to this test's local variables, so it must not stay registered once the
    // test returns.
    Q::reset();
    Q::init();  // the placeholder classes again
    UIMananger::removeAll(true);
}
