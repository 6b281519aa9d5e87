#pragma once
// The floor path of one tower: its 20 reward boxes in a serpentine read from
// the top left (floors 1–6 left to right, 7 alone at the right end, 8–13 back
// from right to left, 14 alone at the left end, 15–20 left to right) over
// bars in the tower's colour. update shows a run with that many floors done:
// the boxes below the count are claimable, those the tower's record lists as
// taken show open.
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"

namespace engine {
class Quad;
}

namespace varnholt {

class TowerGameProgressViewItem;

class TowerGameProgressView : public engine::Sprite {
public:
    static constexpr int BOXES = 20;
    static constexpr double WIDTH = 530;
    static constexpr double GAP = 10;
    static constexpr double ROW_STEP = 75;

    explicit TowerGameProgressView(int towerId);

    void update(int completed);

    [[nodiscard]] int towerId() const { return _towerId; }
    // In floor order, index 0 first.
    [[nodiscard]] const std::vector<std::shared_ptr<TowerGameProgressViewItem>>& items() const { return _items; }
    // The three rows' bars, then the two joining them.
    [[nodiscard]] const std::vector<std::shared_ptr<engine::Quad>>& bars() const { return _bars; }

    // A box's place in the path.
    [[nodiscard]] static double boxX(int index);
    [[nodiscard]] static double boxY(int index);

private:
    int _towerId;
    std::vector<std::shared_ptr<TowerGameProgressViewItem>> _items;
    std::vector<std::shared_ptr<engine::Quad>> _bars;
};

}  // namespace varnholt
