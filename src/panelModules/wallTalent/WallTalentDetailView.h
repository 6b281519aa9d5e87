#pragma once
// The strip under the wall-talent tree for the talent shown: name and level,
// the prerequisites in red, this level's description and the next level's,
// and two "升级" buttons, one paying gold and one paying jade, each with its
// price. The buttons are enabled when the talent may be raised; the maximum
// level and the player's money are tested on the tap.
//
// A gold raise inside the tutorial, and any raise offline, is applied at
// once; otherwise the request goes out behind the busy spinner and its reply
// applies the raise. The jade raise has no tutorial branch: it sends its
// request inside the tutorial too.
#include <memory>

#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;
class LabBtn;
class WallTalentInfo;

class WallTalentDetailView : public engine::Sprite {
public:
    static constexpr int W = 884;
    static constexpr int H = 96;

    WallTalentDetailView();
    ~WallTalentDetailView() override;

    // Shows that talent and refreshes every part.
    void updateView(int talentId);
    [[nodiscard]] int talentId() const { return _id; }

    void onCoinBtnClick();
    void onDiamondBtnClick();

    // The player's talent, or a level-0 one for a talent the player state lacks.
    [[nodiscard]] static std::shared_ptr<WallTalentInfo> talentOf(int talentId);
    // The raise on the player state, gold or jade: the price of the current
    // level off, one level up (WALL_TALENT_UPDATE). A talent the player state
    // lacks joins it at level 1.
    static void applyRaise(int talentId, bool withGold);

    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& requireLab() const { return _requireLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& descLab() const { return _descLab; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& coinBtn() const { return _coinBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& diamondBtn() const { return _diamondBtn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& goldLab() const { return _goldLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& jadeLab() const { return _jadeLab; }

    void dispose() override;

private:
    void onCoinUpgrade();
    void onDiamondeUpgrade();
    void send(int type);

    int _id = 0;
    std::shared_ptr<GameLab> _nameLab, _requireLab, _descLab, _goldLab, _jadeLab;
    std::shared_ptr<LabBtn> _coinBtn, _diamondBtn;
    engine::ListenerHandle _coinL, _diamondL;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
