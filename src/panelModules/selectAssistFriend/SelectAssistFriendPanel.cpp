/*
 * Runs the screen on which the player may take another player's main hero into a battle. initData
 * stores the battle's data, show gets the players (built in or by request) and fill turns them
 * into cards; a card's TRIGGERED event leads to onCardTap, which sets _choice. onConfirm and
 * onSkip write _data.assistInfo and both go on to startBattle. _cards and _cardListeners run in
 * parallel, so the listener of card i is handle i, and the two must be filled and emptied
 * together.
 */
#include "panelModules/selectAssistFriend/SelectAssistFriendPanel.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/PlayerInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ExpSDS.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/selectAssistFriend/SelectAssistFriendPanelView.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "tutorial/TutorialLogic.h"
#include "ui/LoadingSpinner.h"
#include "ui/SmallWidgets.h"
#include "ui/TextAlert.h"

namespace varnholt {

// The request layer builds every entry of the list that the screen shows.
static_assert(SelectAssistFriendPanel::MAX_CARDS <= UrlLoaderService::LIST_ENTRIES_KEPT);

namespace {

using TM = TextureManager;
using Q = QelPanelManager;

constexpr double kTitleY = Q::PAPER_BG_Y + 14;
constexpr double kHintY = Q::PAPER_BG_Y + 52;
constexpr double kListY = Q::PAPER_BG_Y + 84;
// Follows the list's height: 84 + 410 + 16 puts the buttons 510 below PAPER_BG_Y.
constexpr double kBtnY = kListY + SelectAssistFriendPanel::LIST_H + 16;
// Measured between the left edges of the two buttons; with BTN_W 140 a gap of 60 remains.
constexpr double kSkipOffset = 200;

// Centres the list in a width of 960: (960 - 923) / 2 = 18.5, plus the shift from getDetalX().
double listX() { return (960.0 - SelectAssistFriendPanel::LIST_W) / 2 + GameConstData::getDetalX(); }

// The built-in players: uid, name, player level, fight power, main hero, its lord skill.
struct BuiltIn {
    int uid;
    const char* name;
    int level;
    int fight;
    int heroId;
    int mSkillId;
};
constexpr BuiltIn kBuiltIns[] = {
    {1, "云中鹤", 18, 6363, 10069, 10201},
    {2, "白马银枪", 62, 189524, 10094, 30201},
    {3, "青梅煮酒", 12, 3550, 10060, 50101},
    {4, "铁骨铮铮", 14, 4080, 10062, 20101},
};

}  // namespace

// The entries have the shape fill() reads, so the tutorial and offline lists pass the same loading
// and the same main-hero check as a reply from the server.
nlohmann::json SelectAssistFriendPanel::builtInEntries() {
    // Their main heroes stand at hero level 1, grade 0, without skill experience or equipment.
    const auto levelOne = StaticData::getHeroExp(1);
    // Without a row for level 1 the heroes start with 0 experience instead of failing.
    const int exp = levelOne ? levelOne->value() : 0;
    auto list = nlohmann::json::array();
    for (const auto& b : kBuiltIns)
        list.push_back({{"uid", b.uid},
                        {"name", b.name},
                        {"level", b.level},
                        {"fight", b.fight},
                        {"isFriend", 0},
                        {"mHero",
                         {{"heroId", b.heroId}, {"heroSid", b.heroId}, {"mSkillId", b.mSkillId}, {"grade", 0},
                          {"exp", exp}, {"skillExp", 0}}}});
    return list;
}

SelectAssistFriendPanel::SelectAssistFriendPanel(const std::string& panelName) : AppPanel(panelName, true) {
    const double w = GameConstData::STAGE_WIDTH;
    _titleLab = std::make_shared<GameLab>(300, 34, TITLE, TM::DEFAULT_FONT, 28, TM::COLOR_BROWN);
    _titleLab->setHAlign(engine::HAlign::CENTER);
    _titleLab->setPos((w - 300) / 2, kTitleY);
    _titleLab->setTouchable(false);
    addChild(_titleLab);

    _hintLab = std::make_shared<GameLab>(LIST_W, 28, HINT, TM::DEFAULT_FONT, 20, TM::COLOR_BROWN2);
    _hintLab->setHAlign(engine::HAlign::LEFT);
    _hintLab->setPos(listX() + 4, kHintY);
    _hintLab->setTouchable(false);
    addChild(_hintLab);

    _list = makeTwoRowList(listX(), kListY, LIST_W, LIST_H, SPACING);
    addChild(_list);

    // Both buttons hang on the list's right edge: confirm starts 140 to its left, skip 340.
    const double right = listX() + LIST_W;
    _confirmBtn = TM::createLab5Btn(LABEL_CONFIRM, BTN_W);
    _confirmBtn->setPos(right - BTN_W, kBtnY);
    // The listener holds a bare this, so the handle is kept and dispose() removes the listener
    // with it.
    _confirmListener = _confirmBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onConfirm(); });
    addChild(_confirmBtn);
    _skipBtn = TM::createLab6Btn(LABEL_SKIP, BTN_W);
    _skipBtn->setPos(_confirmBtn->x() - kSkipOffset, kBtnY);
    _skipListener = _skipBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onSkip(); });
    addChild(_skipBtn);
}

SelectAssistFriendPanel::~SelectAssistFriendPanel() = default;

void SelectAssistFriendPanel::initData(const std::any& data) {
    // The pointer form of any_cast gives null for an empty or foreign payload instead of throwing;
    // _data then stays as it was and the screen still opens.
    if (const auto* d = std::any_cast<InGameStateData>(&data)) _data = *d;
    else engine::trace("[assist choice] entered without a level: the battle would start nowhere");
}

void SelectAssistFriendPanel::show() {
    AppPanel::show();
    // Asked before ISNET, so the tutorial shows the built-in players even when online. The cards
    // are filled in before the tutorial moves on.
    if (TutorialLogic::isInTutorial()) {
        fill(builtInEntries());
        TutorialLogic::showNextStep();
        return;
    }
    if (!ConfigInfo::ISNET) {
        fill(builtInEntries());
        return;
    }
    LoadingSpinner::show();
    // The reply may come after dispose(), which drops _alive. The callback therefore tests this
    // weak pointer before it touches a member, and takes the spinner down itself because fill(),
    // which does so otherwise, is not run.
    std::weak_ptr<int> alive = _alive;
    UrlLoaderService::getAssistFriendList([this, alive](const nlohmann::json& players) {
        if (alive.expired()) {
            LoadingSpinner::hide();
            return;
        }
        fill(players);
    });
}

// Replaces the whole list. Something other than an array leaves it empty, and the spinner is taken
// down in that case too.
void SelectAssistFriendPanel::fill(const nlohmann::json& players) {
    clearCards();
    std::vector<std::shared_ptr<SelectAssistFriendPanelView>> cards;
    if (players.is_array())
        for (const auto& player : detail::shownEntries(players, MAX_CARDS, "[assist choice] the players")) {
            if (!player.is_object()) continue;
            auto info = std::make_shared<PlayerInfo>();
            info->loadInfo(player);
            // The card is drawn from the main hero, and the main hero is the one who assists.
            if (!info->mainHero) {
                engine::trace("[assist choice] player " + std::to_string(info->uid) + " has no main hero (mHero); left out");
                continue;
            }
            cards.push_back(std::make_shared<SelectAssistFriendPanelView>(info));
        }
    else
        engine::trace("[assist choice] the player list is not an array; the list stays empty");
    for (const auto& card : cards) {
        // Held weakly: a strong pointer inside the card's own listener would make the card own
        // itself and never be freed.
        const std::weak_ptr<SelectAssistFriendPanelView> weak = card;
        _cardListeners.push_back(card->addEventListener(engine::DisplayEvent::TRIGGERED, [this, weak](engine::Event& e) {
            auto c = weak.lock();
            // Counts only an event the card itself has sent; one that bubbles up from a child has
            // a different target.
            if (c && e.target() == static_cast<engine::EventDispatcher*>(c.get())) onCardTap(c);
        }));
    }
    // The listeners were added in this same order, which is what lets clearCards() and dispose()
    // pair them by index.
    _cards = std::move(cards);
    // Two cards and the gap take 455 + 12 + 455 = 922, which just fits into LIST_W 923.
    addTwoPerLine(*_list, _cards, SelectAssistFriendPanelView::W, SPACING);
    LoadingSpinner::hide();
}

void SelectAssistFriendPanel::clearCards() {
    _list->setVerticalScrollPosition(0);
    // Must run before either vector is cleared, since it needs both the card and its handle.
    for (std::size_t i = 0; i < _cards.size(); ++i) _cards[i]->removeEventListener(_cardListeners[i]);
    _cardListeners.clear();
    _cards.clear();
    // A choice from the old list must not outlive its card, or onConfirm() would start the battle
    // with a player no longer shown.
    _choice.reset();
    _list->removeAll(true);
}

// Toggles the choice. With A chosen, a tap on B hides A's marker, shows B's and makes B the
// choice; a second tap on B leaves none. It relies on the card having made its marker before
// sending the event.
void SelectAssistFriendPanel::onCardTap(const std::shared_ptr<SelectAssistFriendPanelView>& card) {
    if (!card || TutorialLogic::timeLock()) return;
    if (card->getSelected()) {
        card->setSelected(false);
        _choice.reset();
    } else {
        for (const auto& c : _cards) c->setSelected(false);
        card->setSelected(true);
        _choice = card->info();
    }
    TutorialLogic::showNextStep();
}

// Without a choice nothing changes and the panel stays open after the toast.
void SelectAssistFriendPanel::onConfirm() {
    if (!_choice) {
        TextAlert::showTextTips(MSG_NO_CHOICE);
        return;
    }
    // Stored as a std::shared_ptr<PlayerInfo>; whoever reads it has to any_cast to exactly that
    // type.
    _data.assistInfo = _choice;
    startBattle();
}

void SelectAssistFriendPanel::onSkip() {
    // An empty any stands for no assistant, and also clears whatever initData() brought along in
    // this field.
    _data.assistInfo = std::any();
    startBattle();
}

void SelectAssistFriendPanel::startBattle() {
    // The switch hides (and disposes) this panel: the data goes by value.
    auto keep = shared_from_this();
    Q::setPanelState(Q::STATE_IN_GAME, _data);
}

void SelectAssistFriendPanel::onBack() { Q::setToLastState(); }

void SelectAssistFriendPanel::hide() { hideAndDispose(); }

// Safe to repeat: the flag lets a second call return at once.
void SelectAssistFriendPanel::dispose() {
    if (_disposed) return;
    _disposed = true;
    // Expires the weak pointer of a list request still under way, so its reply leaves the panel
    // alone.
    _alive.reset();
    for (std::size_t i = 0; i < _cards.size(); ++i) _cards[i]->removeEventListener(_cardListeners[i]);
    _cardListeners.clear();
    _cards.clear();
    _choice.reset();
    if (_confirmBtn) _confirmBtn->removeEventListener(_confirmListener);
    if (_skipBtn) _skipBtn->removeEventListener(_skipListener);
    AppPanel::dispose();
}

}  // namespace varnholt
