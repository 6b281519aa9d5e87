#pragma once
// The give-up confirmation the pause popup opens before a battle is abandoned
// (leaving it, or restarting it): it offers a share of the level's rewards in
// proportion to the time fought, and on "确定" reports the give-up to the game
// server, dispatches QuitGameConfirmPanelEvent::OK, hides and then credits the
// offer; "取消" dispatches CANEL and sends nothing.
//
// The share is the battle time over the battle's planned length, at most 1;
// a planned length of 0 offers nothing (a trace says why), so a give-up never
// grants more than the level. The training level, instances and the arena
// offer nothing and credit nothing. The amounts are the client's: the server
// has to check them, as it always did.
//
// Requests by game type (offline: none, the reply's step runs at once):
//   training level  "/Trial/endTrial"     trialResult 0, signed as a loss
//   instance        "/Copy/fail"          exp, money, jade 0
//   arena           "/Arena/endBattle"    btResult 0, signed as a defeat
//   story levels    "/Mission/missionFail" the offered exp, money and jade
// Only a successful reply goes on; a refusal leaves the popup open.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "inGame/ui/QuitGameConfirmPanelEvent.h"
#include "toolkit/slComponent/IPopupable.h"
#include "ui/bonus/detail/RewardPopupParts.h"

namespace varnholt {

class GameLab;
class HBox;
class ImageLab;
class LabBtn;

class QuitGameConfirmPanel : public engine::Sprite, public IPopupable {
public:
    static constexpr int BAND_WIDTH = 668;
    static constexpr int BAND_HEIGHT = 250;
    static constexpr double MASK_ALPHA = 0.8;
    static inline const std::string TITLE = "提  示";
    static inline const std::string TIP_NOTHING = "您确定要放弃吗？";
    static inline const std::string TIP_REWARD = "现在放弃您将获得:";

    // Reads the battle description and the battle time now.
    QuitGameConfirmPanel();
    ~QuitGameConfirmPanel() override;

    // The part of the planned length fought: 0 … 1 (0 for no planned length).
    [[nodiscard]] static double giveUpShare(double gameTimeMs, double maxTimeMs);
    // amount × share, to the nearest whole number, halves up.
    [[nodiscard]] static int shareOf(int amount, double share);

    [[nodiscard]] bool overlap() const override { return false; }
    [[nodiscard]] bool overlapMask() const override { return true; }
    // The shared mask at 0.8, the popup centred.
    void show() override;
    // Off the popup layer, the mask back at 0.5, released.
    void hide() override;
    void dispose() override;

    void onConfirm();
    void onCancel();

    [[nodiscard]] int gold() const { return _gold; }
    [[nodiscard]] int diamond() const { return _diamond; }
    [[nodiscard]] int exp() const { return _exp; }
    [[nodiscard]] const std::shared_ptr<GameLab>& tipLab() const { return _tipLab; }
    [[nodiscard]] const std::vector<std::shared_ptr<ImageLab>>& rewards() const { return _rewards; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& okBtn() const { return _okBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& cancelBtn() const { return _cancelBtn; }

private:
    // After the reply (or at once offline).
    void onGivenUp();
    void sendGiveUp();

    std::string _type;
    int _gold = 0, _diamond = 0, _exp = 0;
    bool _grants = false;
    bool _done = false;
    bool _disposed = false;
    std::shared_ptr<GameLab> _tipLab;
    std::shared_ptr<HBox> _row;
    std::vector<std::shared_ptr<ImageLab>> _rewards;
    std::shared_ptr<LabBtn> _okBtn;
    std::shared_ptr<LabBtn> _cancelBtn;
    engine::ListenerHandle _okHandle, _cancelHandle;
    detail::RaisedMask _mask;
};

}  // namespace varnholt
