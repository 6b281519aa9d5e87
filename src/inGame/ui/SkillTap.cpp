/*
 * Decides what a tap on a skill button does and carries it out. tap() passes a fallen hero's
 * button to revive(), which charges by revivePrice(), the same figure SkillInGameBtn shows on its
 * label.
 */
#include "inGame/ui/SkillTap.h"

#include <algorithm>

#include "data/gameConst/HeroConst.h"
#include "data/info/myInfos/MyInfo.h"
#include "inGame/GameScene.h"
#include "inGame/data/AntiHackData.h"
#include "inGame/model/role/Hero.h"
#include "tutorial/TutorialLogic.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"

namespace varnholt {

SkillTap::Result SkillTap::tap(Button& button) {
    if (TutorialLogic::timeLock()) return Result::Ignored;
    if (button.isDeadBtn()) {
        revive(button.getHero());
        return Result::Revive;
    }
    if (TutorialLogic::curServerStep == 1) {
        if (TutorialLogic::curStep != 15) return Result::Ignored;
        TutorialLogic::showNextStep();
    }
    if (button.isInCooldown() || !button.enabled()) return Result::Ignored;
    button.coolDownBegin();
    const auto hero = button.getHero();
    if (!hero) return Result::CooldownOnly;
    hero->castSkillBegin();
    AntiHackData::skillUse(hero->sid);
    return Result::Cast;
}

int SkillTap::revivePrice() {
    const int count = GameScene::heroReviveCount();
    if (count >= MAX_REVIVE_COUNT) return 0;
    // Each revive shifts by one more bit: from 500, three revives give 500 << 3 = 4000 and nine
    // give 256000. max() keeps the shift from being negative.
    return HeroConst::REVIVE_COST << std::max(0, count);
}

bool SkillTap::revive(const std::shared_ptr<Hero>& hero) {
    const int price = revivePrice();
    if (price <= 0) return false;
    if (GameUtils::myInfo().gold() < price) {
        TextAlert::showTextTips("没有足够的铜钱");
        return false;
    }
    if (!hero) return false;
    hero->revive(price);
    // Counted only after the hero's revive, so refused attempts do not raise the price.
    GameScene::setHeroReviveCount(GameScene::heroReviveCount() + 1);
    return true;
}

}  // namespace varnholt
