/*
 * Stacks a small hero icon, a mask and a dead mark in that order, so the later two cover the icon;
 * showDead switches both together and the icon itself stays unchanged.
 */
#include "inGame/ui/PvpBossIcon.h"

#include "data/info/HeroInfo.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "ui/icon/Icons.h"

namespace varnholt {

// A null info gives id 0.
PvpBossIcon::PvpBossIcon(const std::shared_ptr<HeroInfo>& info) : _id(info ? info->id() : 0) {
    auto icon = std::make_shared<HeroIcon>(_id, HeroIcon::SIZE_S);
    icon->setTouchable(false);
    addChild(icon);
    _mask = TextureManager::createImage(TextureManager::ATLAS_ICONS, "frame/mask");
    // 50 / 70 scales the mask to about 0.71.
    _mask->setScale(ICON_SIZE / 70);
    addChild(_mask);
    _deadMark = TextureManager::createImage(TextureManager::ATLAS_ICONS, "hero/死亡标记");
    _deadMark->setPos((ICON_SIZE - _deadMark->width()) / 2, (ICON_SIZE - _deadMark->height()) / 2);
    addChild(_deadMark);
    showDead(false);
}

void PvpBossIcon::showDead(bool dead) {
    _mask->setVisible(dead);
    _deadMark->setVisible(dead);
}

bool PvpBossIcon::isShownDead() const { return _deadMark->visible(); }

}  // namespace varnholt
