#pragma once
// One day of the new-server gift: a 115 × 115 cell with the day's reward, a
// light overlay while the day can be claimed and a grey overlay with a tick
// once it has been. A tap on a claimable day claims it online (offline the
// tap does nothing).
#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace engine {
class Image;
class Scale9Image;
}  // namespace engine

namespace varnholt {

class AlphaGameBtn;

class NewServerGiftItemView : public engine::Sprite {
public:
    static constexpr int SIZE = 115;

    NewServerGiftItemView(int days, std::string rewards);
    ~NewServerGiftItemView() override;

    [[nodiscard]] int day() const { return _days; }
    [[nodiscard]] const std::string& rewards() const { return _rewards; }
    [[nodiscard]] bool canUse() const { return _canUse; }
    [[nodiscard]] bool alreadyGetted() const { return _alreadyGetted; }
    // True answers taps and shows the claimable overlay; false ignores taps.
    void setCanUse(bool canUse);
    // Claimed: the grey overlay and the tick, and no more taps.
    void setAlreadyGetted();

    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& button() const { return _btn; }
    void dispose() override;

private:
    void claim();

    int _days;
    std::string _rewards;
    bool _canUse = false;
    bool _alreadyGetted = false;
    std::shared_ptr<AlphaGameBtn> _btn;
    std::shared_ptr<engine::Scale9Image> _canUseBG, _grayBG;
    std::shared_ptr<engine::Image> _check;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
