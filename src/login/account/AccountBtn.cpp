#include "login/account/AccountBtn.h"

#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/Scale9ImageBtn.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/detail/LoadedArt.h"
#include "utils/GameUtils.h"

namespace varnholt {

AccountBtn::AccountBtn() {
    _btn = std::make_shared<Scale9ImageBtn>(WIDTH, HEIGHT, Scale9ImageFactory::getLoginOutBGTexture());
    addChild(_btn);
    _label = std::make_shared<GameLab>(WIDTH, HEIGHT, "", TextureManager::DEFAULT_FONT, FONT_SIZE, 0x000000);
    _label->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    _label->setTouchable(false);
    addChild(_label);
    if (auto arrow = detail::loadedTexture(TextureManager::ATLAS_BASE_UI, "输入框指示", "AccountBtn")) {
        auto image = std::make_shared<engine::Image>(arrow);
        image->setTouchable(false);
        image->setPos(WIDTH - 10 - image->width(), (HEIGHT - image->height()) / 2);
        addChild(image);
        _arrowWidth = image->width();
    }
    _tap = _btn->addEventListener(engine::DisplayEvent::TRIGGERED,
                                  [this](engine::Event&) { dispatchEventWith(engine::DisplayEvent::TRIGGERED); });
    _nameChange = GameUtils::myInfo().addEventListener(MyEvent::ACCOUNT_NAME_CHANGE, [this](engine::Event&) { update(); });
    update();
}

AccountBtn::~AccountBtn() { GameUtils::myInfo().removeEventListener(_nameChange); }

double AccountBtn::labelRoom() const {
    // The centred label keeps clear of the arrow on its right, and as far from
    // the left edge.
    return _arrowWidth > 0 ? WIDTH - 2 * (10 + _arrowWidth + ARROW_GAP) : WIDTH - 10;
}

void AccountBtn::update() {
    if (!_label) return;
    const auto& me = GameUtils::myInfo();
    std::string text = me.accountName;
    if (text.empty()) text = me.isNullAccount ? TEXT_NOT_LOGGED_IN : TEXT_NOT_BOUND;
    _label->setFontSize(FONT_SIZE);
    _label->setText(text);
    const double room = labelRoom();
    while (_label->width() > room && _label->fontSize() > 1) _label->setFontSize(_label->fontSize() - 1);
    _label->setPos((WIDTH - _label->width()) / 2, (HEIGHT - _label->height()) / 2);
}

void AccountBtn::dispose() {
    if (_btn) _btn->removeEventListener(_tap);
    GameUtils::myInfo().removeEventListener(_nameChange);
    _btn.reset();
    _label.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
