#pragma once
// One tier of the payment rewards: "充值满n元", the tier's rewards, and the
// take or taken picture. Unreached (darkened, the progress line in red,
// "未达成", no reaction), reached (the take picture; the whole row takes the
// tier) or taken (the taken picture, no reaction).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "panelModules/gameEvent/detail/ClaimBoard.h"

namespace varnholt {

class GameLab;

class PayRewardItemView : public detail::ClaimRow {
public:
    PayRewardItemView(int id, int count, const std::string& dropDesc);
    ~PayRewardItemView() override;

    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] int count() const { return _count; }
    [[nodiscard]] bool reached() const { return _reached; }
    [[nodiscard]] bool taken() const { return _taken; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nextLab() const { return _nextLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& unreachedLab() const { return _unreachedLab; }

    // The reached or unreached look for the money paid.
    void setEnalbe(int paid);
    void setAlreadyGetted();
    void onGet();
    void dispose() override;

private:
    int _id;
    int _count;
    std::vector<std::string> _dropItemList;
    bool _reached = false;
    bool _taken = false;
    std::shared_ptr<GameLab> _lab, _nextLab, _unreachedLab;
    engine::ListenerHandle _tapL;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
