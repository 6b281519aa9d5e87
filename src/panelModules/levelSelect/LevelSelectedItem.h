#pragma once
// One level of the chapter panel's grid. A locked level is the grey button
// and takes no touches; an open one shows its number in digit pictures, a
// star per star of its best grade and the boss mark. Lock and stars are read
// once, when the button is built (the grid is built anew on every entry and
// every tab change). The down look is the selected level's, so a resting
// pointer leaves a cell in its up look (a press still shows the down look).
#include <memory>
#include <vector>

#include "toolkit/slComponent/GameBtn.h"

namespace engine {
class DisplayObject;
class TouchEvent;
}  // namespace engine

namespace varnholt {

class LevelSelectedItem : public GameBtn {
public:
    LevelSelectedItem(int levelId, bool hard);

    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] bool isHard() const { return _hard; }
    // Never in a development build that plays offline; otherwise beyond the
    // progress pointer of the level's difficulty.
    [[nodiscard]] bool isLock() const;
    // The number shown: id mod 100.
    [[nodiscard]] int number() const { return _id % 100; }
    [[nodiscard]] int starCount() const { return static_cast<int>(_stars.size()); }
    [[nodiscard]] bool hasBossMark() const { return _bossMark != nullptr; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::DisplayObject>>& digits() const { return _digits; }

protected:
    void onTouch(const engine::TouchEvent& event) override;

private:
    void buildContent();

    int _id;
    bool _hard;
    std::vector<std::shared_ptr<engine::DisplayObject>> _digits;
    std::vector<std::shared_ptr<engine::DisplayObject>> _stars;
    std::shared_ptr<engine::DisplayObject> _bossMark;
};

}  // namespace varnholt
