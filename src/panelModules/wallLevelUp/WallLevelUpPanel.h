#pragma once
// The wall and crossbow screen (STATE_WALL_LEVELUP), "城  防": the wall's
// durability with the way to the wall talents, the crossbow's grade with its
// picture and its crit, knock-back and arrow values, the attack and shot-speed
// boxes, the evolve button that opens the crossbow evolution popup, and the
// line-up with the hero sets it activates (a tap on the row opens the hero
// screen's line-up tab). Every value line shows its base in brown and the
// hero-set bonus in red when there is one.
//
// Built anew on every entry; it listens to the player state's line-up and
// crossbow-grade changes from show to hide. A grade change whitens the
// crossbow picture frame by frame, swaps it for the new grade's picture at
// full white and brings it back, with a light spinning behind it; the evolve
// button is locked meanwhile.
#include <memory>
#include <vector>

#include "ui/AppPanel.h"
#include "ui/components/BrightnessPulse.h"

namespace engine {
class ScrollContainer;
}  // namespace engine

namespace varnholt {

class AlphaGameBtn;
class AtkSpdLvupContainer;
class BowLvUpPanel;
class GameBtn;
class GameLab;
class LabBtn;
class LocalImage;
class VBox;

class WallLevelUpPanel : public AppPanel {
public:
    // Design positions (960 wide; every x moves by the stage's margin).
    static constexpr double TALENT_BTN_X = 65, TALENT_BTN_Y = 330;
    static constexpr double EVO_BTN_X = 370, EVO_BTN_Y = 322;
    static constexpr double BOX_X = 540, ATK_BOX_Y = 150, SPD_BOX_Y = 272;
    static constexpr double LINEUP_X = 210, LINEUP_Y = 401, LINEUP_W = 700, LINEUP_H = 80;
    static constexpr double SET_LIST_W = 705, SET_LIST_H = 122;
    static constexpr int SLOT_COUNT = 5;
    static constexpr double PICTURE_SIZE = 256;

    explicit WallLevelUpPanel(const std::string& panelName);
    ~WallLevelUpPanel() override;

    void show() override;
    void hide() override;
    void onBack() override;
    void dispose() override;

    // Every text, the evolve button and the line-up.
    void updateView();
    // The line-up slots and the hero-set list.
    void updateHeroSetView();
    // The crossbow picture's grade-change effect.
    void showBoltImageEffect();

    void onTalentBtn();
    void onEvoBtn();
    void onLineUpTap();

    // The value lines as rich text: the base, then "+bonus" in red when it is not 0.
    [[nodiscard]] static std::string valueLine(int base, int bonus, const std::string& unit = "");
    // What a slot of the row shows.
    enum class Slot { Hero, Open, Locked };
    [[nodiscard]] const std::vector<Slot>& slots() const { return _slotKinds; }
    [[nodiscard]] const std::shared_ptr<GameLab>& lockLab() const { return _lockLab; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::DisplayObject>>& setBlocks() const { return _setBlocks; }
    [[nodiscard]] const std::shared_ptr<GameLab>& setTip() const { return _setTip; }
    [[nodiscard]] const std::shared_ptr<GameLab>& hpLab() const { return _hpLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& critLab() const { return _critLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& weightLab() const { return _weightLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& arrowLab() const { return _arrowLab; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& evoBtn() const { return _evoBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& talentBtn() const { return _talentBtn; }
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& lineUpBtn() const { return _lineUpBtn; }
    [[nodiscard]] const std::shared_ptr<AtkSpdLvupContainer>& atkBox() const { return _atkBox; }
    [[nodiscard]] const std::shared_ptr<AtkSpdLvupContainer>& spdBox() const { return _spdBox; }
    [[nodiscard]] const std::shared_ptr<LocalImage>& picture() const { return _picture; }
    [[nodiscard]] const BrightnessPulse& pulse() const { return _pulse; }
    [[nodiscard]] bool spinning() const { return _spinHolder != nullptr; }
    [[nodiscard]] const std::shared_ptr<BowLvUpPanel>& evoPopup() const { return _popup; }

private:
    void build();
    void buildFrames();
    void buildWall();
    void buildBow();
    void buildLineUp();
    void endEffect();
    void detachPopup();

    std::shared_ptr<GameLab> _hpLab, _nameLab, _critLab, _weightLab, _arrowLab;
    std::shared_ptr<LabBtn> _talentBtn;
    std::shared_ptr<GameBtn> _evoBtn;
    std::shared_ptr<AlphaGameBtn> _lineUpBtn;
    std::shared_ptr<AtkSpdLvupContainer> _atkBox, _spdBox;
    std::shared_ptr<LocalImage> _picture;
    std::shared_ptr<engine::Sprite> _pictureBox;
    std::shared_ptr<engine::Sprite> _spinHolder;
    std::shared_ptr<engine::Sprite> _slotRow;
    std::vector<Slot> _slotKinds;
    std::shared_ptr<GameLab> _lockLab;
    std::shared_ptr<engine::ScrollContainer> _setScroll;
    std::shared_ptr<VBox> _setList;
    std::vector<std::shared_ptr<engine::DisplayObject>> _setBlocks;
    std::shared_ptr<GameLab> _setTip;
    BrightnessPulse _pulse;
    std::shared_ptr<BowLvUpPanel> _popup;
    engine::ListenerHandle _talentL, _evoL, _lineUpL, _popupSucL, _popupCancelL;
    engine::ListenerHandle _workingL, _bowL;
    bool _subscribed = false;
    bool _disposed = false;
};

}  // namespace varnholt
