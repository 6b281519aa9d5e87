/*
 * Lets a new player choose a starter hero and confirm the choice. A card tap goes to selectCard,
 * which marks the card and passes its position to the tip; the panel keeps no copy and reads it
 * back through the tip's index(). onConfirm sends the choice and disables the button until
 * onSelected or onRefused enables it again. onSelected checks the reply before it touches the
 * player data. The position indexes both NEW_PLAYER_HEROS and NEW_PLAYER_SOULS, so the two lists
 * must keep the same order.
 */
#include "panelModules/heroSelectedPanel/HeroSelectedPanel.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/gameConst/HeroConst.h"
#include "data/info/HeroPool.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/heroSelectedPanel/HeroSelectedTip.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "ui/Alert.h"
#include "ui/HeroCard.h"
#include "utils/GameUtils.h"

namespace varnholt {

HeroSelectedPanel::HeroSelectedPanel(const std::string& name) : AppPanel(name) { build(); }

void HeroSelectedPanel::build() {
    // Added to the x of everything placed here; title and tip are centred in a layout 960 wide
    // that starts at this offset.
    const double detalX = GameConstData::getDetalX();
    auto title = TextureManager::createTitle(TITLE);
    title->setPos(detalX + (960 - title->width()) / 2, 10);
    addChild(title);

    _cardBox = std::make_shared<HBox>();
    for (std::size_t i = 0; i < HeroConst::NEW_PLAYER_HEROS.size(); ++i) {
        auto card = std::make_shared<HeroCard>(HeroConst::NEW_PLAYER_HEROS[i], true);
        // A copy for each card, captured by value, so that every listener keeps its own position.
        const int index = static_cast<int>(i);
        card->addEventListener(engine::DisplayEvent::TRIGGERED, [this, index](engine::Event&) { selectCard(index); });
        _cards.push_back(card);
    }
    // The cards stand one tip pointer step apart, so that the pointer stands
    // under the card chosen.
    if (!_cards.empty()) _cardBox->setSpacing(HeroSelectedTip::CARD_STEP - _cards.front()->width());
    // The spacing is taken from the first card, so the step of 275 holds as long as the cards are
    // equally wide: a width of 250 gives a gap of 25.
    for (const auto& card : _cards) _cardBox->add(card);
    _cardBox->setPos(CARDS_X + detalX, CARDS_Y);
    addChild(_cardBox);

    _tip = std::make_shared<HeroSelectedTip>();
    _tip->setPos(detalX + (960 - HeroSelectedTip::WIDTH) / 2.0, TIP_Y);
    // Hidden until a card is tapped. onConfirm takes a visible tip as the sign that a choice was
    // made, because the tip's index is 0 from the start and can't tell.
    _tip->setVisible(false);
    _tip->confirmBtn()->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onConfirm(); });
    addChild(_tip);
}

void HeroSelectedPanel::selectCard(int index) {
    // Goes through all cards, so the one marked earlier loses its mark in the same pass.
    for (std::size_t i = 0; i < _cards.size(); ++i) _cards[i]->setSelected(static_cast<int>(i) == index);
    _tip->setVisible(true);
    _tip->setIndex(index);
}

void HeroSelectedPanel::onConfirm() {
    if (!_tip->visible()) return;
    if (!ConfigInfo::ISNET) {
        QelPanelManager::setToMain();
        return;
    }
    // Keeps a second tap from sending another request while this one is running.
    enableConfirm(false);
    // The reply may come after the panel is gone. live gives the panel only if it still exists and
    // hasn't been disposed; the second test matters because a reference elsewhere can keep a
    // disposed panel alive. Otherwise the reply is ignored.
    std::weak_ptr<engine::DisplayObject> self = weak_from_this();
    auto live = [self]() -> std::shared_ptr<HeroSelectedPanel> {
        auto panel = std::dynamic_pointer_cast<HeroSelectedPanel>(self.lock());
        return panel && !panel->_disposed ? panel : nullptr;
    };
    const auto heroId = HeroConst::NEW_PLAYER_HEROS[static_cast<std::size_t>(_tip->index())];
    UrlLoaderService::selectHero(
        heroId,
        [live](const nlohmann::json& reply) {
            if (auto panel = live()) panel->onSelected(reply);
        },
        [live](const nlohmann::json& reply) {
            if (auto panel = live()) panel->onRefused(reply);
        });
}

void HeroSelectedPanel::onSelected(const nlohmann::json& reply) {
    // Done before the reply is checked, so that the early return below leaves a button that can be
    // used again.
    enableConfirm(true);
    const auto& hero = detail::recordField(reply, "hero");
    const auto heroId = detail::numberOf(detail::recordField(hero, "heroId"));
    const auto heroSid = detail::numberOf(detail::recordField(hero, "heroSid"));
    if (!heroId || !heroSid || detail::recordInt(hero, "heroId") <= 0) {
        // Nothing of a reply without the hero is taken; the choice stays open.
        engine::trace(std::string("[hero choice] the reply of /User/selectHero lacks hero.") +
                      (heroId ? "heroSid" : "heroId") + "; no hero was given");
        return;
    }
    auto& me = GameUtils::myInfo();
    // The reset comes before the hero and the souls are added, so that they go into the fresh
    // data.
    me.resetBase();
    const int sid = detail::recordInt(hero, "heroSid");
    me.addHero(HeroPool::createNewHero(detail::recordInt(hero, "heroId"), sid));
    // Takes the server id, not the hero id, and follows addHero so that the hero with that id is
    // already there.
    me.setMainHero(sid);
    // Position 1, for example, gives the heroes listed in NEW_PLAYER_SOULS[1], ten souls each.
    for (int soul : HeroConst::NEW_PLAYER_SOULS[static_cast<std::size_t>(_tip->index())])
        me.addHeroSoul(HeroPool::createHeroSoul(soul, HeroSelectedTip::SOULS_EACH));
    QelPanelManager::setToMain();
}

void HeroSelectedPanel::onRefused(const nlohmann::json& reply) {
    enableConfirm(true);
    Alert::show(detail::recordText(reply, "server_msg"));
}

void HeroSelectedPanel::enableConfirm(bool enabled) {
    if (_tip && _tip->confirmBtn()) EnableUtils::setButtonEnable(_tip->confirmBtn(), enabled);
}

void HeroSelectedPanel::hide() {
    // Holds the panel until hide returns, as hideAndDispose may drop the last other reference to
    // it.
    auto self = shared_from_this();
    hideAndDispose();
    // Comes after the panel is disposed, because the tip's pointer image is taken from this atlas.
    TextureManager::disposeAtlas(TextureManager::ATLAS_TUTORIAL);
}

void HeroSelectedPanel::dispose() {
    // Lets the base class clean up only once. The flag is also what the reply callbacks of
    // onConfirm test.
    if (_disposed) return;
    _disposed = true;
    AppPanel::dispose();
}

}  // namespace varnholt
