#pragma once
// One tab of the activity hub's column: the activity's icon behind the tab's
// frame, its name at the bottom, the new mark at the top-left corner and the
// red dot at the top-right. A player-state event can be bound to show or to
// hide the dot; binding again replaces the earlier binding of that kind.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/IScrollListItem.h"

namespace engine {
class Image;
}

namespace varnholt {

class GameLab;

class GameEventIndexBtn : public GameBtn, public IScrollListItem {
public:
    GameEventIndexBtn(int id, bool isNew);
    ~GameEventIndexBtn() override;

    [[nodiscard]] int id() const { return _id; }
    void showTip(bool show);
    [[nodiscard]] bool tipShown() const;
    void bindShowEvent(const std::string& eventName);
    void bindHideEvent(const std::string& eventName);
    [[nodiscard]] const std::optional<std::string>& showTipEventName() const { return _showTipEventName; }
    [[nodiscard]] const std::optional<std::string>& hideTipEventName() const { return _hideTipEventName; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& newMark() const { return _newMark; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }

    void onShown() override {}
    void dispose() override;

protected:
    // A tab's down look marks the selected tab, so a pointer resting over
    // another tab (the hover of a desktop mouse) leaves that tab up.
    void onTouch(const engine::TouchEvent& event) override;

private:
    void bind(engine::ListenerHandle& handle, std::optional<std::string>& name, const std::string& eventName,
              bool show);
    void unbind(engine::ListenerHandle& handle, std::optional<std::string>& name);

    int _id;
    std::shared_ptr<engine::Image> _tip;
    std::shared_ptr<engine::Image> _newMark;
    std::shared_ptr<GameLab> _nameLab;
    std::optional<std::string> _showTipEventName, _hideTipEventName;
    engine::ListenerHandle _showListener, _hideListener;
};

}  // namespace varnholt
