/*
 * Builds a popup with a card for each of the towers 1 to kTowers, a help button and a close
 * button. The constructor does the whole layout and registers the listeners, and a tap on a card
 * hides the popup. The _closable flag decides where closing leads, not whether the close button is
 * built: when it is false, closeBtnClickHandler goes on to the main menu. dispose() unhooks the
 * listeners before the base class is disposed.
 */
#include "panelModules/towerGame/TowerGameDifficultySelectedPanel.h"

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HelpSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/towerGame/TowerGameSelectedItemView.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/TextDetailPanel.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr int kTowers = 3;
}  // namespace

TowerGameDifficultySelectedPanel::TowerGameDifficultySelectedPanel(bool closable) : _closable(closable) {
    addChild(TM::getSmallPanelBG(W, H));
    auto title = TM::createTitle("选择难度");
    title->setPos((W - title->width()) / 2, -title->height() / 2);
    addChild(title);
    auto rule = std::make_shared<GameLab>(W, 30, "勇者之塔和征服之塔每天只能选择其一进行挑战", TM::DEFAULT_FONT, 24,
                                          0xFFFBBE, true, 0, 0x8A3E00);
    rule->setPos(0, 52 - 15);
    rule->setTouchable(false);
    addChild(rule);

    _helpBtn = TM::createGameBtn(TM::ATLAS_MAIN_UI, "帮助");
    if (_helpBtn) {
        _helpBtn->setPos(770, 30);
        _helpListener = _helpBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [](engine::Event&) {
            // The help row may be absent; the panel then still opens, with an empty text.
            const auto row = StaticData::getHelp(HELP_ID);
            std::make_shared<TextDetailPanel>("帮  助", row ? row->content() : std::string())->show();
        });
        addChild(_helpBtn);
    }

    // Three cards have two gaps between them, so the gaps add 2 * 40 = 80 to the cards' widths.
    // Half of what is left of W becomes the left margin of card 1.
    const double rowW = kTowers * TowerGameSelectedItemView::W + (kTowers - 1) * CARD_GAP;
    for (int id = 1; id <= kTowers; ++id) {
        auto card = std::make_shared<TowerGameSelectedItemView>(id);
        card->setPos((W - rowW) / 2 + (id - 1) * (TowerGameSelectedItemView::W + CARD_GAP), CARD_Y);
        // Handles are stored in the order of _cards, because dispose() pairs the two lists by
        // index.
        _cardListeners.push_back(card->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) {
            // Kept alive to the end of the call: hiding releases the popup.
            auto self = shared_from_this();
            hide();
        }));
        addChild(card);
        _cards.push_back(card);
    }
    buildCloseBtn();
    // The frame is nearly as tall as the stage, so its corner lies under the
    // status bar: the close button goes inside the corner, clear of "返回".
    if (const auto& close = closeBtn()) close->setPos(W - close->width() - CLOSE_INSET, CLOSE_INSET);
}

TowerGameDifficultySelectedPanel::~TowerGameDifficultySelectedPanel() = default;

void TowerGameDifficultySelectedPanel::closeBtnClickHandler() {
    // Copied before the base handler runs, since closing can release the popup and its fields with
    // it.
    const bool toMain = !_closable;
    PopupPanelBase::closeBtnClickHandler();
    if (toMain) QelPanelManager::setToMain();
}

void TowerGameDifficultySelectedPanel::dispose() {
    if (_disposed) return;
    _disposed = true;
    if (_helpBtn) _helpBtn->removeEventListener(_helpListener);
    for (std::size_t i = 0; i < _cards.size(); ++i) _cards[i]->removeEventListener(_cardListeners[i]);
    _cards.clear();
    PopupPanelBase::dispose();
}

}  // namespace varnholt
