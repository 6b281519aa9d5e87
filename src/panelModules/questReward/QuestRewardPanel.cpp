/*
 * Assembles the quest screen in its constructor: a back button, a title over a strip image, and
 * the container with the quests, all centred on the stage width. hide disposes the panel instead
 * of keeping it.
 */
#include "panelModules/questReward/QuestRewardPanel.h"

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "engine/display/Image.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/gameEvent/questReward/QuestRewardContainer.h"
#include "toolkit/slComponent/GameLab.h"
#include "tutorial/TutorialLogic.h"

namespace varnholt {

namespace {

using TM = TextureManager;
constexpr double kStripY = 103, kListY = 140;

}  // namespace

QuestRewardPanel::QuestRewardPanel(const std::string& panelName) : AppPanel(panelName, false) {
    buildBackBtn("backBtn");
    const double centre = GameConstData::STAGE_WIDTH / 2.0;
    // The screen still works without the strip image; the title does not depend on it.
    if (auto strip = TM::createImage(TM::ATLAS_MAIN_UI, "武将列表-白条")) {
        strip->setPos(centre - strip->width() / 2, kStripY);
        strip->setTouchable(false);
        addChild(strip);
    }
    auto title = TM::createTitleLab(26, ConfigInfo::isNew ? "成就" : "任务和奖励");
    title->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    // Width and height are read after auto-size is switched on. The title is centred on y 108, so
    // one 30 px high starts at 93.
    title->setPos(centre - title->width() / 2, kStripY + 5 - title->height() / 2);
    addChild(title);
    _container = std::make_shared<QuestRewardContainer>();
    _container->setPos(centre - QuestRewardContainer::W / 2.0, kListY);
    addChild(_container);
}

QuestRewardPanel::~QuestRewardPanel() = default;

void QuestRewardPanel::onBack() {
    if (TutorialLogic::timeLock()) return;
    // The step after this one is static and uses no member, so the panel may already be gone by
    // then.
    QelPanelManager::setToLastState();
    TutorialLogic::showNextStep();
}

void QuestRewardPanel::hide() { hideAndDispose(); }

void QuestRewardPanel::dispose() {
    _container.reset();
    AppPanel::dispose();
}

}  // namespace varnholt
