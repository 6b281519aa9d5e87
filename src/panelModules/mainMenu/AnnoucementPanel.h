#pragma once
// The announcement popup "公  告": a column of title buttons on the left and
// the scrolling texts on the right, with the customer-service contacts below.
// It asks the game server for the announcements when shown; offline no
// request goes out and it shows its frame, footer and an empty list. Made anew
// each time it opens, released when it closes.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "ui/PopupPanelBase.h"

namespace engine {
class ScrollContainer;
}

namespace varnholt {

class AnnoucementPanelItem;
class GameLab;
class LabBtn;
class VBox;

class AnnoucementPanel : public PopupPanelBase {
public:
    static constexpr int W = 900;
    static constexpr int H = 584;
    static constexpr int HH = 456;  // height of both columns
    static constexpr int YY = 70;   // their top
    // The announcements shown at most (a server posts a handful); a longer
    // list is cut with one trace line.
    static constexpr std::size_t MAX_SHOWN = 100;

    AnnoucementPanel();
    ~AnnoucementPanel() override;

    // Shown, then the spinner and the request (online).
    void show() override;
    void dispose() override;

    // The reply's list of {title, content}, of the first MAX_SHOWN; entries of
    // another shape are skipped.
    void applyAnnouncements(const nlohmann::json& data);

    [[nodiscard]] int index() const { return _index; }
    // Selects an announcement: its button pressed, the text at the column's top.
    void setIndex(int index);

    // The footer line of the build's contacts.
    [[nodiscard]] static std::string footerText();

    [[nodiscard]] const std::vector<std::shared_ptr<LabBtn>>& titleBtns() const { return _btns; }
    [[nodiscard]] const std::vector<std::shared_ptr<AnnoucementPanelItem>>& items() const { return _items; }
    [[nodiscard]] const std::shared_ptr<engine::ScrollContainer>& indexColumn() const { return _indexScroll; }
    [[nodiscard]] const std::shared_ptr<engine::ScrollContainer>& contentColumn() const { return _contentScroll; }
    [[nodiscard]] const std::shared_ptr<GameLab>& footer() const { return _footer; }

private:
    int _index = -1;
    std::shared_ptr<engine::ScrollContainer> _indexScroll, _contentScroll;
    std::shared_ptr<VBox> _indexBox, _contentBox;
    std::vector<std::shared_ptr<LabBtn>> _btns;
    std::vector<engine::ListenerHandle> _btnListeners;
    std::vector<std::shared_ptr<AnnoucementPanelItem>> _items;
    std::shared_ptr<GameLab> _footer;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
