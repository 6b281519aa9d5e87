/*
 * Builds the level-up popup's content in the constructor and handles its one button. The rows are
 * computed first, because the line-up row decides whether the hero offer is made, and the offer in
 * turn decides the tip's second sentence, the button's visibility and whether a mask tap may close
 * the popup. Pressing the button runs onAddHero, which hides the popup, ends the battle scene,
 * opens the hero list and, at the tutorial's step, moves the tutorial on. The player's state must
 * already hold the new level when the popup is built.
 */
#include "ui/PlayerLvUpPopUp.h"

#include "data/info/myInfos/MyInfo.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "tutorial/TutorialLogic.h"
#include "ui/Scale9ImageFactory.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr int kRowH = 32, kRowGap = 10;
constexpr int kTipW = 470, kTipH = 85, kTipY = 300;
constexpr int kBandGrowth = 120;
}  // namespace

PlayerLvUpPopUp::PlayerLvUpPopUp(int levelsGained, int apBefore) : _levelsGained(levelsGained), _apBefore(apBefore) {
    const auto& my = GameUtils::myInfo();
    const int now = my.level();
    const int old = now - _levelsGained;
    // The old values are recomputed from the old level: at level 12 after gaining 2, the left
    // column is worked out for level 10. Stamina is the exception, as its earlier value cannot be
    // derived from a level and comes in as apBefore.
    _rows = {{{"主公等级:", old, now},
              {"上阵武将:", MyInfo::getMaxWorkingHeroCountByLevel(old), my.maxWorkingHeroCount()},
              {"城墙耐久:", my.durabilityWithTalent(MyInfo::getMaxHPByLevel(old)),
               my.durabilityWithTalent(my.maxHP())},
              {"当前体力:", _apBefore, my.maxAP()},
              {"最大体力:", my.getMaxAPByLevel(old), my.maxAP()}}};
    // Index 1 is the line-up row, so reordering the table above would change what triggers the
    // offer.
    _lineUpGrew = _rows[1].now > _rows[1].before;
    _offer = _lineUpGrew && (!TutorialLogic::isInTutorial() || TutorialLogic::curServerStep == TUTORIAL_STEP);

    // The five rows, the column centred on the band and moved 70 px right.
    auto column = std::make_shared<engine::Sprite>();
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        auto row = std::make_shared<engine::Sprite>();
        auto caption = std::make_shared<GameLab>(120, kRowH, _rows[i].caption, TM::DEFAULT_FONT, 24, TM::COLOR_BROWN3);
        caption->setBold(true);
        caption->setHAlign(engine::HAlign::RIGHT);
        row->addChild(caption);
        auto before = TM::createCommonLab(80, kRowH, 24, std::to_string(_rows[i].before));
        before->setHAlign(engine::HAlign::LEFT);
        before->setX(124);
        row->addChild(before);
        auto arrow = TM::createImage(TM::ATLAS_MAIN_UI, "属性升级箭头");
        arrow->setPos(before->x() + 80, (kRowH - arrow->height()) / 2);
        row->addChild(arrow);
        auto after = std::make_shared<GameLab>(80, kRowH, std::to_string(_rows[i].now), TM::DEFAULT_FONT, 24, 0xFFF3A0,
                                               true, 0, TM::COLOR_BROWN);
        after->setHAlign(engine::HAlign::LEFT);
        after->setX(arrow->x() + arrow->width() + 20);
        row->addChild(after);
        // Rows step by 42, so the fifth starts at 168 and the column ends at 200.
        row->setY(static_cast<double>(i) * (kRowH + kRowGap));
        column->addChild(row);
        _rowLabs[i] = {caption, before, after};
    }
    const double top = _plate->y() + _plate->height() + 35;
    column->setPos((BAND_W - column->width()) / 2 + 70, top);
    _content->addChild(column);

    // The strip below adds the same growth to its y, which keeps it at the band's lower edge.
    _band->setHeight(BAND_H + kBandGrowth);

    auto tip = Scale9ImageFactory::getTextTipArea(kTipW, kTipH);
    tip->setPos((BAND_W - kTipW) / 2.0, kTipY);
    _content->addChild(tip);
    std::string text = "体力全满，可以继续征战啦！";
    if (_offer) text += "\n阵容位置增加，可上新的武将。";
    _tipLab = std::make_shared<GameLab>(kTipW - 160, kTipH, text, TM::DEFAULT_FONT, 20, 0xFFD200, false, 8);
    _tipLab->setHAlign(engine::HAlign::LEFT);
    _tipLab->setPos(tip->x() + 15, tip->y());
    _content->addChild(_tipLab);
    _addHeroBtn = TM::createLab4Btn("添加武将");
    // The margin that centres the button vertically is reused on its right: a button 55 high gets
    // 15 on all three sides.
    const double margin = (kTipH - _addHeroBtn->height()) / 2;
    _addHeroBtn->setPos(tip->x() + kTipW - margin - _addHeroBtn->width(), tip->y() + margin);
    // The button is built even without an offer, so addHeroBtn is set either way and offersHeroes
    // tells whether it shows.
    _addHeroBtn->setVisible(_offer);
    _content->addChild(_addHeroBtn);
    _addHeroListener =
        _addHeroBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onAddHero(); });

    auto strip = TM::getClickContinueView();
    strip->setPos((BAND_W - strip->width()) / 2, BAND_H + kBandGrowth);
    _content->addChild(strip);
    addLight();
}

bool PlayerLvUpPopUp::keepOnMaskTap() const {
    // At the tutorial's step 11 the way on is "添加武将" — when it is offered.
    return atTutorialStep() && _offer;
}

void PlayerLvUpPopUp::onAddHero() {
    if (TutorialLogic::isInTutorial() && TutorialLogic::timeLock()) return;
    // Read before the popup closes and the screen changes, for use at the end.
    const bool tutorialStep = atTutorialStep();
    // hide may drop the last outside reference, so this one keeps the object alive until the
    // handler returns.
    const auto keep = shared_from_this();
    hide();
    if (const auto scene = GameFactory::gameScene) scene->gameEnd();
    QelPanelManager::setPanelState(QelPanelManager::STATE_HERO_LIST);
    if (tutorialStep) TutorialLogic::showNextStep();
}

void PlayerLvUpPopUp::dispose() {
    if (_addHeroBtn) _addHeroBtn->removeEventListener(_addHeroListener);
    LevelUpPopupBase::dispose();
}

}  // namespace varnholt
