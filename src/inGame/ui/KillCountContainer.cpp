/*
 * Turns the static kill count into three digit clips and lays out a sign with the target's digits
 * to their right. The constructor fixes the layout once; update() only switches frames and
 * visibility. shownKills() reads the clips back, so it gives the state of the last update().
 */
#include "inGame/ui/KillCountContainer.h"

#include <algorithm>
#include <string>

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "inGame/GameScene.h"
#include "inGame/ui/DigitClip.h"
#include "managers/TextureManager.h"

namespace varnholt {

KillCountContainer::KillCountContainer(int target) {
    double x = 0, rowHeight = 0;
    for (auto& digit : _digits) {
        digit = makeDigitClip(TextureManager::ATLAS_MAIN_UI, "killCount_");
        digit->setX(x);
        x += digit->width();
        rowHeight = std::max(rowHeight, digit->height());
        addChild(digit);
    }
    // Takes digits from the low end and puts each in front: 120 gives 0, then 2 0, then 1 2 0. A
    // target of 0 or less leaves the list empty and the sign stands alone.
    for (int value = target; value > 0; value /= 10) _targetDigits.insert(_targetDigits.begin(), value % 10);

    _targetRow = std::make_shared<engine::Sprite>();
    double tx = 0;
    auto sign = TextureManager::createImage(TextureManager::ATLAS_INGAME, "needCount_符号");
    _targetRow->addChild(sign);
    tx += sign->width();
    for (int d : _targetDigits) {
        auto clip = makeDigitClip(TextureManager::ATLAS_INGAME, "needCount_");
        clip->setCurrentFrame(d);
        clip->setX(tx);
        tx += clip->width();
        _targetRow->addChild(clip);
    }
    // Its bottom on the kill digits' bottom.
    _targetRow->setPos(x, rowHeight - _targetRow->height());
    addChild(_targetRow);
}

void KillCountContainer::update() {
    const int k = std::max(0, GameScene::woodKillCount);
    const int units = k % 10, tens = k / 10 % 10, hundreds = k / 100 % 10;
    _digits[0]->setCurrentFrame(hundreds);
    _digits[1]->setCurrentFrame(tens);
    _digits[2]->setCurrentFrame(units);
    _digits[0]->setVisible(hundreds != 0);
    // A zero in the tens is hidden only without hundreds: 205 shows three digits, 5 just one.
    _digits[1]->setVisible(hundreds != 0 || tens != 0);
}

std::string KillCountContainer::shownKills() const {
    std::string out;
    for (const auto& digit : _digits)
        if (digit->visible()) out += std::to_string(digit->currentFrame());
    return out;
}

}  // namespace varnholt
