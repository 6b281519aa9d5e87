#pragma once
// One card of the assist list, 455 × 92: the highlighted assist frame for a
// friend, the plain text-area frame for anyone else, the whole background a
// button. Its contents (SelectAssistFriendContentView) are built the first
// time the list shows it; the selection marker "选择标签" in the bottom-right
// corner exists from the card's first tap on. A tap on the background fires
// TRIGGERED on the card.
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IScrollListItem.h"

namespace engine {
class Image;
}

namespace varnholt {

class AlphaGameBtn;
class PlayerInfo;
class SelectAssistFriendContentView;

class SelectAssistFriendPanelView : public engine::Sprite, public IScrollListItem {
public:
    static constexpr int W = 455;
    static constexpr int H = 92;
    static constexpr double CONTENT_INSET = 11;

    explicit SelectAssistFriendPanelView(std::shared_ptr<PlayerInfo> info);
    ~SelectAssistFriendPanelView() override;

    [[nodiscard]] const std::shared_ptr<PlayerInfo>& info() const { return _info; }
    // The marker shows.
    [[nodiscard]] bool getSelected() const;
    // Shows or hides the marker; nothing before the card's first tap.
    void setSelected(bool selected);
    void onShown() override;
    void dispose() override;

    [[nodiscard]] bool built() const { return _content != nullptr; }
    [[nodiscard]] const std::shared_ptr<SelectAssistFriendContentView>& content() const { return _content; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& marker() const { return _marker; }
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& background() const { return _bgTap; }

private:
    void onBackgroundTap();

    std::shared_ptr<PlayerInfo> _info;
    std::shared_ptr<AlphaGameBtn> _bgTap;
    engine::ListenerHandle _bgListener;
    std::shared_ptr<SelectAssistFriendContentView> _content;
    std::shared_ptr<engine::Image> _marker;
    bool _disposed = false;
};

}  // namespace varnholt
