/*
 * Builds the shop screen once in the constructor, then lets two later inputs reshape it: the list
 * of used double bonuses and the player's first-payment state. The list, from the server or empty
 * when offline, goes through applyDoubleInfo, which reveals the grid and sets each offer's bonus.
 * updateFirstPay runs on show and on FIRSTPAY_CHANGE, and adds or removes the entry button to
 * match. Replies can come after the screen has closed, so they first check _alive or a weak
 * pointer, together with _disposed. Leaving through hide disposes the screen.
 */
#include "panelModules/cashShop/CashShopPanel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/PaySDS.h"
#include "engine/controls/Scale3Image.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/cashShop/CashShopItem.h"
#include "toolkit/slComponent/BoxLayout.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "utils/GameUtils.h"
#include "data/info/detail/RecordFields.h"

namespace varnholt {

namespace {
using Q = QelPanelManager;
using TM = TextureManager;
// Gap between tiles in both directions. The constructor also uses it to compute the grid's width,
// so layout and centring agree.
constexpr double kSpace = 30;
// Relative to the panel. Two rows end at 105 + 195 + 30 + 195 = 525, just above the separator line
// at 550.
constexpr double kGridY = 105;
constexpr double kShownY = 60;
// The title's top at the panel's (60 px down the screen): below the status
// bar's counters, which end 55 px down and would cover a title raised above it.
constexpr double kTitleY = 0;
// Negative because the panel itself sits 60 px down: -50 puts the button 10 px below the top of
// the screen.
constexpr double kBackY = -50;
}  // namespace

// Collects the pay rows with their amounts, sorts them and cuts the list. Amounts 30, 100 and 30
// under ids 4, 2 and 1 come out as ids 2, 1, 4. Ids without a row are dropped before the sort, so
// they take up no tile.
std::vector<int> CashShopPanel::offerIds() {
    struct Offer {
        int id, amount;
    };
    std::vector<Offer> offers;
    for (const int id : StaticData::getAllPayIDs())
        if (const auto row = StaticData::getPay(id)) offers.push_back({id, row->amount()});
    // A stable order whatever the table's registry lists first.
    std::sort(offers.begin(), offers.end(),
              [](const Offer& a, const Offer& b) { return a.amount != b.amount ? a.amount > b.amount : a.id < b.id; });
    std::vector<int> ids;
    for (const auto& offer : offers) {
        // One of the six tiles belongs to the month card, which leaves five for offers.
        if (int(ids.size()) == MAX_TILES - 1) break;
        ids.push_back(offer.id);
    }
    return ids;
}

CashShopPanel::CashShopPanel(const std::string& panelName) : AppPanel(panelName, true) {
    const double stageW = GameConstData::STAGE_WIDTH;
    if (auto title = TM::createImage(TM::ATLAS_MAIN_UI, "cashShopTitle")) {
        title->setPos((stageW - title->width()) / 2, kTitleY);
        addChild(title);
    }
    auto line = Scale9ImageFactory::getCashShopLine(842);
    line->setPos((stageW - 842) / 2, 550);
    line->setTouchable(false);
    addChild(line);

    _grid = std::make_shared<BoxLayout>(3, 2);
    _grid->setHSpace(kSpace);
    _grid->setVSpace(kSpace);
    // Added first, so the month card is the first item of the grid. It has no pay row, and
    // applyDoubleInfo recognises it by that.
    auto monthCard = std::make_shared<CashShopItem>();
    monthCard->showMonthCardPay();
    _tiles.push_back(monthCard);
    for (const int id : offerIds()) {
        auto tile = std::make_shared<CashShopItem>();
        tile->setPayID(id);
        _tiles.push_back(tile);
    }
    for (const auto& tile : _tiles) _grid->addItem(tile);
    // Counts the columns really filled, so that a short pay table is centred too: three columns
    // give 3 * 228 + 2 * 30 = 744 px, two give 486.
    const int cols = std::min<int>(3, int(_tiles.size()));
    const double gridW = cols * CashShopItem::W + (cols - 1) * kSpace;
    _grid->setPos((stageW - gridW) / 2, kGridY);
    addChild(_grid);

    // The listener captures a bare this, while the player info is not owned by the screen; both
    // dispose and the destructor therefore take it off.
    auto& my = GameUtils::myInfo();
    _firstPayChange = my.addEventListener(MyEvent::FIRSTPAY_CHANGE, [this](engine::Event&) { updateFirstPay(); });

    if (ConfigInfo::ISNET) {
        LoadingSpinner::show();
        _grid->setVisible(false);
        // A refusal leaves the grid hidden until the next entry; the spinner goes.
        _doubleEnd = ServiceLoader::watchUnsuccessfulEnd("/Activity/getPayDoubleInfo", [] { LoadingSpinner::hide(); });
        // Built before any shared owner exists: the reply checks the screen's token.
        UrlLoaderService::getPayDoubleInfo([this, alive = std::weak_ptr<int>(_alive)](const nlohmann::json& data) {
            // Runs before the check below, so the spinner goes even when the screen was closed
            // during the wait.
            LoadingSpinner::hide();
            // The order matters: once the token has expired the object may be destroyed, and
            // reading _disposed would touch freed memory.
            if (alive.expired() || _disposed) return;
            _doubleEnd.reset();
            applyDoubleInfo(data);
        });
    } else {
        // An empty list means no double is used, so the offers keep theirs. The same call sets the
        // grid's visibility.
        applyDoubleInfo(nlohmann::json::array());
    }
}

// Covers a screen destroyed without dispose; after dispose the handle is already cleared and
// nothing is removed twice.
CashShopPanel::~CashShopPanel() {
    if (_firstPayChange.valid()) GameUtils::myInfo().removeEventListener(_firstPayChange);
}

// Needs a shared owner to exist already: in the constructor shared_from_this would throw, which is
// why the request there uses the _alive token instead.
std::weak_ptr<CashShopPanel> CashShopPanel::weakSelf() {
    return std::static_pointer_cast<CashShopPanel>(shared_from_this());
}

// The list holds values of getDouble, not pay ids: with [2, 5] the offer whose getDouble is 5
// loses its double bonus. Entries that are not integers are skipped.
void CashShopPanel::applyDoubleInfo(const nlohmann::json& used) {
    std::vector<int> numbers;
    if (used.is_array()) {
        for (const auto& n : used)
            if (n.is_number_integer()) numbers.push_back(detail::intOf(n));
    } else {
        engine::trace("[cash shop] the used double bonuses are not a list; none counts as used");
    }
    // Decided again here because the reply may come after show, and must not reveal the grid in
    // the closed-shop build.
    _grid->setVisible(!ConfigInfo::vardeck_test);
    for (const auto& tile : _tiles) {
        const auto& row = tile->paySDS();
        if (!row) continue;
        // A row whose getDouble is 0 never counts as used, even if the list contains a 0.
        const bool usedUp = row->getDouble() > 0 &&
                            std::find(numbers.begin(), numbers.end(), row->getDouble()) != numbers.end();
        tile->setCanFristDouble(!usedUp);
    }
}

void CashShopPanel::show() {
    AppPanel::show();
    setY(kShownY);
    if (_backBtn) _backBtn->setY(kBackY);
    if (ConfigInfo::vardeck_test) {
        _grid->setVisible(false);
        // Created once, so a repeated show does not stack a second label.
        if (!_closedLab) {
            _closedLab = std::make_shared<GameLab>(300, 44, "暂未开放", TM::DEFAULT_FONT, 32, TM::COLOR_BROWN);
            // Centres the label in the stage area below the panel's top; 22 is half of the label's
            // height of 44.
            _closedLab->setPos((GameConstData::STAGE_WIDTH - 300) / 2, (GameConstData::STAGE_HEIGHT - kShownY) / 2 - 22);
            addChild(_closedLab);
        }
    }
    updateFirstPay();
}

// Can be called any number of times: a paid player loses the button and its label, an unpaid one
// gets them unless they are already there.
void CashShopPanel::updateFirstPay() {
    if (_disposed) return;
    if (GameUtils::myInfo().hasFirstPayed()) {
        if (_firstPayBtn) {
            _firstPayBtn->removeEventListener(_firstPayTap);
            _firstPayBtn->removeFromParent(true);
            _firstPayBtn.reset();
        }
        if (_firstPayLab) {
            _firstPayLab->removeFromParent(true);
            _firstPayLab.reset();
        }
        return;
    }
    if (_firstPayBtn) return;
    _firstPayBtn = TM::createGameBtn(TM::ATLAS_MAIN_UI, "首充双倍");
    // Without the button there is no label either, and the next call tries again.
    if (!_firstPayBtn) return;
    const double x = 730 + GameConstData::getDetalX();
    _firstPayBtn->setPos(x, 0);
    addChild(_firstPayBtn);
    _firstPayTap = _firstPayBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onFirstPay(); });
    _firstPayLab = std::make_shared<GameLab>(220, 24, "首次充值可获首充奖励", TM::DEFAULT_FONT, 18, TM::COLOR_BROWN);
    // Centres the 220 px label under the button: a button 100 px wide shifts it by (100 - 220) / 2
    // = -60.
    _firstPayLab->setPos(x + (_firstPayBtn->width() - 220) / 2, _firstPayBtn->height() + 2);
    addChild(_firstPayLab);
    // Children added later lie on top, so the back button is moved to the end to stay above the
    // new button and label.
    if (_backBtn) setChildIndex(_backBtn.get(), numChildren() - 1);
}

// Online the activity data is fetched first and the screen changes when it arrives; offline the
// same state opens at once with null data.
void CashShopPanel::onFirstPay() {
    if (!ConfigInfo::ISNET) {
        hide();
        Q::setPanelState(Q::STATE_GAME_EVENT, GameEventStateData{nullptr, 9});
        return;
    }
    LoadingSpinner::show();
    _activityEnd = ServiceLoader::watchUnsuccessfulEnd("/Activity/getActivityInfo", [] { LoadingSpinner::hide(); });
    auto weak = weakSelf();
    UrlLoaderService::getActivityInfo([weak](const nlohmann::json& data) {
        LoadingSpinner::hide();
        auto self = weak.lock();
        // If the player left during the wait, the reply must not pull them to the activity screen.
        if (!self || self->_disposed) return;
        self->_activityEnd.reset();
        // This disposes the panel. The local shared pointer keeps the object alive until the
        // callback ends, and the next statement uses no member.
        self->hide();
        // The reply is copied into shared ownership, because the reference belongs to the callback
        // and the next screen needs the data longer.
        Q::setPanelState(Q::STATE_GAME_EVENT,
                         GameEventStateData{std::make_shared<const nlohmann::json>(data), 9});
    });
}

void CashShopPanel::onBack() { Q::setToMain(); }

void CashShopPanel::hide() { hideAndDispose(); }

// The flag and the token go first, so a callback arriving from here on finds the screen closed. A
// second call returns at once.
void CashShopPanel::dispose() {
    if (_disposed) return;
    _disposed = true;
    _alive.reset();
    _doubleEnd.reset();
    _activityEnd.reset();
    if (_firstPayChange.valid()) GameUtils::myInfo().removeEventListener(_firstPayChange);
    _firstPayChange = {};
    if (_firstPayBtn) _firstPayBtn->removeEventListener(_firstPayTap);
    _firstPayBtn.reset();
    _firstPayLab.reset();
    _closedLab.reset();
    if (_grid) _grid->removeAll(true);
    // _tiles still owns the tiles after the grid has let them go, so each one can be disposed here
    // before its pointer is dropped.
    for (const auto& tile : _tiles) tile->dispose();
    _tiles.clear();
    _grid.reset();
    AppPanel::dispose();
}

}  // namespace varnholt
