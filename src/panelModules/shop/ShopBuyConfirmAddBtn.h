#pragma once
// The quantity step button of the purchase popups (the item shop's purchase
// confirmation, hero management's soul refining): the main UI's
// "购买确认弹窗数量按钮" with a centred label such as "+10" or "-1", the click
// sound and hold-to-repeat (after 500 ms held, a step every second frame, and
// one more on release).
#include <memory>
#include <string>

#include "toolkit/slComponent/GameBtn.h"

namespace varnholt {

class GameLab;

class ShopBuyConfirmAddBtn : public GameBtn {
public:
    explicit ShopBuyConfirmAddBtn(const std::string& text, int fontSize = 40);

    [[nodiscard]] const std::shared_ptr<GameLab>& lab() const { return _lab; }
    void dispose() override;

private:
    std::shared_ptr<GameLab> _lab;
};

}  // namespace varnholt
