#pragma once
// A protected ally of a protection level: an AI hero with the ally view that
// always casts by itself. Once its death has run to its end (the fade) it
// shows its tombstone and isDeadEnd() turns true, which loses the battle.
#include <memory>

#include "inGame/model/role/ASkillAIRole.h"

namespace varnholt {

class NPC : public ASkillAIRole {
public:
    NPC(std::shared_ptr<HeroInfo> info, int row);

    [[nodiscard]] bool isNpc() const override { return true; }
    [[nodiscard]] bool isDeadEnd() const override { return _isDeadEnd; }

protected:
    void init() override;
    void onDeadEnd() override;

private:
    bool _isDeadEnd = false;
};

}  // namespace varnholt
