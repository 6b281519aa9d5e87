/*
 * Shows a stack of consumables and runs its uses: through the hero picker, as an exchange of
 * fragments, or as a direct use of one or ten. Direct uses end in onUsed and exchanges in
 * onExChange, both static. They receive the stack strongly and the popup weakly, so a reply that
 * arrives after closing still changes the stack. While the popup is up, updateCount brings label
 * and buttons in line with the count and closes it when nothing is left.
 */
#include "ui/components/infoPopup/ShopItemInfoPopup.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/BonusConst.h"
#include "data/gameConst/ShopItemConst.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/selectHeroInList/SelectHeroInListPanel.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "tutorial/TutorialLogic.h"
#include "ui/LoadingSpinner.h"
#include "ui/TextAlert.h"
#include "ui/components/infoPopup/ItemDecomposeConfirmPopup.h"
#include "ui/components/infoPopup/detail/InfoPopupParts.h"
#include "ui/icon/Icons.h"
#include "data/info/detail/Numbers.h"

namespace varnholt {

namespace {
using TM = TextureManager;
using Q = QelPanelManager;

// A stack without a row has type 0.
int typeOf(const ShopItemInfo& info) {
    const auto row = info.sds();
    return row ? row->type() : 0;
}

// Nothing is used up here; the picker receives the item's id and how many to use.
void openPicker(int shopItemId, int useCount) {
    Q::setPanelState(Q::STATE_SELECT_HERO_IN_LIST, nlohmann::json{{"flag", SelectHeroInListPanel::EXP_FOOD},
                                                                   {"useCount", useCount},
                                                                   {"shopItemID", shopItemId}});
}
}  // namespace

ShopItemInfoPopup::ShopItemInfoPopup(std::shared_ptr<ShopItemInfo> info, bool showBtns)
    : InfoPopup("详  情", W, H), _info(std::move(info)), _showBtns(showBtns) {
    const auto row = _info->sds();
    _icon = std::make_shared<ShopItemIcon>(_info->id());
    _icon->setPos(MARGIN, 60);
    addChild(_icon);
    const double iconH = _icon->height();
    const double left = _icon->x() + _icon->width() + 14;
    _nameLab = detail::fitLab(row && row->name() ? *row->name() : "", 26, 0xFFFFFF);
    _nameLab->setPos(left, 60 + iconH / 4 - _nameLab->height() / 2);
    addChild(_nameLab);
    _countLab = detail::fitLab("数量：", 22, 0x4B2008);
    _countLab->setPos(left, 60 + iconH * 3 / 4 - _countLab->height() / 2);
    addChild(_countLab);

    auto effect = detail::halfFrame(W - 2 * MARGIN, 70);
    effect->setPos(MARGIN, 60 + iconH + 20);
    addChild(effect);
    _descLab = detail::infoLab(465, 60, "效果：" + (row && row->desc() ? *row->desc() : ""), 20, TM::COLOR_BROWN, 10);
    _descLab->setPos(effect->x() + 10, effect->y() + 8);
    addChild(_descLab);
    auto story = detail::halfFrame(W - 2 * MARGIN, 70);
    // The effect frame is 70 high, so the story frame follows it with a gap of 10.
    story->setPos(MARGIN, effect->y() + 70 + 10);
    addChild(story);
    _storyLab = detail::infoLab(465, 60, "简介：" + (row ? row->story() : std::string()), 20, TM::COLOR_BROWN, 10);
    _storyLab->setPos(story->x() + 10, story->y() + 8);
    addChild(_storyLab);

    if (_showBtns) {
        const bool fragments = typeOf(*_info) == ShopItemConst::TYPE_HERO_EVO_PIECE;
        _useBtn = TM::createLab11Btn(fragments ? "合成" : "使用");
        _tenUseBtn = TM::createLab12Btn("使用10次");
        // The gap of 30 between them has its middle 130 right of the centre.
        const double mid = W / 2.0 + 130;
        _tenUseBtn->setPos(mid - 15 - _tenUseBtn->width(), H - BTN_BOTTOM - _tenUseBtn->height());
        _useBtn->setPos(mid + 15, H - BTN_BOTTOM - _useBtn->height());
        _useL = _useBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onUse(); });
        _tenUseL = _tenUseBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onTenUse(); });
        // Fragments have no use of ten, and their one button appears only when the stack is enough
        // for at least one exchange. Dropped buttons are reset to null, which updateCount and
        // dispose check for.
        if (fragments) {
            _tenUseBtn->dispose();
            _tenUseBtn.reset();
            if (_info->count() >= ShopItemConst::EVO_EXCHANGE_COUNT) addChild(_useBtn);
            else {
                _useBtn->dispose();
                _useBtn.reset();
            }
        } else {
            addChild(_tenUseBtn);
            addChild(_useBtn);
        }
    }
    buildCloseBtn();
    // The popup has no parent yet, so an empty stack does not hide it here.
    updateCount();
}

ShopItemInfoPopup::~ShopItemInfoPopup() = default;

void ShopItemInfoPopup::show() {
    TutorialLogic::showNextStep();
    InfoPopup::show();
}

void ShopItemInfoPopup::updateCount() {
    // After dispose _info is null and there is nothing to update.
    if (!_info || !_countLab) return;
    _countLab->setText("数量：" + std::to_string(_info->count()));
    if (_tenUseBtn) _tenUseBtn->setVisible(_info->count() >= 10);
    // Comes last, since hiding may release the popup's members. The parent check keeps a closed
    // popup from being hidden twice.
    if (_info->count() <= 0 && parent()) hide();
}

void ShopItemInfoPopup::onUse() {
    switch (typeOf(*_info)) {
        case ShopItemConst::TYPE_HERO_EXP: openPicker(_info->id(), 1); break;
        // One click exchanges as many full sets as the stack holds, not just one.
        case ShopItemConst::TYPE_HERO_EVO_PIECE: evoItemExChange(); break;
        default: useShopItem(); break;
    }
}

void ShopItemInfoPopup::useShopItem() {
    // While the time lock holds, the click is dropped without any message.
    if (TutorialLogic::timeLock()) return;
    // Local copies for the callback, which must not reach through this: the popup may be closed
    // before the reply.
    const auto stack = _info;
    const std::weak_ptr<ShopItemInfoPopup> weak = std::static_pointer_cast<ShopItemInfoPopup>(shared_from_this());
    // In the tutorial the reward is made up locally and no request is sent, online or offline.
    // Each use takes the last id off _ids; once they run out the use gives nothing and the stack
    // keeps its count.
    if (TutorialLogic::isInTutorial()) {
        TutorialLogic::showNextStep();
        if (_ids.empty()) {
            engine::trace("[consumable popup] the tutorial's pieces are all given, this use gives nothing");
            return;
        }
        const int id = _ids.back();
        _ids.pop_back();
        onUsed(stack, BonusList{BonusEntry{BonusConst::TYPE_EQUIP, id, 0, 1}}, 1, weak);
        return;
    }
    if (!ConfigInfo::ISNET) {
        TextAlert::showTextTips(ItemDecomposeConfirmPopup::OFFLINE_TEXT);
        return;
    }
    LoadingSpinner::show();
    UrlLoaderService::useShopItem(stack->id(), [stack, weak](const nlohmann::json& data) {
        onUsed(stack, GameUtils::bonusListFromJson(data), 1, weak);
    });
}

void ShopItemInfoPopup::onTenUse() {
    // Experience items need a hero first, so ten of them go to the picker as useCount 10 and no
    // request is sent from here.
    if (typeOf(*_info) == ShopItemConst::TYPE_HERO_EXP) {
        openPicker(_info->id(), 10);
        return;
    }
    if (!ConfigInfo::ISNET) {
        TextAlert::showTextTips(ItemDecomposeConfirmPopup::OFFLINE_TEXT);
        return;
    }
    const auto stack = _info;
    const std::weak_ptr<ShopItemInfoPopup> weak = std::static_pointer_cast<ShopItemInfoPopup>(shared_from_this());
    LoadingSpinner::show();
    UrlLoaderService::useMulitiShopItem(stack->id(), 10, [stack, weak](const nlohmann::json& data) {
        // The 10 has to match the number in the request, because onUsed takes it off the stack and
        // multiplies the AP by it.
        onUsed(stack, GameUtils::bonusListFromJson(data), 10, weak);
    });
}

void ShopItemInfoPopup::onUsed(const std::shared_ptr<ShopItemInfo>& stack, const BonusList& rewards, int used,
                               const std::weak_ptr<ShopItemInfoPopup>& popup) {
    LoadingSpinner::hide();
    GameUtils::addBonusByServerData(rewards);
    const auto row = stack->sds();
    if (row && row->apRestore() > 0) {
        auto& my = GameUtils::myInfo();
        // The product is formed in 64 bits before addClamped adds it, so a large restore times the
        // count cannot overflow an int. A restore of 5 used 10 times asks for 50.
        my.setCurAP(detail::addClamped(my.curAP(), std::int64_t{row->apRestore()} * used));
    }
    auto shown = popup.lock();
    // A popup that was closed but is still referenced is treated as gone.
    if (shown && !shown->parent()) shown.reset();
    // Widened so the subtraction cannot overflow. A stack of 10 less 10 is set to 0 and the popup
    // closes; 12 less 10 goes on with 2, and updateCount then hides the button for ten. Setting 0
    // outright also keeps a count smaller than used from turning negative.
    if (std::int64_t{stack->count()} - used <= 0) {
        stack->setCount(0);
        if (shown) shown->hide();
        return;
    }
    if (shown) shown->_clickHideEnable = false;
    stack->setCount(stack->count() - used);
    if (shown) shown->updateCount();
}

void ShopItemInfoPopup::evoItemExChange() {
    const int n = _info->count() / ShopItemConst::EVO_EXCHANGE_COUNT;
    const auto stack = _info;
    const std::weak_ptr<ShopItemInfoPopup> weak = std::static_pointer_cast<ShopItemInfoPopup>(shared_from_this());
    if (!ConfigInfo::ISNET) {
        onExChange(stack, weak);
        return;
    }
    LoadingSpinner::show();
    // The request carries the number of full sets, not the number of fragments.
    UrlLoaderService::compound(n, [stack, weak](const nlohmann::json&) { onExChange(stack, weak); });
}

void ShopItemInfoPopup::onExChange(const std::shared_ptr<ShopItemInfo>& stack,
                                   const std::weak_ptr<ShopItemInfoPopup>& popup) {
    LoadingSpinner::hide();
    // Whole sets only, the remainder stays in the stack: if a set were 10, a stack of 37 would
    // give 3 and keep 7. With less than one set neither the stack nor the bag changes.
    const int n = stack->count() / ShopItemConst::EVO_EXCHANGE_COUNT;
    if (n > 0) {
        stack->setCount(stack->count() - ShopItemConst::EVO_EXCHANGE_COUNT * n);
        GameUtils::myInfo().addShopItem(std::make_shared<ShopItemInfo>(ShopItemConst::GOD_DAN, n));
    }
    // Closes after an exchange even when fragments are left over.
    if (auto shown = popup.lock(); shown && shown->parent()) shown->hide();
}

void ShopItemInfoPopup::dispose() {
    // The listeners capture this, so they go before the buttons are released; either button may be
    // null.
    if (_useBtn) _useBtn->removeEventListener(_useL);
    if (_tenUseBtn) _tenUseBtn->removeEventListener(_tenUseL);
    _useBtn.reset();
    _tenUseBtn.reset();
    _info.reset();
    InfoPopup::dispose();
}

}  // namespace varnholt
