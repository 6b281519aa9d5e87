#pragma once
// The redeem-code screen (STATE_EXCHANGECODE): a gift code typed into one
// field and "领取" to claim what the server grants for it. The code must hold
// 10 to 20 characters as typed (blanks count, nothing is trimmed; the field
// takes at most 50); it goes to the server whole as one form field. A granted
// code empties the field and its rewards come one second after the toast,
// also when the screen was left meanwhile; a refused one shows the server's
// text as it is and keeps the field. The screen stays cached for the whole
// run, so a typed code is still there on the next visit. Offline nothing can
// be claimed: after its checks "领取" shows the offline notice.
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "ui/AppPanel.h"

namespace engine {
class TextInput;
}

namespace varnholt {

class AlphaGameBtn;
class LabBtn;

class ExchangeCodePanel : public AppPanel {
public:
    static constexpr int MAX_CHARS = 50;
    static constexpr int MIN_CODE = 10;
    static constexpr int MAX_CODE = 20;
    static constexpr double REWARD_DELAY_SECONDS = 1;
    static constexpr const char* EMPTY_TEXT = "兑换码不能为空";
    static constexpr const char* WRONG_TEXT = "兑换码输入错误，请核对后再次输入";
    static constexpr const char* DONE_TEXT = "兑换成功";
    static constexpr const char* OFFLINE_TEXT = "离线模式无法连接服务器";

    explicit ExchangeCodePanel(const std::string& panelName);
    ~ExchangeCodePanel() override;

    void onGet();
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<engine::TextInput>& input() const { return _input; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& getBtn() const { return _getBtn; }

private:
    std::shared_ptr<engine::TextInput> _input;
    std::shared_ptr<AlphaGameBtn> _focusBtn;
    std::shared_ptr<LabBtn> _getBtn;
    engine::ListenerHandle _getL, _focusL, _enterL;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
