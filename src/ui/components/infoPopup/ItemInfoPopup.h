#pragma once
// The equipment detail popup "详  情" (660 × 420): the header and effect frame
// of ItemInfoPopupBase, the story frame and, opened with buttons, the row of
// actions on an owned piece, right-aligned: "装备" (from the bag: the hero
// picker in its equip mode) or "更换" (from a hero's slot: the bag in its
// equip mode for that slot), "强化" and "分解" for qualities above 2 ("强化"
// greyed at the highest level), and "出售".
//
// Every close advances the tutorial one step. The sale question can outlive
// the popup (a tap on the mask closes the popup and leaves the question up):
// its "确定" sells the piece it asked about while the player still owns it and
// never touches the closed popup.
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "ui/components/infoPopup/ItemInfoPopupBase.h"

namespace varnholt {

class LabBtn;

class ItemInfoPopup : public ItemInfoPopupBase {
public:
    static constexpr int W = 660;
    static constexpr int H = 420;
    static constexpr int BTN_W = 128;

    explicit ItemInfoPopup(std::shared_ptr<ItemInfo> info, bool showBtns = false, bool fromHeroInfo = false,
                           int heroType = 0, bool isRing2 = false);
    ~ItemInfoPopup() override;

    void hide() override;
    void dispose() override;

    // The first button.
    void onChange();
    void onImproveClick();
    void onDecomposeClick();
    void onSellClick();
    // The sale of a piece the player said yes to: sent online, applied at once
    // offline; applied only while the player still owns the piece. The popup,
    // when one is given and still up, closes after the sale.
    static void sell(const std::shared_ptr<ItemInfo>& item, std::weak_ptr<ItemInfoPopup> popup = {});
    // The sale applied: off its hero, out of the bag, the price to the gold,
    // ITEM_LIST_CHANGE, the toast.
    static void onSell(const std::shared_ptr<ItemInfo>& item);

    [[nodiscard]] const std::shared_ptr<LabBtn>& changeBtn() const { return _changeBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& improveBtn() const { return _improveBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& decomposeBtn() const { return _decomposeBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& sellBtn() const { return _sellBtn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& storyLab() const { return _storyLab; }

private:
    void buildBtns();

    bool _showBtns;
    bool _isFromHeroInfoPanel;
    int _heroType;
    bool _isRing2;
    std::shared_ptr<GameLab> _storyLab;
    std::shared_ptr<LabBtn> _changeBtn, _improveBtn, _decomposeBtn, _sellBtn;
    engine::ListenerHandle _changeL, _improveL, _decomposeL, _sellL;
};

}  // namespace varnholt
