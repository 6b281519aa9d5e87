#pragma once
// The base of the screens with a row of tabs along the top (tavern and shop,
// rankings): the tabs stand on the strip "武将列表-白条". A tap on a tab sets
// `index` to its position; setting the chosen tab again changes nothing.
// Screens override setIndex to switch their content, then call the base.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "ui/AppPanel.h"

namespace varnholt {

class HBox;
class TopIndexLabBtn;

class BaseIndexAppPanel : public AppPanel {
public:
    static constexpr int TAB_WIDTH = 155;
    static constexpr int TAB_HEIGHT = 51;
    static constexpr double STRIP_Y = 140;

    explicit BaseIndexAppPanel(std::string moduleName = "", bool withBackButton = false);

    [[nodiscard]] int index() const { return _index; }
    virtual void setIndex(int value);

    [[nodiscard]] const std::shared_ptr<HBox>& indexBtnContainer() const { return _indexBtnContainer; }
    [[nodiscard]] const std::vector<std::shared_ptr<TopIndexLabBtn>>& indexBtns() const { return _indexBtns; }

    void dispose() override;

protected:
    void buildIndexBtns(const std::vector<std::string>& labels, double yOffset = 0, bool withStrip = true);

    std::shared_ptr<HBox> _indexBtnContainer;
    int _index = -1;

private:
    std::vector<std::shared_ptr<TopIndexLabBtn>> _indexBtns;
    std::vector<engine::ListenerHandle> _indexListeners;
};

}  // namespace varnholt
