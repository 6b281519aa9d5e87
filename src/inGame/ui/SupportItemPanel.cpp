/*
 * Shows the support items as a row of cards in a popup and holds the battle while it is open. The
 * constructor builds the header, which depends on the battle's type, and one card for each item
 * id; show() opens the popup, pauses the scene and tells the cards. The panel closes either
 * through a card's completion event or through the close button, and _closed lets only the first
 * of these act. Changes of gold or diamonds reach the header through updateMoney().
 */
#include "inGame/ui/SupportItemPanel.h"

#include <any>

#include "data/gameConst/GameConstData.h"
#include "data/gameConst/LevelConst.h"
#include "data/gameConst/SkillConst.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "data/staticData/sds/SupportItemSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Event.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/ui/SupportItemPanelItemView.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/PopupManager.h"
#include "ui/detail/LoadedArt.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

constexpr std::uint32_t RULE_COLOR = 0xBAA37A;
constexpr double RULE_WIDTH = 800;
constexpr double RULE_Y = 105;
constexpr double COIN_X = 170;
constexpr double COIN_Y = 54;
constexpr double JADE_STEP = 140;
constexpr double MONEY_Y = 60;

std::shared_ptr<GameLab> moneyLab(int width, const std::string& text) {
    auto lab = std::make_shared<GameLab>(width, 30, text, TextureManager::DEFAULT_FONT, 24,
                                         SupportItemPanelItemView::NAME_COLOR, true, 0,
                                         SupportItemPanelItemView::NAME_GLOW);
    lab->setHAlign(engine::HAlign::LEFT);
    return lab;
}

}  // namespace

SupportItemPanel::SupportItemPanel() {
    auto frame = TextureManager::getPanelBG();
    frame->setWidth(PANEL_WIDTH);
    frame->setHeight(PANEL_HEIGHT);
    addChild(frame);

    auto title = TextureManager::createTitle(TITLE);
    // Half the title's height lies above the panel, so it straddles the top edge.
    title->setPos((PANEL_WIDTH - title->width()) / 2, -title->height() / 2);
    addChild(title);

    auto rule = std::make_shared<engine::Quad>(RULE_WIDTH, 1, RULE_COLOR);
    rule->setPos((PANEL_WIDTH - RULE_WIDTH) / 2, RULE_Y);
    rule->setTouchable(false);
    addChild(rule);

    // An endless battle gets a fixed text here. Only the other types get the money labels and
    // their listeners, so _goldLab stays null in an endless battle.
    if (GameSceneUtil::gameType() == LevelConst::TYPE_ENDLESS) {
        _endlessLab = moneyLab(PANEL_WIDTH - 100, ENDLESS_TEXT);
        _endlessLab->setPos(50, 65);
        addChild(_endlessLab);
    } else {
        buildMoneyLine();
    }

    auto row = std::make_shared<HBox>(2);
    for (int id : StaticData::getAllSupportItemIDs()) {
        auto card = std::make_shared<SupportItemPanelItemView>(id);
        // The handler captures a raw this; _alive is passed as its lifetime token, and dispose()
        // resets it.
        card->addEventListener(SupportItemPanelItemView::SUPPORT_ITEM_COMPLETE, _alive,
                               [this](engine::Event& event) { onComplete(event); });
        _cards.push_back(card);
        row->add(card);
    }
    row->setSpacing(CARD_SPACING);
    // The row's width depends on its cards and their spacing, so it is centred only after both are
    // set.
    row->setPos((PANEL_WIDTH - row->width()) / 2, CARDS_Y);
    addChild(row);

    buildCloseBtn();
}

void SupportItemPanel::buildMoneyLine() {
    auto caption = moneyLab(COIN_X - 40, MONEY_CAPTION);
    caption->setPos(40, MONEY_Y);
    addChild(caption);
    double x = COIN_X;
    // Draws at the current x, which it captures by reference, and returns the picture's width;
    // without the texture it returns 36, so the labels keep their places.
    auto icon = [&](const char* name) {
        if (auto texture = detail::loadedTexture(TextureManager::ATLAS_MAIN_UI, name, "SupportItemPanel")) {
            auto image = std::make_shared<engine::Image>(std::move(texture));
            image->setPos(x, COIN_Y);
            addChild(image);
            return image->width();
        }
        return 36.0;
    };
    const double coinWidth = icon("icon_coin");
    // Each currency has a column of 140. With a coin of 36 the label starts at 170 + 36 + 4 = 210
    // and is 96 wide, ending at 306, 4 short of the next icon at 310.
    _goldLab = moneyLab(static_cast<int>(JADE_STEP - coinWidth - 8), "");
    _goldLab->setPos(x + coinWidth + 4, MONEY_Y);
    addChild(_goldLab);
    x += JADE_STEP;
    const double jadeWidth = icon("icon_diamond");
    _diamondLab = moneyLab(static_cast<int>(JADE_STEP - jadeWidth - 8), "");
    _diamondLab->setPos(x + jadeWidth + 4, MONEY_Y);
    addChild(_diamondLab);
    updateMoney();

    auto& my = GameUtils::myInfo();
    for (const char* name : {MyEvent::GOLD_CHANGE, MyEvent::DIAMOND_CHANGE})
        my.addEventListener(name, _alive, [this](engine::Event&) { updateMoney(); });
}

void SupportItemPanel::updateMoney() {
    // Both labels are made together, so one check covers the two.
    if (!_goldLab) return;
    auto& my = GameUtils::myInfo();
    _goldLab->setText(my.getGoldView());
    _diamondLab->setText(my.getDiamondView());
}

void SupportItemPanel::show() {
    // shared_from_this() needs a shared_ptr that already owns the panel, so show() cannot be
    // called from the constructor.
    auto self = std::dynamic_pointer_cast<IPopupable>(shared_from_this());
    PopupManager::show(self, false, false, true, true);
    setPos((GameConstData::STAGE_WIDTH - width()) / 2 + 10, 70);
    // The pause comes from here, so each way of closing has to settle whether the battle goes on.
    if (const auto& scene = GameFactory::gameScene) scene->pause();
    for (const auto& card : _cards) card->onShown();
}

void SupportItemPanel::onComplete(engine::Event& event) {
    if (_closed) return;
    int id = 0;
    // The event carries the item's id as an int; the id leads to the item's skill, and the skill
    // to its cast type.
    if (const auto* value = std::any_cast<int>(&event.data())) id = *value;
    const int castType = StaticData::getSkill(StaticData::getSupportItem(id)->skillId())->castType();
    // For these two cast types the panel closes without calling play() on the scene; the others
    // let the battle go on at once.
    if (castType != SkillConst::CAST_TYPE_SUP_ITEM_RANDOM_TARGET && castType != SkillConst::CAST_TYPE_SUP_ITEM_RESET_HEROES) {
        if (const auto& scene = GameFactory::gameScene) scene->play();
    }
    _closed = true;
    // Keeps the panel alive to the end of the handler, since hide() may drop the last other
    // reference to it.
    const auto keep = shared_from_this();
    hide();
}

void SupportItemPanel::closeBtnClickHandler() {
    if (_closed) return;
    // Set before hide(), so that a second click or a late card event finds the panel already
    // closed.
    _closed = true;
    const auto keep = shared_from_this();
    hide();
    // Closing by the button calls play() whatever the cards hold, as no item's cast type is
    // involved.
    GameFactory::play();
}

void SupportItemPanel::dispose() {
    _alive.reset();
    // The cards may outlive the panel if held elsewhere, so their completion listeners are taken
    // off before the list is cleared.
    for (const auto& card : _cards) card->removeEventListeners(SupportItemPanelItemView::SUPPORT_ITEM_COMPLETE);
    _cards.clear();
    PopupPanelBase::dispose();
}

}  // namespace varnholt
