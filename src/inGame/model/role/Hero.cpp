#include "inGame/model/role/Hero.h"

#include <cmath>

#include "data/gameConst/LevelConst.h"
#include "data/gameConst/RoleState.h"
#include "data/info/HeroInfo.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/MSkillSDS.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/GameFactory.h"
#include "inGame/model/role/RoleEvent.h"
#include "inGame/view/IBattleViewFactory.h"
#include "inGame/view/role/IRoleView.h"
#include "net/UrlLoaderService.h"
#include "utils/GameSceneUtil.h"
#include "data/info/myInfos/MyInfo.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

std::shared_ptr<IRoleView> heroView(const HeroInfo& info) {
    if (!GameFactory::viewFactory) return nullptr;
    return GameFactory::viewFactory->makeRoleView(RoleViewKind::Hero, info.id(), info.level());
}

// The battle kind the revive report names.
int reviveBattleKind() {
    const auto& vo = GameSceneUtil::vo;
    if (!vo) return 1;
    if (vo->type == LevelConst::TYPE_TOWER) return 4;
    if (vo->type == LevelConst::TYPE_INSTANCE) return 3;
    if (vo->type == LevelConst::TYPE_ENDLESS) return 2;
    return 1;
}

}  // namespace

Hero::Hero(std::shared_ptr<HeroInfo> info, int row)
    : ABaseHeroRole(info->id(), heroView(*info), row), sid(info->sid()), _info(std::move(info)) {}

void Hero::castSkillBegin() {
    _skillTimer = 0;
    if (castSkillHook) castSkillHook(*this);
}

void Hero::revive(int cost) {
    removeAllBuffs();
    isDead = false;
    _deadFadeTimer = 0;
    setCurHP(_maxHP);
    setState(RoleState::IDLE);
    if (_view) _view->setAlpha(1);
    auto& my = GameUtils::myInfo();
    my.setGold(my.gold() - cost);
    if (cost > 0) UrlLoaderService::reviveHero(reviveBattleKind(), sid, [](const nlohmann::json&) {});
    if (roleView) roleView->showRevive();
    dispather.dispatchEventWith(ARoleEvent::REVIVE);
}

double Hero::modifyDataByMSkill(double value, int type) const {
    const auto& data = GameSceneUtil::myInfoDatas;
    if (!data || !_heroSds) return value;
    const auto& skill = data->mSkillSDS();
    if (!skill || skill->type() != type) return value;
    if (skill->classType() != 0 && skill->classType() != _heroSds->type()) return value;
    if (skill->region() != 0 && skill->region() != _heroSds->region()) return value;
    return value * std::pow(skill->value() / 100, 1 + data->mainHeroSkillMulityCount() / 4.0);
}

void Hero::dead() {
    ABaseHeroRole::dead();
    dispather.dispatchEventWith(ARoleEvent::DEAD);
}

void Hero::onFrozenChange() { dispather.dispatchEventWith(ARoleEvent::FROZEN_CHANGE); }

}  // namespace varnholt
