#pragma once
// The rows and cells that show rewards: a drop group or a list of reward
// tokens as a row of framed pictures with their labels, one token as a single
// cell, the soul-bonus tiles, and a server reward list as a row. They only
// build views; applying a reward to the player state is GameUtils' work.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "utils/GameUtils.h"

namespace engine {
class DisplayObjectContainer;
class Sprite;
}  // namespace engine

namespace varnholt {

class HBox;

class RewardViews {
public:
    RewardViews() = delete;

    // Rows of reward strings and server lists.
    static std::shared_ptr<HBox> getListViewByDropGroup(int dropGroupId, engine::DisplayObjectContainer* parent,
                                                        double spacing = 50);
    static std::shared_ptr<HBox> getListViewByDropGroupItems(const std::vector<std::string>& tokens,
                                                             engine::DisplayObjectContainer* parent, double spacing);
    // One cell; its label is its last child.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> getMultiLoginItem(const std::string& token, int fontSize = 14,
                                                                          std::uint32_t color = 0x723000,
                                                                          bool glow = false,
                                                                          std::uint32_t glowColor = 0,
                                                                          double labelTop = 70);
    [[nodiscard]] static std::shared_ptr<HBox> getListViewByDropGroupItemsInSoulBonus(
        const std::vector<std::string>& tokens);
    [[nodiscard]] static std::shared_ptr<HBox> getBonusViewByServerData(const BonusList& list);
};

}  // namespace varnholt
