/*
 * Builds a row of red hearts once, then swaps the texture of those whose colour no longer matches
 * the heart count.
 */
#include "inGame/ui/HeartContainer.h"

#include "engine/display/Image.h"
#include "inGame/GameScene.h"
#include "managers/TextureManager.h"

namespace varnholt {

namespace {

constexpr double SPACING = 12;
const char* const RED = "红星1";
const char* const GREY = "灰星2";

}  // namespace

HeartContainer::HeartContainer() {
    double x = 0;
    for (auto& heart : _hearts) {
        heart = TextureManager::createImage(TextureManager::ATLAS_INGAME, RED);
        heart->setX(x);
        x += heart->width() + SPACING;
        addChild(heart);
    }
}

void HeartContainer::update() {
    const int left = GameScene::heartCount;
    for (int i = 0; i < HEARTS; ++i) {
        // With 2 hearts left, slots 0 and 1 are red and slot 2 is grey; a count above 3 or below 0
        // just gives all red or all grey.
        const bool red = i < left;
        auto& slot = _red[static_cast<std::size_t>(i)];
        if (slot == red) continue;
        slot = red;
        _hearts[static_cast<std::size_t>(i)]->setTexture(
            TextureManager::getTexture(TextureManager::ATLAS_INGAME, red ? RED : GREY));
    }
}

}  // namespace varnholt
