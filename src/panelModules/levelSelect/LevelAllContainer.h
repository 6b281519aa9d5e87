#pragma once
// The chapter panel's fold-out box: the chapter's story in a scrolling label,
// the reward for every level of the difficulty at three stars, and the button
// that claims it ("领取"; "已领取" once claimed). Normal and hard rewards are
// claimed apart.
#include <memory>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "panelModules/levelSelect/LevelDetailContainer.h"

namespace engine {
class ScrollContainer;
}

namespace varnholt {

class GameLab;
class LabBtn;

class LevelAllContainer : public engine::Sprite {
public:
    static constexpr int STORY_WIDTH = 440;
    static constexpr int STORY_HEIGHT = 120;
    static constexpr double REWARD_SPACING = 10;
    static constexpr double HEIGHT = 182;

    LevelAllContainer();
    ~LevelAllContainer() override;

    // Story, reward row and button of the chapter and difficulty.
    void update(int sceneId, bool hard);
    // The claim (the button's tap). Offline it only toasts that no server is
    // reachable.
    void onClaim();
    void dispose() override;

    // The story with every backslash-and-n pair made a line break, each piece
    // followed by one.
    [[nodiscard]] static std::string storyText(const std::string& desc);

    [[nodiscard]] int sceneId() const { return _sceneId; }
    [[nodiscard]] bool isHard() const { return _hard; }
    [[nodiscard]] const std::shared_ptr<GameLab>& storyLab() const { return _storyLab; }
    [[nodiscard]] const std::vector<LevelDetailContainer::DropSlot>& rewardSlots() const { return _rewardSlots; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& claimBtn() const { return _claimBtn; }

private:
    void refreshBtn();

    int _sceneId = 0;
    bool _hard = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    std::shared_ptr<engine::ScrollContainer> _scroller;
    std::shared_ptr<GameLab> _storyLab;
    std::shared_ptr<engine::Sprite> _rewardRow;
    std::vector<LevelDetailContainer::DropSlot> _rewardSlots;
    std::shared_ptr<LabBtn> _claimBtn;
    engine::ListenerHandle _claimListener;
};

}  // namespace varnholt
