/*
 * Draws a row of stars by loading one picture per position, and rebuilds the whole row on each
 * grade change.
 */
#include "panelModules/levelSelect/LevelGradeBar.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "ui/detail/LoadedArt.h"

namespace varnholt {

LevelGradeBar::LevelGradeBar(int max) : _max(std::max(0, max)) {
    setTouchable(false);
    setGrade(0);
}

void LevelGradeBar::setGrade(int grade) {
    _grade = std::clamp(grade, 0, _max);
    for (auto& star : _stars) star->removeFromParent(true);
    _stars.clear();
    for (int i = 0; i < _max; ++i) {
        auto texture = detail::loadedTexture(TextureManager::ATLAS_MAIN_UI, i < _grade ? "小星1" : "小星2",
                                             "[star bar]");
        // A picture that fails to load leaves a gap, because positions follow i; stars() is then
        // shorter than max().
        if (!texture) continue;
        auto star = std::make_shared<engine::Image>(std::move(texture));
        star->setPos(STAR_SPACING * i, 0);
        addChild(star);
        _stars.push_back(std::move(star));
    }
}

}  // namespace varnholt
