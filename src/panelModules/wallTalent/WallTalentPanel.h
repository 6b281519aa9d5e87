#pragma once
// The wall-talent screen (STATE_WALL_TALENT), "城墙工事": the ten talents as a
// fixed tree of four columns joined by white lines, the player level that
// unlocks each column under it, a help button, and the detail strip of the
// selected talent with its two raise buttons. Built anew on every entry;
// show selects talent 1.
#include <array>
#include <memory>

#include "ui/AppPanel.h"

namespace engine {
class Scale9Image;
}  // namespace engine

namespace varnholt {

class WallTalentDetailView;
class WallTalentIcon;

class WallTalentPanel : public AppPanel {
public:
    static constexpr int TALENT_COUNT = 10;
    static constexpr int TREE_W = 884;
    static constexpr int TREE_H = 408;
    static constexpr double TREE_Y = 105;
    static constexpr double GAP = 6;
    static constexpr double COLUMN_W = (TREE_W - 5 * GAP) / 4;
    static constexpr double LINE_THICKNESS = 5;
    // The frame quality of each talent's icon.
    static constexpr std::array<int, TALENT_COUNT> FRAME_QUALITY{5, 5, 3, 5, 5, 3, 3, 5, 5, 3};

    explicit WallTalentPanel(const std::string& panelName);
    ~WallTalentPanel() override;

    void show() override;
    void hide() override;
    void onBack() override;
    void dispose() override;

    // Moves the selection frame onto the talent's icon and shows the talent.
    void select(int talentId);

    [[nodiscard]] const std::shared_ptr<WallTalentIcon>& icon(int talentId) const;
    [[nodiscard]] const std::shared_ptr<WallTalentDetailView>& detail() const { return _detail; }
    [[nodiscard]] int selectedId() const { return _selected; }
    [[nodiscard]] const std::array<std::shared_ptr<engine::DisplayObject>, 4>& captions() const { return _captions; }
    [[nodiscard]] const std::shared_ptr<engine::Scale9Image>& selectionFrame() const { return _selection; }

private:
    void buildIcons();
    void buildLines();
    void buildPlayerLvTips();
    // The tree frame's top-left corner on the stage.
    [[nodiscard]] double treeX() const;

    std::shared_ptr<engine::Sprite> _tree;
    std::array<std::shared_ptr<WallTalentIcon>, TALENT_COUNT> _icons;
    std::array<engine::ListenerHandle, TALENT_COUNT> _iconL;
    std::array<std::shared_ptr<engine::DisplayObject>, 4> _captions;
    std::shared_ptr<engine::Scale9Image> _selection;
    std::shared_ptr<WallTalentDetailView> _detail;
    int _selected = 0;
    bool _disposed = false;
};

}  // namespace varnholt
