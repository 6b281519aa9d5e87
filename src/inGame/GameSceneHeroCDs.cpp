// The battle scene's cooldown resets of the hero skills and the draw every
// HUD makes them with.
#include <algorithm>

#include "inGame/GameScene.h"
#include "inGame/ui/IBattleHud.h"
#include "toolkit/utils/Random.h"

namespace varnholt {

// Works on indices into buttons, so the result can be applied to the caller's own list. Each pick
// leaves the candidates, so no button is drawn twice; asking for 3 with 2 candidates left returns
// 2 indices, in the order drawn.
std::vector<std::size_t> GameScene::drawHeroCDResets(const std::vector<SkillBtnState>& buttons, int skillId,
                                                     int count, int alsoExceptSkillId) {
    std::vector<std::size_t> candidates;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].skillId != skillId && buttons[i].quality < 5 && buttons[i].alive) candidates.push_back(i);
    // Zero means no second exception. Otherwise the first candidate with that skill is taken out,
    // and a further button with the same skill stays in the draw.
    if (alsoExceptSkillId != 0) {
        const auto spared = std::find_if(candidates.begin(), candidates.end(),
                                         [&](std::size_t i) { return buttons[i].skillId == alsoExceptSkillId; });
        if (spared != candidates.end()) candidates.erase(spared);
    }
    std::vector<std::size_t> drawn;
    for (; count > 0 && !candidates.empty(); --count) {
        const std::size_t pick = Random::battle().randomValueInArr(candidates);
        drawn.push_back(pick);
        candidates.erase(std::find(candidates.begin(), candidates.end(), pick));
    }
    return drawn;
}

// Uses the same quality and alive conditions as the draw, but for the one matching skill.
bool GameScene::endsSingleHeroCD(const SkillBtnState& button, int skillId) {
    return button.skillId == skillId && button.quality < 5 && button.alive;
}

void GameScene::resetHeroCDs(int skillId, int count, int alsoExceptSkillId) {
    if (_ui) _ui->resetHeroCDs(skillId, count, alsoExceptSkillId);
}

void GameScene::resetSingleHeroCD(int skillId) {
    if (_ui) _ui->resetSingleHeroCD(skillId);
}

}  // namespace varnholt
