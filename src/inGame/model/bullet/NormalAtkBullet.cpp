/*
 * Ties a shot to its shooter's hero row and starting x; initPos has to run before the first
 * update, because _baseX is 0 until then and subclasses measure their range from it.
 */
#include "inGame/model/bullet/NormalAtkBullet.h"

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "inGame/GameFactory.h"
#include "inGame/view/IBattleViewFactory.h"

namespace varnholt {

NormalAtkBullet::NormalAtkBullet(int heroId, int damage, int row, int range, ViewPtr view)
    : Bullet(std::move(view), damage, row), _sds(StaticData::getHero(heroId)), _range(range) {}

void NormalAtkBullet::initPos(double x, double y) {
    setPos(x, y);
    _baseX = x;
}

GameObject::ViewPtr NormalAtkBullet::getBulletView(const HeroSDS& row) {
    // Without a view factory the shot has no view.
    if (!GameFactory::viewFactory) return nullptr;
    return GameFactory::viewFactory->makeEffectView({row.bulletRes().value_or("") + "_"});
}

}  // namespace varnholt
