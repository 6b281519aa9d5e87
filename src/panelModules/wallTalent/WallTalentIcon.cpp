/*
 * Builds one tappable talent icon out of nested layers and keeps its labels in step with the
 * player state. The constructor nests a content layer in a pulse layer, hooks the picture's tap
 * and the player state's update event, then calls refresh for the first look. A later update event
 * for this talent runs refresh again and adds the two raise effects. Both handlers capture the
 * icon itself, so dispose has to run before the icon is freed: the destructor unhooks nothing.
 */
#include "panelModules/wallTalent/WallTalentIcon.h"

#include <algorithm>

#include "data/info/WallTalentInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "managers/TextureManager.h"
#include "panelModules/wallTalent/TweenAlphaEffect.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/utils/EnableUtils.h"
#include "toolkit/utils/StringUtils.h"
#include "ui/Scale9ImageFactory.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr double kPictureSize = 64;
// The pulse's brightness step per frame: counter / 40 of the full channel.
constexpr double kPulseScale = 1.0 / 40;
}  // namespace

WallTalentIcon::WallTalentIcon(int talentId, int frameQuality) : _id(talentId) {
    _filterContainer = std::make_shared<engine::Sprite>();
    addChild(_filterContainer);
    _content = std::make_shared<engine::Sprite>();
    _filterContainer->addChild(_content);
    if (auto frame = Scale9ImageFactory::getHeroFrame(frameQuality, SIZE, SIZE)) {
        frame->setTouchable(false);
        _content->addChild(frame);
    }
    _picture = TM::createGameBtn(TM::ATLAS_ICONS, StaticData::getWallTalentIconUrl(talentId));
    // A picture of zero size counts as 1 wide or high, which keeps the divisions finite. A 128 by
    // 100 picture gets min(0.5, 0.64) = 0.5, so it becomes 64 by 50 and is then centred at (3,
    // 10).
    const double w = std::max(1.0, _picture->width()), h = std::max(1.0, _picture->height());
    _picture->setScale(std::min(kPictureSize / w, kPictureSize / h));
    _picture->setPos((SIZE - _picture->width()) / 2, (SIZE - _picture->height()) / 2);
    _content->addChild(_picture);
    _pictureL = _picture->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) {
        dispatchEventWith(engine::DisplayEvent::TRIGGERED);
    });
    _levelLab = std::make_shared<GameLab>(40, 26, "", TM::DEFAULT_FONT, 22, TM::COLOR_FONT, true, 0, TM::COLOR_BROWN);
    _levelLab->setHAlign(engine::HAlign::RIGHT);
    _levelLab->setPos(SIZE - 44, SIZE - 26);
    _content->addChild(_levelLab);
    _bonusLab = std::make_shared<GameLab>(60, 26, "", TM::DEFAULT_FONT, 22, TM::COLOR_BROWN);
    _bonusLab->setPos(SIZE - 2, SIZE - 26);
    _content->addChild(_bonusLab);
    _updateL = GameUtils::myInfo().addEventListener(MyEvent::WALL_TALENT_UPDATE, [this](engine::Event& e) {
        if (const auto* id = e.dataAs<int>()) onTalentUpdate(*id);
    });
    // Last, because refresh writes to both labels and filters the content layer.
    refresh();
}

WallTalentIcon::~WallTalentIcon() = default;

void WallTalentIcon::refresh() {
    const auto& my = GameUtils::myInfo();
    const auto info = my.getWallTalentInfo(_id);
    const int level = info ? info->level() : 0;
    _levelLab->setText(level > 0 ? std::to_string(level) : "");
    const int bonus = my.getWallTalentSetLvAdd(_id);
    _bonusLab->setText(bonus != 0 ? "(" + StringUtils::gainText(bonus) + ")" : "");
    // A talent the player state lacks stands at level 0.
    const bool enabled = (info ? *info : WallTalentInfo(_id, 0)).isLevelUpEnable();
    // The grey filter goes on the content and the pulse on the layer around it, so neither effect
    // overwrites the other.
    EnableUtils::setOnlyEnableFilter(_content, enabled);
}

void WallTalentIcon::onTalentUpdate(int talentId) {
    if (_disposed || talentId != _id) return;
    refresh();
    auto effect = std::make_shared<TweenAlphaEffect>("升级啦");
    effect->show(SIZE / 2.0, SIZE / 2.0, this);
    showBoltImageEffect();
}

void WallTalentIcon::showBoltImageEffect() {
    if (_disposed) return;
    _pulse.start(_filterContainer, kPulseScale);
}

void WallTalentIcon::dispose() {
    if (_disposed) return;
    _disposed = true;
    // Stopped before the base dispose takes down the layer it works on.
    _pulse.stop();
    GameUtils::myInfo().removeEventListener(_updateL);
    if (_picture) _picture->removeEventListener(_pictureL);
    engine::Sprite::dispose();
}

}  // namespace varnholt
