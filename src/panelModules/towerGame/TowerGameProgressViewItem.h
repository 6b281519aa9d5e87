#pragma once
// One reward box of a tower's floor path: the floor's round plate (a button),
// the box (closed or open, a clip that never plays: copper, silver or gold by
// tower, the gem box on the last floor of every tower) and a glow around it.
// A box is claimable while its floor is completed in the current run and its
// reward not taken: a tap sends the claim ("/Tower/rcvLevelReward", the floor
// counted from 1), then plays the opening, records the floor as taken in the
// tower's record and shows the rewards. Offline the box opens at once and
// grants nothing.
#include <array>
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

#include <nlohmann/json_fwd.hpp>

namespace engine {
class MovieClip;
}

namespace varnholt {

class GameBtn;

class TowerGameProgressViewItem : public engine::Sprite {
public:
    // The clip of floors 1 to 19 by tower id; index 19 is always the gem box.
    static inline const std::array<std::string, 4> boxAssetArr = {"", "铜箱", "银箱", "金箱"};
    static inline const std::string LAST_BOX = "宝石箱";
    static inline const std::string OPEN_EFFECT = "towerGameBox_view_";
    static inline const std::string GLOW = "bonusIconEffect_view_";
    static constexpr int LAST_INDEX = 19;
    // The box's place on the path, whatever its picture.
    static constexpr int BOX_W = 80;
    static constexpr int BOX_H = 70;

    TowerGameProgressViewItem(int towerId, int index);
    ~TowerGameProgressViewItem() override;

    [[nodiscard]] int index() const { return _index; }
    [[nodiscard]] int towerId() const { return _towerId; }
    [[nodiscard]] bool enable() const { return _enabled; }
    // Off: the box greyed (its touchability kept), the plate untouchable, the
    // glow hidden; on undoes the three. Nothing when unchanged.
    void setEnable(bool value);
    // Open, untouchable, without glow.
    void setToGettedStatus();
    [[nodiscard]] bool getted() const { return _getted; }
    // The glow, looping from a random frame.
    void buildEffect();

    // The clip of the box picture of a floor of that tower.
    [[nodiscard]] static std::string boxAsset(int towerId, int index);

    [[nodiscard]] const std::shared_ptr<engine::MovieClip>& box() const { return _box; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& bgBtn() const { return _bgBtn; }
    [[nodiscard]] const std::shared_ptr<engine::MovieClip>& effect() const { return _effect; }

    void dispose() override;

private:
    void onTap();
    // The claim granted: the opening, the record, the taken look, the rewards (none offline).
    void onClaimed(const nlohmann::json* rewards);

    int _towerId;
    int _index;
    bool _enabled = true;
    bool _getted = false;
    std::shared_ptr<GameBtn> _bgBtn;
    std::shared_ptr<engine::MovieClip> _box;
    std::shared_ptr<engine::MovieClip> _effect;
    engine::ListenerHandle _tapListener;
    // A reply that comes after the box went away is dropped.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
