/*
 * Keeps the button's text in step with the player state: the constructor subscribes update() to
 * the name change and calls it once for the first text, and update() picks the text, shrinks it to
 * labelRoom() and centres it.
 */
#include "login/account/AccountBtn.h"

#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/FitWidth.h"
#include "toolkit/slComponent/GameLab.h"
#include "utils/GameUtils.h"

namespace varnholt {

AccountBtn::AccountBtn()
    : ArrowButton("AccountBtn", std::make_shared<GameLab>(WIDTH, HEIGHT, "", TextureManager::DEFAULT_FONT,
                                                          FONT_SIZE, 0x000000)) {
    label()->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    _nameChange = GameUtils::myInfo().addEventListener(MyEvent::ACCOUNT_NAME_CHANGE, [this](engine::Event&) { update(); });
    update();
}

// The listener captures a raw this, so it must also go when the button is destroyed without
// dispose().
AccountBtn::~AccountBtn() { GameUtils::myInfo().removeEventListener(_nameChange); }

// With an arrow 20 px wide the room is 290 - 2 * (10 + 20 + 4) = 222; without an arrow it is 280.
double AccountBtn::labelRoom() const {
    // The centred label keeps clear of the arrow on its right, and as far from
    // the left edge.
    return arrowWidth() > 0 ? WIDTH - 2 * (10 + arrowWidth() + ARROW_GAP) : WIDTH - 10;
}

void AccountBtn::update() {
    const auto& lab = label();
    // The base dispose() clears the label, so a later call does nothing.
    if (!lab) return;
    const auto& me = GameUtils::myInfo();
    std::string text = me.accountName;
    if (text.empty()) text = me.isNullAccount ? TEXT_NOT_LOGGED_IN : TEXT_NOT_BOUND;
    lab->setText(text);
    fitWidth(*lab, labelRoom(), FONT_SIZE);
    centreLabel();
}

void AccountBtn::dispose() {
    GameUtils::myInfo().removeEventListener(_nameChange);
    ArrowButton::dispose();
}

}  // namespace varnholt
