#pragma once
// The base of the screens with a column of tabs on the left (roster, bag,
// friends, main-hero skill, raids, arena): a thin line separates the column
// from `_content`, the area where the screen puts the chosen tab's content. A
// tap on a tab calls onIndexBtnClick, which sets `index` (screens override it
// to refuse a tab); setting the chosen tab again changes nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "ui/AppPanel.h"

namespace engine {
class DelayedCall;
class Quad;
class Sprite;
}  // namespace engine

namespace varnholt {

class LeftIndexLabBtn;
class VBox;

class BaseIndexAppLeftPanel : public AppPanel {
public:
    static constexpr double LINE_Y = 90;
    static constexpr int LINE_HEIGHT = 520;

    explicit BaseIndexAppLeftPanel(std::string moduleName = "", bool withBackButton = false);

    [[nodiscard]] int index() const { return _index; }
    virtual void setIndex(int value);

    [[nodiscard]] const std::shared_ptr<VBox>& indexBtnContainer() const { return _indexBtnContainer; }
    [[nodiscard]] const std::vector<std::shared_ptr<LeftIndexLabBtn>>& indexBtns() const { return _indexBtns; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& content() const { return _content; }

    // A tab's content waits for its delayed build.
    [[nodiscard]] bool buildPending() const { return _tabBuild != nullptr; }
    // Drops a waiting build and takes down the spinner it holds up.
    void dispose() override;

    static constexpr double TAB_BUILD_DELAY_SECONDS = 0.1;

protected:
    // Builds the chosen tab's content 0.1 s later behind the busy spinner; a
    // newer choice replaces the build still waiting.
    void buildTabLater(std::function<void()> build);
    // A label holding a line break shows on two lines.
    void buildIndexBtns(const std::vector<std::string>& labels);
    virtual void onIndexBtnClick(int position);

    std::shared_ptr<VBox> _indexBtnContainer;
    std::shared_ptr<engine::Sprite> _content;
    int _index = -1;

private:
    std::vector<std::shared_ptr<LeftIndexLabBtn>> _indexBtns;
    std::vector<engine::ListenerHandle> _indexListeners;
    std::shared_ptr<engine::DelayedCall> _tabBuild;
    // The delayed build runs only while this lives.
    std::shared_ptr<int> _tabAlive = std::make_shared<int>(0);
};

}  // namespace varnholt
