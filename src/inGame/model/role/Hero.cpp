#include "inGame/model/role/Hero.h"

#include "data/info/HeroInfo.h"
#include "inGame/GameFactory.h"
#include "inGame/view/IBattleViewFactory.h"

namespace varnholt {

namespace {

std::shared_ptr<IRoleView> heroView(const HeroInfo& info) {
    if (!GameFactory::viewFactory) return nullptr;
    return GameFactory::viewFactory->makeRoleView(RoleViewKind::Hero, info.id(), info.level());
}

}  // namespace

Hero::Hero(std::shared_ptr<HeroInfo> info, int row)
    : ABaseHeroRole(info->id(), heroView(*info), row), sid(info->sid()), _info(std::move(info)) {}

}  // namespace varnholt
