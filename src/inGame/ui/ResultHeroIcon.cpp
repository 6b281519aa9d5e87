/*
 * Records a hero's experience gain from a battle and then plays it back as a counting label, a
 * climbing level and a bar. recordGain changes the hero at once and keeps the values from before;
 * the icon built from that record starts there. follow redraws level and bar on each frame from
 * the count so far, and onCountEnd replaces them with the hero's real state before sending
 * COMPLETE.
 */
#include "inGame/ui/ResultHeroIcon.h"

#include <cmath>

#include "data/gameConst/ItemConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/ItemInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ItemSDS.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/TweenNumLab.h"
#include "ui/SmallWidgets.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"
#include "data/info/detail/Numbers.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr int kBarWidth = 80;

// Gives the ring's bonus as a fraction, 0.25 for a quarter more. NaN becomes 0 because it would
// otherwise spoil the whole sum in gainOf.
double ringExpAdd(const std::shared_ptr<ItemInfo>& ring) {
    if (!ring || !ring->sds() || !ItemConst::containType(ring->sds()->logicType(), ItemConst::L_TYPE_EXP)) return 0;
    const double add = ring->sds()->expPercentAdd();
    return std::isnan(add) ? 0 : add;
}
}  // namespace

// The two ring bonuses are added, not multiplied: 15 offered with 0.5 and 0.25 is 15 * 1.75 =
// 26.25, cut to 26.
int ResultHeroIcon::gainOf(const HeroInfo& hero, int offered) {
    if (offered <= 0 || hero.level() >= hero.getMaxLv()) return 0;
    return detail::truncToInt(offered * (1 + ringExpAdd(hero.ring()) + ringExpAdd(hero.ring2())));
}

// Experience and level are copied before setExp, since the hero no longer shows its old state
// afterwards. A dead hero gains 0 but still gets a record; a null hero keeps the default values.
ResultHeroGain ResultHeroIcon::recordGain(std::shared_ptr<HeroInfo> hero, int offered, bool dead) {
    ResultHeroGain g;
    g.dead = dead;
    if (hero) {
        g.expBefore = hero->exp();
        g.levelBefore = hero->level();
        g.gain = dead ? 0 : gainOf(*hero, offered);
        if (g.gain != 0) hero->setExp(detail::addClamped(hero->exp(), g.gain));
    }
    g.hero = std::move(hero);
    return g;
}

ResultHeroIcon::ResultHeroIcon(ResultHeroGain gain)
    : _hero(std::move(gain.hero)), _gain(gain.gain), _startExp(gain.expBefore), _startLevel(gain.levelBefore) {
    setTouchable(false);
    const auto main = GameUtils::myInfo().mainHero;
    const bool isMain = _hero && main && main->sid() == _hero->sid();
    _icon = std::make_shared<HeroIcon>(_hero ? _hero->id() : 0, HeroIcon::SIZE_L, false, false, false,
                                       _hero ? _hero->grade() : 0, isMain);
    addChild(_icon);

    _levelLab = std::make_shared<GameLab>(90, 24, "Lv." + std::to_string(_startLevel), TM::DEFAULT_FONT, 18, 0xFFFAE5,
                                          true, 0, 0x723000);
    _levelLab->setPos(0, _icon->height() + 2);
    addChild(_levelLab);

    auto expIcon = TM::createImage(TM::ATLAS_MAIN_UI, "经验icon");
    const double barY = _levelLab->y() + 28;
    expIcon->setPos(-8, barY);
    addChild(expIcon);
    _bar = std::make_shared<ExpBar>(kBarWidth);
    _bar->setPos(expIcon->x() + expIcon->width() + 2, barY + (expIcon->height() - _bar->height()) / 2);
    addChild(_bar);
    _expLab = std::make_shared<TweenNumLab>(kBarWidth, 22, "+0", TM::DEFAULT_FONT, 16, 0xFFFFFF, true);
    // The gain stands over the bar, on it.
    _expLab->setPos(_bar->x(), _bar->y() + (_bar->height() - 22) / 2);
    addChild(_expLab);
    // Draws the state before the gain, so the bar is right even before the first frame or when
    // nothing is counted.
    follow();

    if (_gain == 0) {
        _expLab->tweenGain(0);
        // No listener can be attached during construction, so finished() is the only sign of this
        // case.
        _finished = true;
        return;
    }
    // The label is this icon's child and the frame handler goes with the
    // icon's disposal or destruction, so neither outlives it.
    _expLab->tweenGain(_gain, [this] { onCountEnd(); });
    if (engine::Runtime::exists()) {
        _listening = true;
        _frames = engine::Runtime::instance().addPhaseHandler(engine::FramePhase::EnterFrame, [this](double) {
            if (!_finished) follow();
        });
    }
}

ResultHeroIcon::~ResultHeroIcon() { stopFrames(); }

// Starts again from the recorded level on each call, so skipped frames do no harm. With 30 into
// the level, 150 counted and needs of 100 and then 120, the sum of 180 passes one level and leaves
// 80 of 120, a bar two thirds full. A need of 0 ends the climb and shows a full bar.
void ResultHeroIcon::follow() {
    if (!_hero) return;
    int level = _startLevel;
    double progress = StaticData::getHeroExpIntoLv(level, _startExp) + _expLab->currentValue();
    double need = StaticData::getHeroLvUpNeededExp(level);
    // Strictly greater: an exactly filled level shows a full bar until the count goes on.
    while (need != 0 && progress > need) {
        progress -= need;
        ++level;
        need = StaticData::getHeroLvUpNeededExp(level);
    }
    _bar->setPercent(need == 0 ? 1 : progress / need);
    _levelLab->setText("Lv." + std::to_string(level));
}

void ResultHeroIcon::onCountEnd() {
    if (_finished) return;
    _finished = true;
    stopFrames();
    if (_hero) {
        // Read from the hero rather than from follow, because the hero's own rules may have capped
        // the level.
        _levelLab->setText("Lv." + std::to_string(_hero->level()));
        const double need = StaticData::getHeroLvUpNeededExp(_hero->level());
        const double progress = StaticData::getHeroExpIntoLv(_hero->level(), _hero->exp());
        _bar->setPercent(need == 0 ? 1 : progress / need);
        if (_hero->level() > _startLevel) {
            _arrow = TM::createImage(TM::ATLAS_INGAME, "箭头");
            // Uses the measured text, not the label's fixed width of 90, so the arrow stands right
            // beside the digits.
            _arrow->setPos(_levelLab->x() + _levelLab->textBounds().x + _levelLab->textBounds().width + 4, _levelLab->y() + (24 - _arrow->height()) / 2);
            addChild(_arrow);
        }
    }
    // Sent last, so a listener finds the final label, bar and arrow in place.
    dispatchEventWith(COMPLETE);
}

// Reached from the count's end, dispose and the destructor; the flag makes repeated calls
// harmless, and the runtime may already be gone by then.
void ResultHeroIcon::stopFrames() {
    if (!_listening) return;
    _listening = false;
    if (engine::Runtime::exists()) engine::Runtime::instance().removePhaseHandler(_frames);
}

void ResultHeroIcon::dispose() {
    stopFrames();
    engine::Sprite::dispose();
}

}  // namespace varnholt
