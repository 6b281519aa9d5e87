#pragma once
// The worship of the activity hub (type 7): once a day the player worships;
// days in a row bring the server's mystery reward. The panel shows the streak,
// offers today's worship and applies the reward list of the reply, and
// announces HAS_WORSHIP (the hub hides the tab's dot). Above the controls the
// night scene plays. Offline the panel shows the scene alone.
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/EventDispatcher.h"
#include "panelModules/gameEvent/GameEventSubPanel.h"

namespace varnholt {

class GameLab;
class LabBtn;
class WorShipAnima;

class WorShipPanel : public GameEventSubPanel {
public:
    explicit WorShipPanel(int activityId);
    ~WorShipPanel() override;

    // Builds the texts and the button from the worship state.
    void loadInfo(const nlohmann::json& data);
    void dispose() override;

    // "武侯显灵，连续祭拜" + the days as a Chinese numeral + "天，有神秘奖励哦。".
    [[nodiscard]] static std::string leftText(int needDays);

    [[nodiscard]] const std::shared_ptr<WorShipAnima>& anima() const { return _anima; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& btn() const { return _btn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& procLab() const { return _procLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& labLeft() const { return _labLeft; }

private:
    void onWorship();
    void worshipped(int days, int need);
    void centreProc();

    nlohmann::json _data;
    std::shared_ptr<WorShipAnima> _anima;
    std::shared_ptr<LabBtn> _btn;
    engine::ListenerHandle _btnL;
    std::shared_ptr<GameLab> _procLab, _labLeft;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
