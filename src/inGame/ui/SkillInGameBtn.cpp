/*
 * Builds the button from a touchable frame with masks, bar and effects around it, then drives it
 * from three sides. Taps go through SkillTap::tap, which may call back coolDownBegin(); update()
 * feeds SkillCooldown and calls coolDownEnd() when time is up; the hero's events switch the button
 * on, off or into its revive form. The end of a cooldown plays the flash, whose completion starts
 * the glow. initListeners() has to run once the hero is in GameFactory::heros, or its events go
 * unheard.
 */
#include "inGame/ui/SkillInGameBtn.h"

#include <cmath>

#include "data/gameConst/MSkillConst.h"
#include "data/info/SkillInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/PvpExpSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/animation/Juggler.h"
#include "engine/core/Event.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/RoleEvent.h"
#include "inGame/view/role/HpBar.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/icon/Icons.h"

namespace varnholt {

namespace {

constexpr double HP_STRIP_TOP = 66;
constexpr double HP_STRIP_HEIGHT = 14;
constexpr double NAME_TOP = 46;
constexpr int NAME_SIZE = 14;
constexpr int NAME_WIDTH = 100;

std::shared_ptr<engine::Image> inGameImage(const std::string& name) {
    return TextureManager::createImage(TextureManager::ATLAS_INGAME, name);
}

}  // namespace

SkillInGameBtn::SkillInGameBtn(std::shared_ptr<SkillInfo> info, std::shared_ptr<engine::Sprite> iconLayer,
                               std::shared_ptr<engine::Sprite> textLayer)
    : _info(std::move(info)), _iconLayer(iconLayer), _textLayer(textLayer) {
    // The info must not be null: it is read here and by the icon paths below.
    _cd = SkillCooldown(*_info);

    _skillIcon = std::make_shared<IconImage>(StaticData::getSkillIconPath(_info->sds()->id()), false, 68, 68);
    _portrait = std::make_shared<IconImage>(StaticData::getHeroIconUrl(_info->heroID()), false, 68, 68);
    for (const auto& icon : {_skillIcon, _portrait}) {
        icon->setWidth(ICON_SIZE);
        icon->setHeight(ICON_SIZE);
        icon->setTouchable(false);
        if (iconLayer) iconLayer->addChild(icon);
    }

    // Children are added from bottom to top, so this mask lies under the frame while the cooldown
    // mask, bar and effects lie over it. Those three are untouchable, which leaves the taps to the
    // frame.
    _disabledMask = inGameImage("技能cd遮罩");
    _disabledMask->setPos(ICON_INSET, ICON_INSET);
    _disabledMask->setVisible(false);
    addChild(_disabledMask);

    _frame = std::make_shared<GameBtn>(
        TextureManager::getTexture(TextureManager::ATLAS_INGAME, "技能加武将血条框"));
    addChild(_frame);

    _cdMask = inGameImage("技能cd遮罩");
    _cdMask->setTouchable(false);
    _cdMask->setX(ICON_INSET);
    addChild(_cdMask);

    _hpBar = std::make_shared<HpBar>(false, false);
    _hpBar->setTouchable(false);
    // The bounds are taken in the bar's own space, then centred in the strip under the icon: a bar
    // 60 by 8 lands at x 2 + 4 = 6 and y 66 + 3 = 69.
    const auto bar = _hpBar->getBounds(_hpBar.get());
    _hpBar->setPos(ICON_INSET + (ICON_SIZE - bar.width) / 2, HP_STRIP_TOP + (HP_STRIP_HEIGHT - bar.height) / 2);
    addChild(_hpBar);

    _effectLayer = std::make_shared<engine::Sprite>();
    _effectLayer->setTouchable(false);
    addChild(_effectLayer);
    const double frameWidth = _frame->width();
    _cdEndMC = TextureManager::createMovieClip(TextureManager::ATLAS_INGAME, "skillCDEnd_view_", 24);
    _castableMC = TextureManager::createMovieClip(TextureManager::ATLAS_INGAME, "skillCastable_view_", 24);
    for (const auto& clip : {_cdEndMC, _castableMC}) {
        if (!clip) continue;
        // A clip wider than the frame gets a negative inset and overhangs it evenly: 100 on a
        // frame of 72 gives -14. The inset from the width serves for y as well.
        const double inset = (frameWidth - clip->width()) / 2;
        clip->setPos(inset, inset);
        clip->setVisible(false);
        clip->stop();
        _effectLayer->addChild(clip);
    }
    if (_cdEndMC) {
        // Without looping the flash reaches its COMPLETE, which hands over to the glow. The
        // handler captures a raw this, so its handle is kept for releaseListeners().
        _cdEndMC->setLoop(false);
        _flashHandle = _cdEndMC->addEventListener(engine::Event::COMPLETE, [this](engine::Event&) { onFlashComplete(); });
    }
    if (_castableMC) _castableMC->setLoop(true);

    _nameLab = std::make_shared<GameLab>(NAME_WIDTH, NAME_SIZE + 8, "", TextureManager::DEFAULT_FONT, NAME_SIZE,
                                         0xFFFFFF, true, 0, 0x000000);
    _nameLab->setTouchable(false);
    if (textLayer) textLayer->addChild(_nameLab);

    _tapHandle = _frame->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onTap(); });

    // This reads the frame's width and moves the label, so it has to follow the creation of both.
    // coolDownEnd() then puts the new button in its ready state, flash included.
    placeSharedParts();
    coolDownEnd();
}

// The clips live on the global clock, which may hold them past the button.
SkillInGameBtn::~SkillInGameBtn() { releaseListeners(); }

// Uses the button's own x and y, because the pieces are children of other layers. The null checks
// cover a move after dispose(), which resets them. The label is centred on the frame even when
// wider: at x 100 with a frame of 72 it starts at 100 - 14 = 86.
void SkillInGameBtn::placeSharedParts() {
    for (const auto& icon : {_skillIcon, _portrait})
        if (icon) icon->setPos(x() + ICON_INSET, y() + ICON_INSET);
    if (_nameLab) _nameLab->setPos(x() + (_frame->width() - NAME_WIDTH) / 2, y() + NAME_TOP);
}

std::string SkillInGameBtn::heroName() const {
    const auto hero = StaticData::getHero(_info->heroID());
    return hero && hero->name() ? *hero->name() : "";
}

std::string SkillInGameBtn::skillName() const { return _info->sds()->name().value_or(""); }

void SkillInGameBtn::showPortrait(bool portrait) {
    _portrait->setVisible(portrait);
    _skillIcon->setVisible(!portrait);
    _nameLab->setText(portrait ? heroName() : skillName());
}

// The mask shrinks from the top while its lower edge stays at 70: progress 0.25 gives height 51
// and y 19, and progress 1 gives height 0.
void SkillInGameBtn::setProgress(double progress) {
    const double height = ICON_SIZE * (1 - std::clamp(progress, 0.0, 1.0));
    _cdMask->setHeight(height);
    _cdMask->setY(ICON_INSET + ICON_SIZE - height);
}

void SkillInGameBtn::coolDownBegin() {
    if (!_enabled) return;
    if (_castableMC) {
        _castableMC->stop();
        _castableMC->setVisible(false);
    }
    // The hero may be null: the cooldown still runs, only without the lord skill's cut.
    const auto hero = getHero();
    _cd.begin(hero.get());
    setProgress(0);
    _cdMask->setVisible(true);
    if (hero) hero->setIsInCooldown(true);
    _frame->setTouchable(false);
    showPortrait(true);
    // Sent last, so that listeners find the cooldown running and the button already redrawn.
    dispatchEventWith(COOLDOWN_BEGIN);
}

void SkillInGameBtn::update(int elapsedMs) {
    // The time is over only below 0: with 200 ms left, refreshes of 100 ms leave 100, then 0, and
    // the third one ends it.
    const bool over = _cd.elapse(elapsedMs, _enabled);
    if (_cd.running() && _enabled) setProgress(_cd.progress());
    if (over) coolDownEnd();
}

void SkillInGameBtn::coolDownEnd() {
    setProgress(1);
    // Clears the time left as well as the running flag; a negative rest would make elapse() report
    // the end again at every refresh.
    _cd.end();
    if (const auto hero = getHero()) hero->setIsInCooldown(false);
    _frame->setTouchable(true);
    showPortrait(false);
    if (_castableMC) {
        _castableMC->stop();
        _castableMC->setVisible(false);
    }
    if (_cdEndMC) {
        _cdEndMC->setVisible(true);
        _cdEndMC->stop();
        _cdEndMC->play();
    }
}

void SkillInGameBtn::onFlashComplete() {
    _cdEndMC->stop();
    _cdEndMC->setVisible(false);
    // coolDownBegin() does not stop a flash under way, so the flash may complete during a new
    // cooldown; the glow then stays off.
    if (_cd.running() || !_castableMC) return;
    _castableMC->setVisible(true);
    _castableMC->stop();
    _castableMC->play();
}

void SkillInGameBtn::updateHPBar(double hp, double maxHP) { _hpBar->setPercent(maxHP > 0 ? hp / maxHP : 0); }

void SkillInGameBtn::updateRebornLab() {
    // On a living hero's button the label holds a name, which the price must not replace.
    if (!_isDead) return;
    const int price = SkillTap::revivePrice();
    _nameLab->setText(price > 0 ? std::to_string(price) : "已达上限");
}

void SkillInGameBtn::setEnable(bool on) {
    _disabledMask->setVisible(!on);
    _cdMask->setVisible(on);
    _enabled = on;
    // A button enabled again in the middle of a cooldown keeps the portrait. This also rewrites
    // the label, so a revive price has to be set after setEnable().
    showPortrait(!on || _cd.running());
    // Hides the layer and not the clips, whose own visible flags go on changing with the cooldown
    // and count again when the layer returns.
    _effectLayer->setVisible(on);
}

// Searches the current list at each call instead of using _hero, which serves only to take the
// listeners off again.
std::shared_ptr<Hero> SkillInGameBtn::getHero() const {
    for (const auto& hero : GameFactory::heros)
        if (hero && hero->sid == _info->heroSID()) return hero;
    return nullptr;
}

void SkillInGameBtn::initListeners() {
    // Drops the earlier listeners first, so a repeated call does not register them twice.
    forgetHero();
    const auto hero = getHero();
    if (!hero) return;
    _hero = hero;
    _deadHandle = hero->dispather.addEventListener(ARoleEvent::DEAD, [this](engine::Event&) { onDead(); });
    _reviveHandle = hero->dispather.addEventListener(ARoleEvent::REVIVE, [this](engine::Event&) { onRevive(); });
    _frozenHandle =
        hero->dispather.addEventListener(ARoleEvent::FROZEN_CHANGE, [this](engine::Event&) { onFrozenChange(); });
}

void SkillInGameBtn::forgetHero() {
    // If the hero no longer exists there is nothing to unregister from, and only the handles are
    // cleared.
    if (const auto hero = _hero.lock()) {
        hero->dispather.removeEventListener(_deadHandle);
        hero->dispather.removeEventListener(_reviveHandle);
        hero->dispather.removeEventListener(_frozenHandle);
    }
    _hero.reset();
    _deadHandle = _reviveHandle = _frozenHandle = {};
}

void SkillInGameBtn::onDead() {
    // Comes before updateRebornLab(), since it writes the hero's name into the label that the
    // price then replaces.
    setEnable(false);
    _isDead = true;
    // The coin is made at the first death and only shown or hidden afterwards.
    if (!_coin) {
        _coin = TextureManager::createImage(TextureManager::ATLAS_MAIN_UI, "小金币");
        _coin->setPos(20, 20);
        addChild(_coin);
    }
    _coin->setVisible(true);
    updateRebornLab();
    // A cooldown may have turned the frame's touch off, yet the revive needs the tap.
    _frame->setTouchable(true);
}

void SkillInGameBtn::onRevive() {
    // Puts the name back in place of the price.
    setEnable(true);
    _isDead = false;
    if (_coin) _coin->setVisible(false);
    // A cooldown cut short by death goes on from where it stood: with 3000 ms left the frame stays
    // untouchable until those have run out.
    _frame->setTouchable(!_cd.running());
}

void SkillInGameBtn::onFrozenChange() {
    const auto hero = getHero();
    // A freeze ending on a dead hero must not enable the button, which would overwrite the revive
    // price.
    if (!hero || hero->isDead) return;
    setEnable(!hero->isFrozen());
}

void SkillInGameBtn::onTap() { SkillTap::tap(*this); }

// Runs from dispose() and again from the destructor; emptied handles and the null checks allow for
// the second call.
void SkillInGameBtn::releaseListeners() {
    if (_frame) _frame->removeEventListener(_tapHandle);
    if (_cdEndMC) _cdEndMC->removeEventListener(_flashHandle);
    _tapHandle = _flashHandle = {};
    forgetHero();
    for (const auto& clip : {_cdEndMC, _castableMC}) {
        if (!clip) continue;
        clip->stop();
        engine::Stage::juggler().remove(clip);
    }
}

void SkillInGameBtn::dispose() {
    releaseListeners();
    // These three hang in the shared layers, not under this sprite, so the base dispose() does not
    // reach them and they are removed here.
    for (const auto& shared : std::initializer_list<std::shared_ptr<engine::DisplayObject>>{_skillIcon, _portrait, _nameLab})
        if (shared) {
            shared->removeFromParent();
            shared->dispose();
        }
    _skillIcon.reset();
    _portrait.reset();
    _nameLab.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
