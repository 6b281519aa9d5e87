#pragma once
// The confirmation and result popup of a skill level-up, over a darker mask
// (0.8, back to 0.5 when it goes). Four stages: the preview ("取消" and "确定",
// the level and cooldown now and after the offer), waiting for the reply (no
// button), the count-up (the skill's experience rising frame by frame, the bar
// and the rows following it) and done ("完成").
//
// COMPLETE fires once the level-up has succeeded (the gold is taken then; the
// souls are the screen's to take), CANCEL when "取消" or "完成" closes it. A
// request that ends without success gives the preview's two buttons back, so
// the player can try again or leave; nothing was taken.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Runtime.h"
#include "net/ServiceLoader.h"
#include "ui/PopupPanelBase.h"
#include "ui/bonus/detail/RewardPopupParts.h"

namespace engine {
class Image;
}

namespace varnholt {

class ExpBar;
class GameLab;
class LabBtn;
class SkillInfo;

class SkillLvUpSuc : public PopupPanelBase {
public:
    static inline const std::string COMPLETE = "COMPLETE";
    static inline const std::string CANCEL = "CANCEL";
    static constexpr double MASK_ALPHA = 0.8;
    static constexpr int W = 560;
    static constexpr int H = 260;

    SkillLvUpSuc(std::shared_ptr<SkillInfo> info, int offeredExp, int heroSid, std::vector<int> soulIds,
                 std::vector<int> counts);
    ~SkillLvUpSuc() override;

    void show() override;
    void hide() override;
    void dispose() override;

    // The level the skill reaches with the offer.
    [[nodiscard]] int previewLevel() const;
    // The bar's share of the current level (full at the top level).
    [[nodiscard]] double barPercent() const;

    void onConfirm();
    void onCancel();

    [[nodiscard]] const std::shared_ptr<LabBtn>& confirmBtn() const { return _confirmBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& cancelBtn() const { return _cancelBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& doneBtn() const { return _doneBtn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& levelLab() const { return _levelLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& cdLab() const { return _cdLab; }
    // The preview's new values (hidden in the result form).
    [[nodiscard]] const std::shared_ptr<GameLab>& levelNextLab() const { return _levelNext; }
    [[nodiscard]] const std::shared_ptr<GameLab>& cdNextLab() const { return _cdNext; }
    [[nodiscard]] const std::shared_ptr<ExpBar>& bar() const { return _bar; }
    [[nodiscard]] int remainingExp() const { return _remain; }
    [[nodiscard]] bool counting() const { return _counting; }

private:
    void succeed();
    void updateRows();
    void countStep();
    void stopCounting();

    std::shared_ptr<SkillInfo> _info;
    int _remain;
    int _heroSid;
    std::vector<int> _soulIds, _counts;
    bool _result = false;
    bool _counting = false;
    std::shared_ptr<ExpBar> _bar;
    std::shared_ptr<GameLab> _levelLab, _cdLab, _levelNext, _cdNext;
    std::shared_ptr<engine::Image> _levelArrow, _cdArrow;
    std::shared_ptr<LabBtn> _confirmBtn, _cancelBtn, _doneBtn;
    engine::ListenerHandle _confirmL, _cancelL, _doneL, _expL, _levelL;
    engine::PhaseHandle _frame;
    std::optional<ServiceLoader::EndWatch> _endWatch;
    detail::RaisedMask _mask;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
