#pragma once
// The mid-battle re-placement, the effect of the support item that moves the
// heroes: the field's roles vanish behind still figures of the heroes (a
// fallen one stands as a living figure) and still views of the blocks; the
// player drags the figures and confirms. No request is sent: confirming moves
// the live heroes (the assisting friend's too) onto their new cells, stores
// the cells for later battles, closes the panel and resumes the battle.
//
// The HUD opens it when the scene applies the item (showResetHeroPanel):
//     ReSetGamePanel::open();
//
// A drop on a standing block of the field is refused, as the red highlight
// shows; a destroyed stone's cell is free again.
#include <memory>
#include <vector>

#include "inGame/ui/InGameSettingPanel.h"

namespace varnholt {

class ARoleView;

class ReSetGamePanel : public InGameSettingPanel {
public:
    // The battle's heroes in list order, the assisting friend's main hero, the
    // characters to protect, the block views, the button, hint and highlight.
    [[nodiscard]] static std::shared_ptr<ReSetGamePanel> create();
    // Builds and shows it (the HUD's entry point).
    static std::shared_ptr<ReSetGamePanel> open();

    // The field's layers hidden, the base show, the heroes' figures back on
    // their stored cells, the hint on the global clock.
    void show() override;
    // The field's layers back, the base hide (cells saved, disposed), the
    // battle resumed, the crossbow and the HUD content back.
    void hide() override;
    void dispose() override;

    // Every figure's hero moved and its cell stored, then hide.
    void playTheGame() override;
    void saveData();

    [[nodiscard]] const std::shared_ptr<engine::DisplayObject>& playBtn() const { return _playBtn; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::DisplayObject>>& blockViews() const { return _blockViews; }

    ReSetGamePanel() = default;

protected:
    // A standing block of the field on the target cell.
    [[nodiscard]] bool blockAt(const DragSprite& figure) const override;

    void init() override;

private:
    // Still views of the standing stones and of every iron, in ascending y.
    void initBlocks();
    // The battle's heroes' figures back onto their stored cells.
    void resetHeroPos();

    std::vector<std::shared_ptr<engine::DisplayObject>> _blockViews;
    std::vector<std::shared_ptr<ARoleView>> _blockRoleViews;
    bool _confirmed = false;
};

}  // namespace varnholt
