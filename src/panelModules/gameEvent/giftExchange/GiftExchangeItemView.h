#pragma once
// One offer of the gift exchange: the consumables to hand in (the last one's
// name and count under them), the arrow with "兑换", the gift, and the state:
// "兑换" in yellow (the whole row takes the exchange), "已兑换" in white, or
// nothing for any other state (no reaction). The server decides whether the
// player holds what the offer asks; after an accepted exchange the counts are
// taken from the player's stacks, never below nothing.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "panelModules/gameEvent/detail/ClaimBoard.h"

namespace varnholt {

class GameLab;

class GiftExchangeItemView : public detail::ClaimRow {
public:
    static constexpr int STATUS_OPEN = 0;
    static constexpr int STATUS_DONE = 1;

    struct Need {
        int itemId = 0;
        int num = 0;
    };
    struct Info {
        long long id = 0;
        std::vector<Need> items;
        std::string gifts;
        int status = 0;
    };
    [[nodiscard]] static Info infoOf(const nlohmann::json& offer);

    explicit GiftExchangeItemView(Info info);
    ~GiftExchangeItemView() override;

    [[nodiscard]] const Info& info() const { return _info; }
    [[nodiscard]] const std::shared_ptr<GameLab>& stateLab() const { return _stateLab; }
    void onExchange();
    void dispose() override;

private:
    void applyStatus();

    Info _info;
    std::shared_ptr<GameLab> _stateLab;
    engine::ListenerHandle _tapL;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
