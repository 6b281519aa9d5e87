#pragma once
// What the bag's two rows share: the 392 × 92 text-area background with its
// invisible tap button (the only parts built at once), the content built on
// the first onShown, and the tap handed to the bag.
#include <functional>
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IScrollListItem.h"

namespace varnholt {

class AlphaGameBtn;

class ItemListRow : public engine::Sprite, public IScrollListItem {
public:
    static constexpr int W = 392;
    static constexpr int H = 92;

    void onShown() override;
    [[nodiscard]] bool built() const { return _built; }
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& background() const { return _bgTap; }
    // What a tap on the row does.
    void setOnTap(std::function<void()> onTap) { _onTap = std::move(onTap); }
    void dispose() override;

protected:
    ItemListRow();
    virtual void buildContent() = 0;
    [[nodiscard]] bool disposed() const { return _disposed; }

private:
    bool _built = false;
    bool _disposed = false;
    std::shared_ptr<AlphaGameBtn> _bgTap;
    engine::ListenerHandle _bgListener;
    std::function<void()> _onTap;
};

}  // namespace varnholt
