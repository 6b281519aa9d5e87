#pragma once
// The quantity step button of the purchase and refining dialogs: the main UI
// picture "购买确认弹窗数量按钮" with its caption (a sign and the step, "+5")
// centred on it. It clicks, and held down it repeats its trigger (with the
// data {isHover: true}) until released.
#include <memory>
#include <string>

#include "toolkit/slComponent/GameBtn.h"

namespace varnholt {

class GameLab;

class ShopBuyConfirmAddBtn : public GameBtn {
public:
    explicit ShopBuyConfirmAddBtn(const std::string& label, int fontSize = 40);

    [[nodiscard]] const std::shared_ptr<GameLab>& lab() const { return _lab; }

private:
    std::shared_ptr<GameLab> _lab;
};

}  // namespace varnholt
