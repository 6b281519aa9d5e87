/*
 * Previews a skill level-up, requests it, and then plays the gained experience into the skill over
 * several frames. _remain carries the whole flow: it is the full offer during the preview, fixes
 * the gold price on success, and then drains into the skill in countStep(). onConfirm() leads to
 * succeed() either directly or through the server's reply, and succeed() dispatches COMPLETE while
 * the count-up is just starting. The skill's own change events drive the bar and the rows, so
 * counting only has to set the experience.
 */
#include "panelModules/skillLvUp/SkillLvUpSuc.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/SkillInfo.h"
#include "data/info/detail/Numbers.h"
#include "data/info/event/SkillInfoEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/PopupManager.h"
#include "tutorial/TutorialLogic.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/SmallWidgets.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

// The watch for an unsuccessful end in onConfirm() is registered under this path.
const std::string kPath = "/Hero/upgradeHeroSkill";
constexpr double kIconX = 64, kIconY = 84;
constexpr double kRowX = 200, kLevelY = 96, kCdY = 156;
constexpr double kArrowX = 400, kNextX = 450;

std::string seconds(int ms) { return GameUtils::getExpView(ms / 1000.0) + "秒"; }

std::shared_ptr<GameLab> rowLab(engine::Sprite& box, double x, double y, int width) {
    auto lab = std::make_shared<GameLab>(width, 30, "", TM::DEFAULT_FONT, 22, TM::COLOR_BROWN);
    lab->setHAlign(engine::HAlign::LEFT);
    lab->setPos(x, y);
    lab->setTouchable(false);
    box.addChild(lab);
    return lab;
}

}  // namespace

// offeredExp must be the experience of exactly the souls listed, with counts[i] belonging to
// soulIds[i], because the preview and the gold price come from it and not from the lists. A null
// info is tolerated and shows an empty preview.
SkillLvUpSuc::SkillLvUpSuc(std::shared_ptr<SkillInfo> info, int offeredExp, int heroSid, std::vector<int> soulIds,
                           std::vector<int> counts)
    : _info(std::move(info)),
      _remain(offeredExp),
      _heroSid(heroSid),
      _soulIds(std::move(soulIds)),
      _counts(std::move(counts)) {
    if (auto frame = Scale9ImageFactory::getTancengFrame(W, H)) addChild(frame);
    auto title = TM::createTitleLab(30, "技能升级");
    title->setPos((W - title->width()) / 2, 26);
    addChild(title);

    auto icon = std::make_shared<SkillIcon>(_info && _info->sds() ? _info->sds()->id() : 0, false);
    icon->setPos(kIconX, kIconY);
    addChild(icon);
    // The plate centred under the icon as drawn, the bar as wide under it.
    const auto r = icon->getBounds(this);
    // These bounds serve as the fallback when the plate image is not available.
    double barX = r.x, barW = r.width, barY = r.y + r.height;
    if (auto back = TM::createImage(TM::ATLAS_MAIN_UI, "技能图标背景")) {
        back->setPos(r.x + (r.width - back->width()) / 2, r.y + (r.height - back->height()) / 2);
        back->setTouchable(false);
        // Inserting at the icon's own index puts the plate beneath it.
        addChildAt(back, getChildIndex(icon.get()));
        barX = back->x();
        barW = back->width();
        barY = std::max(barY, back->y() + back->height());
    }
    _bar = std::make_shared<ExpBar>(int(barW));
    _bar->setPos(barX, barY + 8);
    addChild(_bar);

    _levelLab = rowLab(*this, kRowX, kLevelY, 200);
    _cdLab = rowLab(*this, kRowX, kCdY, 200);
    _levelNext = rowLab(*this, kNextX, kLevelY, 100);
    _cdNext = rowLab(*this, kNextX, kCdY, 100);
    for (auto* arrow : {&_levelArrow, &_cdArrow}) {
        *arrow = TM::createImage(TM::ATLAS_MAIN_UI, "属性升级箭头");
        (*arrow)->setTouchable(false);
        addChild(*arrow);
    }
    _levelArrow->setPos(kArrowX, kLevelY + 4);
    _cdArrow->setPos(kArrowX, kCdY + 4);

    _cancelBtn = TM::createLab3Btn("取消");
    _confirmBtn = TM::createLab3Btn("确定");
    _doneBtn = TM::createLab3Btn("完成");
    const double btnY = H + 12;
    // Leaves a gap of 60 around the middle: with W = 560 the cancel button ends at 250 and the
    // confirm button starts at 310.
    _cancelBtn->setPos(W / 2.0 - 30 - _cancelBtn->width(), btnY);
    _confirmBtn->setPos(W / 2.0 + 30, btnY);
    _doneBtn->setPos((W - _doneBtn->width()) / 2, btnY);
    _doneBtn->setVisible(false);
    for (const auto& b : {_cancelBtn, _confirmBtn, _doneBtn}) addChild(b);
    _cancelL = _cancelBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onCancel(); });
    _doneL = _doneBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onCancel(); });
    _confirmL = _confirmBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onConfirm(); });

    if (_info) {
        _expL = _info->addEventListener(SkillInfoEvent::EXP_CHANGE,
                                        [this](engine::Event&) { _bar->setPercent(barPercent()); });
        _levelL = _info->addEventListener(SkillInfoEvent::LEVEL_CHANGE, [this](engine::Event&) { updateRows(); });
    }
    // The listeners report only changes, so the first state is drawn by hand.
    _bar->setPercent(barPercent());
    updateRows();
}

// Covers a popup destroyed without dispose(): the skill and the frame loop can outlive it and
// would call back into freed memory. After dispose(), _alive is empty and the skill's listeners
// are already gone.
SkillLvUpSuc::~SkillLvUpSuc() {
    stopCounting();
    _mask.restore();
    if (_alive && _info) {
        _info->removeEventListener(_expL);
        _info->removeEventListener(_levelL);
    }
}

void SkillLvUpSuc::show() {
    PopupPanelBase::show();
    _mask.raise(MASK_ALPHA);
}

void SkillLvUpSuc::hide() {
    _mask.restore();
    PopupPanelBase::hide();
}

// Uses the skill's total plus what is still to be added. countStep() moves points from one to the
// other, so the answer stays the same during the count-up.
int SkillLvUpSuc::previewLevel() const {
    if (!_info) return 1;
    return _info->getLevelByExp(detail::truncToInt(_info->exp() + _remain));
}

double SkillLvUpSuc::barPercent() const {
    if (!_info) return 0;
    const int level = _info->level();
    const int step = StaticData::getSkillLvUpNeededExp(level);
    // A level that needs no further experience shows a full bar, which also avoids dividing by
    // zero. Otherwise 30 points into a level of 120 give 0.25.
    if (step <= 0) return 1;
    return std::clamp(StaticData::getSkillExpIntoLv(level, _info->exp()) / step, 0.0, 1.0);
}

void SkillLvUpSuc::updateRows() {
    if (!_info) return;
    _levelLab->setText("等级:" + std::to_string(_info->level()));
    _cdLab->setText("冷却时间:" + seconds(_info->cd()));
    // Once _result is set the arrows and next values are hidden, and later calls refresh just the
    // current level and cooldown.
    const bool preview = !_result;
    for (const auto& o :
         std::initializer_list<std::shared_ptr<engine::DisplayObject>>{_levelArrow, _cdArrow, _levelNext, _cdNext})
        if (o) o->setVisible(preview);
    if (!preview) return;
    const int next = previewLevel();
    _levelNext->setText(std::to_string(next));
    _cdNext->setText(seconds(_info->getCDByLevel(next)));
}

void SkillLvUpSuc::onConfirm() {
    if (TutorialLogic::timeLock() || _result) return;
    // Hidden before anything is sent, so a second tap cannot send the request twice.
    _confirmBtn->setVisible(false);
    _cancelBtn->setVisible(false);
    if (GameUtils::applyWithoutServer([this] { succeed(); })) return;
    LoadingSpinner::show();
    // A refusal or a given-up retry: back to the preview, nothing taken.
    _endWatch = ServiceLoader::watchUnsuccessfulEnd(kPath, [this] {
        _endWatch.reset();
        _confirmBtn->setVisible(true);
        _cancelBtn->setVisible(true);
    });
    UrlLoaderService::Ids ids(_soulIds.begin(), _soulIds.end()), counts(_counts.begin(), _counts.end());
    // The reply may arrive after the popup is gone. The callback tests this token before it
    // touches the popup, and dispose() clears it, so a late reply is ignored.
    const std::weak_ptr<int> alive = _alive;
    UrlLoaderService::skillLvUp(_heroSid, ids, counts, [this, alive](const nlohmann::json&) {
        if (alive.lock()) succeed();
    });
}

void SkillLvUpSuc::succeed() {
    _endWatch.reset();
    LoadingSpinner::hide();
    auto& my = GameUtils::myInfo();
    // Has to run before counting starts, while _remain is still the whole offer: 11 points take
    // 110 gold. The factor matches SkillLvUpPanel::GOLD_PER_EXP, and the two must change together.
    // Multiplying as double keeps a large offer from overflowing int.
    my.setGold(my.gold() - double(_remain) * 10);
    _result = true;
    updateRows();
    _counting = true;
    auto& rt = engine::Runtime::instance();
    _frame = rt.addPhaseHandler(engine::FramePhase::EnterFrame, [this](double) { countStep(); });
    // The panel drops its reference while handling COMPLETE, so the popup holds itself until the
    // dispatch returns. This requires it to be owned by a shared_ptr.
    const auto keep = shared_from_this();
    dispatchEventWith(COMPLETE);
}

// Runs once per frame and adds a hundredth of the next level's total, rounded up, or whatever is
// left. With a total of 2550 the step is 26, so an offer of 60 goes in as 26, 26 and 8, and the
// fourth frame shows the done button. The step is worked out afresh each time, as the level may
// have risen.
void SkillLvUpSuc::countStep() {
    if (!_counting || !_info) return;
    if (_remain <= 0) {
        stopCounting();
        _doneBtn->setVisible(true);
        return;
    }
    const int step = int(std::ceil(StaticData::getSkillWholeLvExp(_info->level() + 1) / 100.0));
    const int add = _remain <= step ? _remain : step;
    _remain -= add;
    _info->setExp(_info->exp() + add);
}

// Can be called repeatedly; the flag lets the frame handler be removed just once. The runtime may
// already be gone when a popup is destroyed at shutdown, hence the exists() test.
void SkillLvUpSuc::stopCounting() {
    if (!_counting) return;
    _counting = false;
    if (engine::Runtime::exists()) engine::Runtime::instance().removePhaseHandler(_frame);
}

// Serves both the cancel and the done button. The panel hears CANCEL only before success, since it
// stops listening on COMPLETE. Its handler releases the popup, so keep is needed for the hide()
// that follows.
void SkillLvUpSuc::onCancel() {
    if (TutorialLogic::timeLock()) return;
    const auto keep = shared_from_this();
    dispatchEventWith(CANCEL);
    hide();
    TutorialLogic::showNextStep();
}

void SkillLvUpSuc::dispose() {
    if (!_alive) return;
    _alive.reset();
    stopCounting();
    // Ends the watch, so that a request failing later does not reach for the buttons of a disposed
    // popup.
    _endWatch.reset();
    if (_info) {
        _info->removeEventListener(_expL);
        _info->removeEventListener(_levelL);
    }
    _cancelBtn->removeEventListener(_cancelL);
    _doneBtn->removeEventListener(_doneL);
    _confirmBtn->removeEventListener(_confirmL);
    _mask.restore();
    PopupPanelBase::dispose();
}

}  // namespace varnholt
