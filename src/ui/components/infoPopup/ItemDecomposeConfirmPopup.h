#pragma once
// The decomposition question "提  示" (660 × 420): what the piece gives (the
// strengthening stone of its quality), the two hints and the button "分解".
// The close button goes back to the detail popup with the bag's buttons; a
// tap on the mask closes it without reopening anything.
//
// Decomposition needs the server: offline "分解" shows "离线模式无法连接服务器"
// and nothing changes.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "ui/components/infoPopup/InfoPopup.h"

namespace varnholt {

class GameLab;
class ItemInfo;
class LabBtn;

class ItemDecomposeConfirmPopup : public InfoPopup {
public:
    static constexpr int W = 660;
    static constexpr int H = 420;
    static inline const std::string OFFLINE_TEXT = "离线模式无法连接服务器";

    explicit ItemDecomposeConfirmPopup(std::shared_ptr<ItemInfo> info);
    ~ItemDecomposeConfirmPopup() override;

    void dispose() override;
    void onConfirm();
    // The piece gone (off its hero, out of the bag), the rewards of the reply
    // credited and shown; the popup, while still up, closes.
    static void onDepose(const std::shared_ptr<ItemInfo>& item, const nlohmann::json& data,
                         const std::weak_ptr<ItemDecomposeConfirmPopup>& popup);

    [[nodiscard]] const std::shared_ptr<LabBtn>& confirmBtn() const { return _confirmBtn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& questionLab() const { return _questionLab; }

protected:
    void closeBtnClickHandler() override;

private:
    std::shared_ptr<ItemInfo> _info;
    std::shared_ptr<LabBtn> _confirmBtn;
    std::shared_ptr<GameLab> _questionLab;
    engine::ListenerHandle _confirmL;
};

}  // namespace varnholt
