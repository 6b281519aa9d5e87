#pragma once
// One card of the support popup: the item's frame, icon, name and price
// plate, its description under the frame, the button and the badge of free
// uses. An invisible tap area over all of it makes a tap on the card, its
// text or its button one tap on the card (also on a greyed button, so an
// endless card without free uses still answers).
//
// A tap pays for the item (a story level: the jade check first, then gold) or
// spends one of the endless run's free uses, reports the use to the server
// (scene 2 in endless battles, else 1; type 2 for a free use, else 1; nothing
// offline), has the battle apply it and dispatches SUPPORT_ITEM_COMPLETE with
// the item id. The item is applied and paid at once: the report's reply is not
// waited for, and a refusal undoes nothing (the battle has used it).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace engine {
class DisplayObject;
class Image;
}  // namespace engine

namespace varnholt {

class AlphaGameBtn;
class GameLab;
class LabBtn;
class SupportItemSDS;

class SupportItemPanelItemView : public engine::Sprite {
public:
    static constexpr const char* SUPPORT_ITEM_COMPLETE = "supportItemComplete";
    static constexpr int CARD_WIDTH = 136;
    static constexpr int CARD_HEIGHT = 210;
    static constexpr int ICON_SIZE = 128;
    static constexpr double BUTTON_Y = 300;
    static constexpr std::uint32_t NAME_COLOR = 0xF6EFDD;
    static constexpr std::uint32_t NAME_GLOW = 0x623025;
    static inline const std::string MSG_NO_JADE = "没有足够的勾玉";
    static inline const std::string MSG_NO_GOLD = "没有足够的铜钱";
    static inline const std::string MSG_NO_FREE_USE =
        "主公，新版挑战模式无法再购买增援道具了哦~妥善使用赠送的增援道具变得尤其重要！";
    static inline const std::string LABEL_BUY = "购买";
    static inline const std::string PRICE_ENDLESS = "--";

    explicit SupportItemPanelItemView(int supportItemId);

    // The popup has been shown: the free uses of the item in the player state.
    void onShown();
    [[nodiscard]] int freeUseCount() const { return _freeUseCount; }
    // The card's state; nothing when the value is unchanged.
    void setFreeUseCount(int count);
    // A tap on the card (what the tap area triggers).
    void onBtnClick();

    [[nodiscard]] int supportItemId() const;
    [[nodiscard]] const std::shared_ptr<LabBtn>& button() const { return _btn; }
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& tapArea() const { return _tap; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& badge() const { return _badge; }
    [[nodiscard]] const std::shared_ptr<GameLab>& badgeLab() const { return _badgeLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& priceLab() const { return _priceLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }

    // The item's 128 × 128 icon ("res/icon/supportItem/" + its stem); loaded
    // on first use, drawn once it has arrived. Also the won items' cards.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> createIcon(int supportItemId);

    void dispose() override;

private:
    // Buying: report (online) and apply, then SUPPORT_ITEM_COMPLETE.
    void useSupportItem();
    // The use in the battle: counted, paid or a free use spent, applied.
    void supportItemLogic();
    void setTapEnabled(bool on);

    std::shared_ptr<const SupportItemSDS> _sds;
    int _freeUseCount = -1;
    std::shared_ptr<GameLab> _nameLab;
    std::shared_ptr<GameLab> _priceLab;
    std::shared_ptr<LabBtn> _btn;
    std::shared_ptr<engine::Sprite> _badge;
    std::shared_ptr<GameLab> _badgeLab;
    std::shared_ptr<AlphaGameBtn> _tap;
};

}  // namespace varnholt
