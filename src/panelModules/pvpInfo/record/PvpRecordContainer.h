#pragma once
// The arena's records tab: the player's recent fights, as challenger and as
// defender, one row each in the reply's order, in a list over an 810 × 475 frame.
#include <cstddef>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/display/Sprite.h"

namespace varnholt {

class VScrollContainer;

class PvpRecordContainer : public engine::Sprite {
public:
    // The records shown at most (the server sends the last few fights).
    static constexpr std::size_t MAX_RECORDS = 100;

    PvpRecordContainer();

    // Every old row disposed, then one row per record.
    void updateData(const nlohmann::json& data);

    [[nodiscard]] const std::shared_ptr<VScrollContainer>& list() const { return _list; }

    void dispose() override;

private:
    std::shared_ptr<VScrollContainer> _list;
};

}  // namespace varnholt
