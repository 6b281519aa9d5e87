#pragma once
// The main hero of the friend who assists in this battle: an AI hero with the
// assist-hero view that always casts by itself and has no HUD button.
#include <memory>

#include "inGame/model/role/ASkillAIRole.h"

namespace varnholt {

class AssistHero : public ASkillAIRole {
public:
    AssistHero(std::shared_ptr<HeroInfo> info, int row);

    [[nodiscard]] bool isAssistHero() const override { return true; }

protected:
    void init() override;
};

}  // namespace varnholt
