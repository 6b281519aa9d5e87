#pragma once
// The strengthening popup "装备强化" (660 × 520): the header and effect frame
// of ItemInfoPopupBase, the preview of the next level (level and bonus, now
// and after) with its cost in strengthening stones and the stock of each, and
// the button "强化".
//
// After a strengthening the success popup stands above it; while the level is
// below the highest the tap that dismisses the success popup leaves this one
// open, and at the highest level the same tap closes both. The close button
// goes back to the detail popup with the bag's buttons; a tap on the mask
// closes it without reopening anything.
#include <memory>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "data/info/ItemInfo.h"
#include "ui/components/infoPopup/ItemInfoPopupBase.h"

namespace varnholt {

class LabBtn;
class VBox;
class HBox;

class ItemImprovePopup : public ItemInfoPopupBase {
public:
    static constexpr int W = 660;
    static constexpr int H = 520;

    explicit ItemImprovePopup(std::shared_ptr<ItemInfo> info);
    ~ItemImprovePopup() override;

    void dispose() override;
    // "强化": the first stone short gives its toast; otherwise the request
    // (offline the strengthening at once).
    void onConfirm();
    // The strengthening applied for the cost paid; the popup, while still up,
    // arms its closing and shows the success popup.
    static void onImprove(const std::shared_ptr<ItemInfo>& item, const std::vector<ItemInfo::NeedItem>& paid,
                          const std::weak_ptr<ItemImprovePopup>& popup);

    [[nodiscard]] const std::shared_ptr<LabBtn>& confirmBtn() const { return _confirmBtn; }
    [[nodiscard]] const std::shared_ptr<VBox>& previewBox() const { return _atrrPreviewVbox; }
    [[nodiscard]] const std::shared_ptr<HBox>& costBox() const { return _itemPreviewHbox; }
    // The texts of the cost views: name "x" count, then "剩余:" stock.
    [[nodiscard]] std::vector<std::string> costTexts() const;

protected:
    void onImproveLevelChanged() override;
    void closeBtnClickHandler() override;

private:
    void buildPreview();

    std::shared_ptr<engine::DisplayObject> _previewFrame;
    std::shared_ptr<LabBtn> _confirmBtn;
    std::shared_ptr<VBox> _atrrPreviewVbox;
    std::shared_ptr<HBox> _itemPreviewHbox;
    std::shared_ptr<GameLab> _lab, _lab2;
    engine::ListenerHandle _confirmL;
};

}  // namespace varnholt
