#pragma once
// Small shared widgets: the percentage bar, the level badge over it, the image
// button with a spinning halo, the keyed switch of buttons and the scroll-list
// row that holds several list items side by side.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/IScrollListItem.h"

namespace engine {
class Image;
class Scale9Image;
}  // namespace engine

namespace varnholt {

class GameLab;

// A ground "进度条2" and a fill "进度条1", both nine-slice.
class ExpBar : public engine::Sprite {
public:
    explicit ExpBar(int width = 104);
    // Clamped to 0…1; a ratio that is not a number counts as 0 (0/0 at the top
    // level). The fill hides below one pixel.
    void setPercent(double ratio);
    [[nodiscard]] const std::shared_ptr<engine::Scale9Image>& fill() const { return _fill; }

private:
    int _width;
    std::shared_ptr<engine::Scale9Image> _ground;
    std::shared_ptr<engine::Scale9Image> _fill;
};

// A level badge overhanging the left end of a 90-wide ExpBar.
class LevelBar : public engine::Sprite {
public:
    LevelBar();
    void update(int level, double exp, double needed);
    [[nodiscard]] const std::shared_ptr<GameLab>& label() const { return _lab; }
    [[nodiscard]] const std::shared_ptr<ExpBar>& bar() const { return _bar; }

private:
    std::shared_ptr<ExpBar> _bar;
    std::shared_ptr<engine::Image> _badge;
    std::shared_ptr<GameLab> _lab;
};

// An image button that can show a halo "提示光圈" spinning behind its face.
class CircleEffectGameBtn : public GameBtn {
public:
    using GameBtn::GameBtn;
    // Once; the halo turns once a second until the button is disposed.
    void addCircle();
    [[nodiscard]] const std::shared_ptr<engine::Image>& circle() const { return _circle; }

private:
    std::shared_ptr<engine::Image> _circle;
};

// One place showing one of several keyed buttons; its taps are the switch's.
class SwitchButton : public engine::Sprite {
public:
    SwitchButton() = default;
    void addButton(const std::string& key, const std::shared_ptr<GameBtn>& button);
    // An unregistered key leaves nothing on show.
    void showButton(const std::string& key);
    [[nodiscard]] const std::shared_ptr<GameBtn>& shown() const { return _shown; }
    void dispose() override;

private:
    std::map<std::string, std::shared_ptr<GameBtn>> _buttons;
    std::shared_ptr<GameBtn> _shown;
    engine::ListenerHandle _relay;
};

// A scroll-list row whose children are list items.
class VScrollListItemContainer : public engine::Sprite, public IScrollListItem {
public:
    VScrollListItemContainer() = default;
    void onShown() override;
    void dispose() override;
};

class VScrollContainer;

// The list of the menu screens' two-row lists: six lines a page, 92 high,
// `spacing` apart, of that size at (x, y).
std::shared_ptr<VScrollContainer> makeTwoRowList(double x, double y, int width, int height, double spacing);

// The rows `perLine` to a line (each a row width and the spacing right of the
// one before) appended to the list, which lays them out and shows its first page.
void addPerLine(VScrollContainer& list, const std::vector<std::shared_ptr<engine::DisplayObject>>& rows, int perLine,
                double rowWidth, double spacing);
template <class Row>
void addPerLine(VScrollContainer& list, const std::vector<std::shared_ptr<Row>>& rows, int perLine, double rowWidth,
                double spacing) {
    addPerLine(list, std::vector<std::shared_ptr<engine::DisplayObject>>(rows.begin(), rows.end()), perLine, rowWidth,
               spacing);
}

// The rows two to a line (the second one a row width and the spacing to the
// right) appended to the list, which lays them out and shows its first page.
void addTwoPerLine(VScrollContainer& list, const std::vector<std::shared_ptr<engine::DisplayObject>>& rows,
                   double rowWidth, double spacing);
template <class Row>
void addTwoPerLine(VScrollContainer& list, const std::vector<std::shared_ptr<Row>>& rows, double rowWidth,
                   double spacing) {
    addTwoPerLine(list, std::vector<std::shared_ptr<engine::DisplayObject>>(rows.begin(), rows.end()), rowWidth,
                  spacing);
}

}  // namespace varnholt
