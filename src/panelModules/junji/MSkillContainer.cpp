/*
 * Lets the player choose a hero, draw a learnable skill and teach it to that hero. A reset or
 * learn passes its checks, then a question if a top-quality skill would be lost, then
 * startRequest(). The reply is handled in two halves: recordReset() or recordLearn() changes the
 * player data without this object, showReset() or showLearnt() changes its widgets. The tutorial
 * runs both halves at once through applyReset() and applyLearn(), with no request.
 */
#include "panelModules/junji/MSkillContainer.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/HeroInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/MSkillSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/junji/MSkillDescContainer.h"
#include "panelModules/selectHeroInList/SelectHeroInListPanel.h"
#include "data/info/detail/RecordFields.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "tutorial/TutorialLogic.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/GamePrompts.h"
#include "ui/HeroCard.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;
using Q = QelPanelManager;

constexpr int kTopQuality = 5;
constexpr int kTutorialDraw = 10301;
const char* const kOffline = "离线模式无法连接服务器";

// An id without a row gives 0, which never equals kTopQuality and so raises no question.
int qualityOf(int mSkillID) {
    if (!StaticData::hasRow("mSkill", mSkillID)) return 0;
    const auto row = StaticData::getMSkill(mSkillID);
    return row ? row->quality() : 0;
}

}  // namespace

MSkillContainer::MSkillContainer() {
    // The slot: an empty hero frame with the plus, the card over it once a hero is chosen.
    if (auto frame = Scale9ImageFactory::getHeroFrame(0, HeroCard::W, HeroCard::H)) {
        frame->setPos(SLOT_X, SLOT_Y);
        frame->setTouchable(false);
        addChild(frame);
    }
    _plus = TM::createImage(TM::ATLAS_MAIN_UI, "加号");
    _plus->setPos(SLOT_X + (HeroCard::W - _plus->width()) / 2, SLOT_Y + (HeroCard::H - _plus->height()) / 2);
    _plus->setTouchable(false);
    addChild(_plus);
    _slot = TM::createAlphaGameBtn(HeroCard::W, HeroCard::H);
    _slot->setPos(SLOT_X, SLOT_Y);
    addChild(_slot);
    _slotL = _slot->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onSlot(); });

    _curMSkill = std::make_shared<MSkillDescContainer>("当前主将技");
    _curMSkill->setPos(FRAMES_X, SLOT_Y - 6);
    addChild(_curMSkill);
    _targetMSkill = std::make_shared<MSkillDescContainer>("可学主将技");
    _targetMSkill->setPos(FRAMES_X, SLOT_Y + 170);
    addChild(_targetMSkill);

    auto note = std::make_shared<GameLab>(MSkillDescContainer::W, 44,
                                          "* 当其他上阵武将和主将拥有相同主将技时，主将技能会获得额外加成。",
                                          TM::DEFAULT_FONT, 16, TM::COLOR_BROWN);
    note->setHAlign(engine::HAlign::LEFT);
    note->setPos(FRAMES_X, SLOT_Y + 342);
    note->setTouchable(false);
    addChild(note);

    _resetBtn = TM::createLab3Btn("重置(免费)", 22, false, 210, 56);
    _learnBtn = TM::createLab3Btn("确定学习", 22, false, 210, 56);
    _resetBtn->setPos(FRAMES_X + 30, SLOT_Y + 400);
    _learnBtn->setPos(FRAMES_X + MSkillDescContainer::W - 30 - _learnBtn->width(), SLOT_Y + 400);
    addChild(_resetBtn);
    addChild(_learnBtn);
    _resetL = _resetBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onReset(); });
    _learnL = _learnBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onLearn(); });
    updateResetLabel();
}

void MSkillContainer::update(int mSkillID, int freeCount) {
    _targetMSkill->update(mSkillID);
    _freeCount = freeCount;
    updateResetLabel();
}

void MSkillContainer::updateResetLabel() {
    _resetBtn->setContent(_freeCount > 0 ? "重置(免费)" : "重置(" + std::to_string(REFRESH_COST) + "勾玉)");
}

// A sid of 0 and one not found among the player's heroes end the same way: slot emptied, plus
// shown and _curHeroSID 0, which makes onLearn() ask for a hero. The old card is removed first in
// either case, so two cards never overlap.
void MSkillContainer::setCurHero(int sid) {
    if (_card) {
        _card->removeFromParent(true);
        _card.reset();
    }
    const auto hero = sid != 0 ? GameUtils::myInfo().getHeroBySID(sid) : nullptr;
    if (!hero) {
        _curHeroSID = 0;
        _curMSkill->clear();
        _plus->setVisible(true);
        return;
    }
    _curHeroSID = sid;
    _card = std::make_shared<HeroCard>(hero->id(), false, hero->grade());
    _card->setPos(SLOT_X, SLOT_Y);
    // The card is added after the slot button and lies over it; untouchable, it lets taps through
    // to open the hero list again.
    _card->setTouchable(false);
    // The portrait stands out below the card's foot; the slot shows the card alone.
    _card->setClipRect(engine::Rectangle{-30, -40, HeroCard::W + 60.0, HeroCard::H + 50.0});
    addChild(_card);
    _plus->setVisible(false);
    _curMSkill->update(hero->mSkillID());
}

void MSkillContainer::onSlot() {
    Q::setPanelState(Q::STATE_SELECT_HERO_IN_LIST,
                     nlohmann::json{{"count", 1}, {"flag", SelectHeroInListPanel::M_SKILL}});
}

void MSkillContainer::onReset() {
    if (TutorialLogic::timeLock()) return;
    if (TutorialLogic::isInTutorial()) {
        applyReset(kTutorialDraw);
        TutorialLogic::showNextStep();
        return;
    }
    if (_freeCount <= 0 && GameUtils::myInfo().diamond() < REFRESH_COST) {
        GamePrompts::showDiamondNotEnough();
        return;
    }
    // The order counts: startRequest() runs only if no question was opened, since it puts up the
    // spinner. Confirming calls onReset() again, so the diamond check is repeated with the balance
    // of that moment.
    if (askBeforeLosingTopSkill(_targetMSkill->mSkillID, _forceReset, "主公，您已经刷新出最高级技能，确定要重置么？",
                                "继续重置", &MSkillContainer::onReset) ||
        !startRequest())
        return;
    // Settled at the tap, so both halves of the reply agree on whether the draw was paid.
    const bool paid = _freeCount <= 0;
    UrlLoaderService::refreshMSkill(
        _freeCount != 0 ? 1 : 2,
        screenReply(
            _alive, [paid](const nlohmann::json&) { recordReset(paid); },
            [this, paid](const nlohmann::json& data) { showReset(paid, detail::recordInt(data, "mSkillId")); }));
}

// Returns true when it opened a question, and the caller must then stop. For a skill of quality 5
// the first call asks; the yes button sets force and runs the action again, which now passes and
// clears force, so the next loss asks anew. force refers to a member of this object, so the
// callback may touch it only while _alive lives.
bool MSkillContainer::askBeforeLosingTopSkill(int mSkillID, bool& force, const std::string& question,
                                              const std::string& yes, void (MSkillContainer::*again)()) {
    if (mSkillID != 0 && qualityOf(mSkillID) == kTopQuality && !force) {
        const std::weak_ptr<int> alive = _alive;
        ConfirmPanel::show(
            question,
            [this, alive, &force, again] {
                if (!alive.lock()) return;
                force = true;
                (this->*again)();
            },
            yes, "取消");
        return true;
    }
    force = false;
    return false;
}

bool MSkillContainer::startRequest() {
    // Offline the request layer would drop the request and the spinner would stay.
    if (!ConfigInfo::ISNET) {
        TextAlert::showTextTips(kOffline);
        return false;
    }
    LoadingSpinner::show();
    return true;
}

// The tutorial's draw. JunjiPanel starts the tutorial with one free draw, so the first call has
// paid false, takes _freeCount from 1 to 0 and turns the button's label to the price.
void MSkillContainer::applyReset(int mSkillID) {
    LoadingSpinner::hide();
    const bool paid = _freeCount <= 0;
    recordReset(paid);
    showReset(paid, mSkillID);
}

// Works on the player data alone and needs no living container; the price comes off the balance as
// it stands at the reply.
void MSkillContainer::recordReset(bool paid) {
    if (!paid) return;
    auto& my = GameUtils::myInfo();
    my.setDiamond(my.diamond() - REFRESH_COST);
}

void MSkillContainer::showReset(bool paid, int mSkillID) {
    if (!paid) {
        --_freeCount;
        updateResetLabel();
    }
    _targetMSkill->update(mSkillID);
}

void MSkillContainer::onLearn() {
    if (TutorialLogic::timeLock()) return;
    if (TutorialLogic::isInTutorial()) {
        applyLearn();
        TutorialLogic::showNextStep();
        return;
    }
    if (_curHeroSID == 0) {
        Alert::show("请先选择一个武将");
        return;
    }
    if (_targetMSkill->mSkillID == 0) {
        Alert::show("没有可学习的技能");
        return;
    }
    // Here the skill at risk is the hero's current one, which learning overwrites, not the target
    // as in onReset().
    if (askBeforeLosingTopSkill(_curMSkill->mSkillID, _forceLearn, "确定要覆盖原有最高级技能么？", "确定",
                                &MSkillContainer::onLearn) ||
        !startRequest())
        return;
    // Both ids are fixed at the tap, because the slot may hold another hero by the time of the
    // reply. The skill is recorded for the hero it was sent for, and the frames change only if
    // that hero is still chosen.
    const int sid = _curHeroSID, learnt = _targetMSkill->mSkillID;
    UrlLoaderService::learnMSkill(sid, screenReply(
                                           _alive, [sid, learnt](const nlohmann::json&) { recordLearn(sid, learnt); },
                                           [this, sid, learnt](const nlohmann::json&) {
                                               if (sid == _curHeroSID) showLearnt(learnt);
                                           }));
}

void MSkillContainer::applyLearn() {
    LoadingSpinner::hide();
    const int learnt = _targetMSkill->mSkillID;
    recordLearn(_curHeroSID, learnt);
    showLearnt(learnt);
}

// The count is updated after the hero has the new skill, and also when no hero has this sid.
void MSkillContainer::recordLearn(int heroSid, int mSkillID) {
    auto& my = GameUtils::myInfo();
    if (auto hero = my.getHeroBySID(heroSid)) hero->resetMSkillID(mSkillID);
    my.updateMSkillMulityCount();
}

void MSkillContainer::showLearnt(int mSkillID) {
    _curMSkill->update(mSkillID);
    _targetMSkill->clear();
}

void MSkillContainer::dispose() {
    // _alive doubles as the disposed flag, so a second call does nothing. It is reset first, so
    // that a question still open no longer reaches this object.
    if (!_alive) return;
    _alive.reset();
    _slot->removeEventListener(_slotL);
    _resetBtn->removeEventListener(_resetL);
    _learnBtn->removeEventListener(_learnL);
    engine::Sprite::dispose();
}

}  // namespace varnholt
