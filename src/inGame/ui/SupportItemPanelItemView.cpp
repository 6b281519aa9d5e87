/*
 * Builds the card once in the constructor from the item's static data, then only switches its
 * button and badge through onShown() and setFreeUseCount(). A tap runs onBtnClick(), which picks
 * one of two paths by battle type: story levels check the balance and go through useSupportItem(),
 * endless battles check the free uses. Both paths end in supportItemLogic(), which changes the
 * player state and calls the scene, and both dispatch SUPPORT_ITEM_COMPLETE, though in opposite
 * order. Icons share one table of pending loads across cards.
 */
#include "inGame/ui/SupportItemPanelItemView.h"

#include <map>
#include <string>
#include <vector>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SupportItemSDS.h"
#include "engine/controls/Scale9Image.h"
#include "data/vo/GameSceneVO.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/asset/Asset.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "ui/Alert.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "ui/detail/LoadedArt.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

constexpr int PLATE_WIDTH = 105;
constexpr int PLATE_HEIGHT = 32;
constexpr double PLATE_TOP_ABOVE_BOTTOM = 38;
constexpr double DESC_GAP = 10;
constexpr int DESC_SIZE = 16;
constexpr std::uint32_t DESC_COLOR = 0x723000;

// The name and the badge number use the same colour and glow; only box, text and size differ.
std::shared_ptr<GameLab> nameStyleLab(int width, int height, const std::string& text, int size) {
    return std::make_shared<GameLab>(width, height, text, TextureManager::DEFAULT_FONT, size,
                                     SupportItemPanelItemView::NAME_COLOR, true, 0,
                                     SupportItemPanelItemView::NAME_GLOW);
}

}  // namespace

SupportItemPanelItemView::SupportItemPanelItemView(int supportItemId) : _sds(StaticData::getSupportItem(supportItemId)) {
    // Equal margins left, right and above the icon: (136 - 128) / 2 = 4.
    const double margin = (CARD_WIDTH - ICON_SIZE) / 2.0;
    addChild(Scale9ImageFactory::getSupportItemPanelItemViewFrame(CARD_WIDTH, CARD_HEIGHT));

    auto icon = createIcon(supportItemId);
    icon->setPos(margin, margin);
    addChild(icon);

    const double plateY = CARD_HEIGHT - PLATE_TOP_ABOVE_BOTTOM;
    auto plate = std::make_shared<engine::Sprite>();
    plate->addChild(Scale9ImageFactory::getSupportItemCoinBG(PLATE_WIDTH, PLATE_HEIGHT));
    // One currency decides both the picture and the number: a gold price other than 0 shows the
    // coin and gold(), and a gold price of 0 shows the jade picture and diamond().
    const bool byGold = _sds->gold() != 0;
    // The texture can be null; the plate then has its price but no picture.
    if (auto coin = detail::loadedTexture(TextureManager::ATLAS_MAIN_UI, byGold ? "小金币" : "icon_diamond_s", "SupportItemPanelItemView")) {
        auto image = std::make_shared<engine::Image>(std::move(coin));
        image->setPos(4, (PLATE_HEIGHT - image->height()) / 2);
        plate->addChild(image);
    }
    _priceLab = std::make_shared<GameLab>(PLATE_WIDTH - 36, PLATE_HEIGHT, "", TextureManager::DEFAULT_FONT, 22,
                                          0xFFFFFF, true, 0, 0x000000);
    _priceLab->setPos(34, 0);
    // In an endless battle nothing is paid, so the plate shows dashes instead of a number.
    const bool endless = GameSceneUtil::gameType() == LevelConst::TYPE_ENDLESS;
    _priceLab->setText(endless ? PRICE_ENDLESS : std::to_string(byGold ? _sds->gold() : _sds->diamond()));
    plate->addChild(_priceLab);
    plate->setPos((CARD_WIDTH - PLATE_WIDTH) / 2.0, plateY);
    plate->setTouchable(false);
    addChild(plate);

    // The name fills the gap between icon and plate: the icon ends at 4 + 128 = 132 and the plate
    // starts at 210 - 38 = 172, which leaves 40 for the label.
    const double iconBottom = margin + ICON_SIZE;
    _nameLab = nameStyleLab(CARD_WIDTH, static_cast<int>(plateY - iconBottom), _sds->name().value_or(""), 24);
    _nameLab->setPos(0, iconBottom);
    addChild(_nameLab);

    // The 80-high text starts at 210 + 10 = 220 and so ends at 300, exactly where the button
    // begins. A taller box or a larger gap would run into the button.
    auto desc = std::make_shared<GameLab>(CARD_WIDTH - 10, 80, _sds->desc().value_or(""), TextureManager::DEFAULT_FONT,
                                          DESC_SIZE, DESC_COLOR, false, 2);
    desc->setHAlign(engine::HAlign::LEFT);
    desc->setVAlign(engine::VAlign::TOP);
    desc->setPos(5, CARD_HEIGHT + DESC_GAP);
    addChild(desc);

    _btn = TextureManager::createLab3Btn(LABEL_BUY);
    _btn->setPos((CARD_WIDTH - _btn->width()) / 2, BUTTON_Y);
    addChild(_btn);

    _badge = std::make_shared<engine::Sprite>();
    if (auto texture = detail::loadedTexture(TextureManager::ATLAS_INGAME, "数字底图", "SupportItemPanelItemView")) {
        auto image = std::make_shared<engine::Image>(std::move(texture));
        _badge->addChild(image);
    }
    // The label takes the size of the background picture, but at least 30 × 26, so the number
    // still has room when the texture is missing and the badge is 0 wide.
    _badgeLab = nameStyleLab(static_cast<int>(std::max(30.0, _badge->width())),
                             static_cast<int>(std::max(26.0, _badge->height())), "", 18);
    _badge->addChild(_badgeLab);
    // Placed only after its children are added, because the width comes from them. The badge
    // sticks out 8 past the right and top edges: at width 30 it spans x 114 to 144 on the 136-wide
    // card.
    _badge->setPos(CARD_WIDTH - _badge->width() + 8, -8);
    _badge->setTouchable(false);
    _badge->setVisible(false);
    addChild(_badge);

    // Over everything: the card, its description and its button.
    _tap = TextureManager::createAlphaGameBtn(CARD_WIDTH, static_cast<int>(BUTTON_Y + _btn->height()));
    // The listener captures a bare this, which avoids a cycle of ownership between card and tap
    // area; dispose() therefore has to remove it.
    _tap->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onBtnClick(); });
    addChild(_tap);
}

int SupportItemPanelItemView::supportItemId() const { return _sds->id(); }

void SupportItemPanelItemView::onShown() {
    setFreeUseCount(GameUtils::myInfo().getSupportFreeUseCount(_sds->id()));
}

// _freeUseCount starts at -1, so the first call gets past the comparison even with a count of 0
// and sets the button's state.
void SupportItemPanelItemView::setFreeUseCount(int count) {
    if (count == _freeUseCount) return;
    _freeUseCount = count;
    if (GameSceneUtil::gameType() != LevelConst::TYPE_ENDLESS) {
        _badge->setVisible(false);
        _btn->setContent(LABEL_BUY);
        return;
    }
    _badgeLab->setText(std::to_string(count));
    _badge->setVisible(count > 0);
    // Greyed only: the tap area over it still answers.
    EnableUtils::setOnlyEnableFilter(_btn, count > 0);
    _btn->setContent("使用(" + std::to_string(count) + ")");
}

void SupportItemPanelItemView::onBtnClick() {
    auto& my = GameUtils::myInfo();
    if (GameSceneUtil::gameType() != LevelConst::TYPE_ENDLESS) {
        // A balance equal to the price is enough: with a price of 20 and 20 jade, 20 > 20 is false
        // and the purchase goes on. Jade is tested first, so a player short of both sees the jade
        // message.
        if (_sds->diamond() > 0 && _sds->diamond() > my.diamond()) {
            TextAlert::showTextTips(MSG_NO_JADE);
        } else if (_sds->gold() > 0 && _sds->gold() > my.gold()) {
            TextAlert::showTextTips(MSG_NO_GOLD);
        } else {
            useSupportItem();
        }
        return;
    }
    if (my.getSupportFreeUseCount(_sds->id()) <= 0) {
        Alert::show(MSG_NO_FREE_USE);
        return;
    }
    // The dispatch lets the popup hide and drop its cards, while supportItemLogic() still uses
    // members afterwards; this reference keeps the card alive until the method returns.
    const auto keep = shared_from_this();
    UrlLoaderService::useSupportItem(_sds->id(), true, true, [](const nlohmann::json&) {});
    dispatchEventWith(SUPPORT_ITEM_COMPLETE, false, _sds->id());
    supportItemLogic();
}

void SupportItemPanelItemView::useSupportItem() {
    // Holds the card through the battle call and the dispatch, either of which may lead to its
    // release.
    const auto keep = shared_from_this();
    if (ConfigInfo::ISNET) {
        // Blocks a second tap while the use is in progress; supportItemLogic() turns touches back
        // on as its last step, without waiting for the reply.
        setTapEnabled(false);
        UrlLoaderService::useSupportItem(_sds->id(), false, false, [](const nlohmann::json&) {});
    }
    supportItemLogic();
    dispatchEventWith(SUPPORT_ITEM_COMPLETE, false, _sds->id());
}

void SupportItemPanelItemView::supportItemLogic() {
    ++GameScene::supportUseCount;
    auto& my = GameUtils::myInfo();
    // Only an endless battle spends free uses. The other branch subtracts both prices, and a price
    // of 0 leaves its balance as it was. Affordability is checked in onBtnClick(), not here.
    if (GameSceneUtil::gameType() == LevelConst::TYPE_ENDLESS && my.getSupportFreeUseCount(_sds->id()) > 0) {
        my.decFreeUse(_sds->id());
    } else {
        my.setGold(my.gold() - _sds->gold());
        my.setDiamond(my.diamond() - _sds->diamond());
    }
    if (const auto& scene = GameFactory::gameScene) scene->useSupportItem(_sds->id());
    setTapEnabled(true);
}

void SupportItemPanelItemView::setTapEnabled(bool on) {
    _tap->setTouchable(on);
    _btn->setTouchable(on);
}

std::shared_ptr<engine::Sprite> SupportItemPanelItemView::createIcon(int supportItemId) {
    auto holder = std::make_shared<engine::Sprite>();
    holder->setTouchable(false);
    const std::string path = StaticData::getSupportItemIconPath(supportItemId);
    // Captures the path by value because the copy kept by the load callback runs after
    // createIcon() has returned.
    auto fill = [path](engine::Sprite& box) {
        if (auto image = Asset::createImage(path, false)) {
            image->setWidth(ICON_SIZE);
            image->setHeight(ICON_SIZE);
            box.addChild(image);
        }
    };
    // A picture already loaded is drawn at once; otherwise the caller gets an empty holder that is
    // filled later.
    if (Asset::getTexture(path)) {
        fill(*holder);
        return holder;
    }
    // One load for each picture, however many cards wait for it.
    static std::map<std::string, std::vector<std::weak_ptr<engine::Sprite>>> waiting;
    // The first card finds an empty list and starts the load; with a second card the size is 2, so
    // it only waits. Weak pointers let a card go before its picture arrives.
    auto& list = waiting[path];
    list.push_back(holder);
    if (list.size() > 1) return holder;
    Asset::addTextureByPath(path, path, [path, fill] {
        // The list is taken out and its entry erased before anything else, also when the load
        // failed. A leftover entry would make later cards wait for a load that nobody starts.
        const auto boxes = std::move(waiting[path]);
        waiting.erase(path);
        if (!Asset::getTexture(path)) return;
        for (const auto& weak : boxes)
            if (const auto box = weak.lock()) fill(*box);
    });
    return holder;
}

void SupportItemPanelItemView::dispose() {
    if (_tap) _tap->removeEventListeners();
    engine::Sprite::dispose();
}

}  // namespace varnholt
