#pragma once
// The notice of a new application version: the title and the change notes
// (a "\n" in the server's text starts a new line) on a 900 × 590 frame, and
// "开始更新", which runs the confirmation and closes the notice. A forced
// update has no close button; an optional one can be closed, which changes
// nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/PopupPanelBase.h"

namespace varnholt {

class GameLab;
class LabBtn;

class UpdateVersionPanel : public PopupPanelBase {
public:
    static constexpr int W = 900;
    static constexpr int H = 590;
    static inline const std::string DEFAULT_TITLE = "更新公告";
    static inline const std::string DEFAULT_CONTENT = "更新日志:\n1\n2\n3";
    static inline const std::string LABEL_CONFIRM = "开始更新";

    UpdateVersionPanel(std::optional<std::string> title, std::optional<std::string> content, bool closable,
                       std::function<void()> onConfirm);
    ~UpdateVersionPanel() override;

    [[nodiscard]] const std::shared_ptr<GameLab>& titleLab() const { return _titleLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& contentLab() const { return _contentLab; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& confirmBtn() const { return _confirmBtn; }

    void dispose() override;

private:
    std::string _title, _content;
    std::function<void()> _onConfirm;
    std::shared_ptr<GameLab> _titleLab, _contentLab;
    std::shared_ptr<LabBtn> _confirmBtn;
    engine::ListenerHandle _confirmTap;
};

}  // namespace varnholt
