/*
 * Draws the cards for the line-up, both for heroes in it and for places without one.
 * `WorkingHeroCard` supplies the shared pieces (plate, hero face, tap area), sized by the `Look`
 * it is given, and the two subclasses pick among them in their constructors. Children are added
 * back to front, and some are placed by the measured size of earlier ones, so the order of steps
 * matters. The hero's figures are read while the card is built, and no hero event is listened to
 * here.
 */
#include "panelModules/heroList/HeroCards.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "data/info/HeroInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroEvolutionSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Texture.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/selectHeroInList/SelectHeroInListPanel.h"
#include "toolkit/asset/LocalImage.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "tutorial/TutorialLogic.h"
#include "ui/Scale9ImageFactory.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;
using Q = QelPanelManager;

constexpr std::uint32_t kPlateColor = 0xEADBB8;
constexpr double kPortraitSize = 256;

}  // namespace

WorkingHeroCard::WorkingHeroCard(std::shared_ptr<HeroInfo> info, const Look& look)
    : _info(std::move(info)), _look(look) {}

// The plate is inset by 2 on each side so that the frame, drawn after it at full card size, covers
// its edge. If the factory returns no frame, the bare plate remains.
void WorkingHeroCard::buildPlate(int quality) {
    auto plate = TM::createQuad(_look.width - 4, _look.height - 4, kPlateColor);
    plate->setPos(2, 2);
    addChild(plate);
    if (auto frame = Scale9ImageFactory::getHeroFrame(quality, _look.width, _look.height)) {
        frame->setTouchable(false);
        addChild(frame);
    }
}

// Needs a hero: `_info` is dereferenced without a check, so both subclasses test it before
// calling.
void WorkingHeroCard::buildHero() {
    const auto& hero = *_info;
    const auto& sds = hero.sds();
    buildPlate(hero.quality());

    // The portrait is larger than the card: it shows through the card's inside.
    auto window = std::make_shared<engine::Sprite>();
    window->setClipRect(engine::Rectangle{4, 4, double(_look.width - 8), double(_look.height - 8)});
    window->setTouchable(false);
    auto portrait = std::make_shared<LocalImage>(StaticData::getHeroAvatarPath(hero.id()), kPortraitSize,
                                                 kPortraitSize, engine::Texture::empty(512, 512));
    portrait->setTouchable(false);
    portrait->setPos(_look.portraitX, _look.portraitY);
    window->addChild(portrait);
    addChild(window);

    auto band = Scale9ImageFactory::getAlphaLabBG(_look.width - 4, _look.bandHeight);
    band->setTouchable(false);
    // Ends 2 above the card's bottom edge, flush with the plate.
    band->setPos(2, _look.height - 2 - _look.bandHeight);
    addChild(band);

    _nameLab = TM::createCommonLab(26, _look.height - _look.bandHeight, 18, sds && sds->name() ? *sds->name() : "", 6);
    _nameLab->setVAlign(engine::VAlign::TOP);
    _nameLab->setAutoSize(engine::TextFieldAutoSize::Vertical);
    _nameLab->setPos(6, 8);
    _nameLab->setTouchable(false);
    addChild(_nameLab);

    // Grade 0 shows no badge, nor does a grade without a static row or with an empty icon name.
    if (hero.grade() > 0)
        if (const auto& evo = hero.gradeSDS(); evo && !evo->icon().empty()) {
            _gradeBadge = TM::createImage(TM::ATLAS_ICONS, "hero/" + evo->icon());
            // The name label grows downwards with its text, so the badge is placed from its
            // measured height and must come after it.
            _gradeBadge->setPos(4, _nameLab->y() + _nameLab->height() + 4);
            addChild(_gradeBadge);
        }

    // Two rows in the band: level and HP, then attack and defence.
    static constexpr const char* kIcons[] = {"等级icon", "hpIcon", "atkIcon", "defIcon"};
    // Same order as `kIcons`; index 0 is the level, which has its own icon scale and font size.
    const int numbers[] = {hero.level(), hero.getMaxHPByEquip(), hero.getAtkByEquip(), hero.getDefByEquip()};
    std::shared_ptr<engine::Image> icons[4];
    for (int i = 0; i < 4; ++i) {
        icons[i] = TM::createImage(TM::ATLAS_MAIN_UI, kIcons[i]);
        // Scaled before the widths and heights are read below, since the text columns and row
        // centring depend on the final size.
        icons[i]->setScale(i == 0 ? _look.levelIconScale : _look.iconScale);
    }
    const double rowH = (_look.bandHeight - 4) / 2.0;
    const double half = _look.width / 2.0;
    // The wider icon of each column sets where its numbers start, so the two numbers in a column
    // line up.
    const double leftText = 6 + std::max(icons[0]->width(), icons[2]->width()) + 2;
    const double rightText = half + std::max(icons[1]->width(), icons[3]->width()) + 2;
    for (int i = 0; i < 4; ++i) {
        const bool left = i % 2 == 0;
        // Even indexes go left and odd ones right, while i / 2 gives the row: 2 (attack) is lower
        // left, 3 (defence) lower right. A band 60 high gives rows of 28.
        const double rowY = band->y() + 2 + (i / 2) * rowH;
        icons[i]->setPos(left ? 6 : half, rowY + (rowH - icons[i]->height()) / 2);
        addChild(icons[i]);
        const int size = i == 0 ? _look.levelFontSize : _look.fontSize;
        auto lab = std::make_shared<GameLab>(80, size + 4, std::to_string(numbers[i]), TM::DEFAULT_FONT, size,
                                             0xFFFFFF, true, 0, 0x000000);
        lab->setHAlign(engine::HAlign::LEFT);
        lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
        lab->setPos(left ? leftText : rightText, rowY + (rowH - lab->height()) / 2);
        lab->setTouchable(false);
        addChild(lab);
        _values[i] = lab;
    }

    // One place near the top right; "可装备" is drawn over "可进阶".
    _improveBadge = TM::createImage(TM::ATLAS_MAIN_UI, "可进阶");
    _equipBadge = TM::createImage(TM::ATLAS_MAIN_UI, "可装备");
    for (const auto& badge : {_improveBadge, _equipBadge}) {
        badge->setPos(_look.width - badge->width() - 4, 6);
        addChild(badge);
    }
    _improveBadge->setVisible(hero.canImprove());
    _equipBadge->setVisible(hero.canEquip());

    // The hero is captured by shared pointer, not through the card, and the line-up is read at the
    // moment of the tap, so it is current even if the card was built earlier.
    addTapArea([hero = _info] {
        const auto& my = GameUtils::myInfo();
        Q::setPanelState(Q::STATE_HERO_INFO, HeroInfoStateData{hero, my.workingHeroIDList(), true, true});
    });
}

void WorkingHeroCard::addTapArea(std::function<void()> action) {
    _tap = TM::createAlphaGameBtn(_look.width, _look.height);
    addChild(_tap);
    // During the time lock the tap is dropped whole, without advancing the tutorial. The action
    // runs last because it switches the panel, and nothing of the card is used after it.
    _tapListener = _tap->addEventListener(engine::DisplayEvent::TRIGGERED, [action = std::move(action)](engine::Event&) {
        if (TutorialLogic::timeLock()) return;
        TutorialLogic::showNextStep();
        action();
    });
}

void WorkingHeroCard::dispose() {
    // Cards without a tap area, such as a locked slot, have no button, hence the check; it also
    // makes a repeated call skip this step.
    if (_tap) _tap->removeEventListener(_tapListener);
    _tap.reset();
    engine::Sprite::dispose();
}

MainHeroCard::MainHeroCard(std::shared_ptr<HeroInfo> info)
    : WorkingHeroCard(std::move(info), Look{WW, HH, 30, 10, 60, 0.6, 0.8, 16, 18}) {
    // Without a hero the card is a bare plate of quality 0: no tap area, no flag.
    if (!_info) {
        buildPlate(0);
        return;
    }
    buildHero();
    _mainFlag = TM::createImage(TM::ATLAS_MAIN_UI, "主将1");
    // Half the flag's height lies above the card's top edge, so the parent must leave room there.
    _mainFlag->setPos(WW / 2.0 + 10, -_mainFlag->height() / 2);
    addChild(_mainFlag);
}

// Slot 0 asks for the level that allows 2 heroes, slot 1 for 3: the main hero takes up the first
// place in the count.
int FuHeroCard::unlockLevel(int slot) { return MyHerosInfo::getUnlockHeroLevelByCount(slot + 2); }

FuHeroCard::FuHeroCard(int slot, std::shared_ptr<HeroInfo> info)
    : WorkingHeroCard(std::move(info), Look{WW, HH, 20, -8, 44, 0.5, 0.7, 14, 14}), _slot(slot) {
    // A slot with a hero is drawn as such without looking at the unlock level.
    if (_info) {
        buildHero();
        return;
    }
    buildPlate(0);
    const int level = unlockLevel(slot);
    // Reaching the level is enough: with an unlock level of 10, a player at 9 sees the lock and
    // one at 10 the invitation to add a hero.
    _locked = GameUtils::myInfo().level() < level;
    if (!_locked) {
        _slotLab = TM::createCommonLab(WW - 10, 30, 18, "添加上阵武将");
        _slotLab->setPos(5, (HH - 30) / 2.0);
        _slotLab->setTouchable(false);
        addChild(_slotLab);
        addTapArea([] {
            const auto& my = GameUtils::myInfo();
            Q::setPanelState(Q::STATE_SELECT_HERO_IN_LIST,
                             nlohmann::json{{"count", my.maxWorkingHeroCount() - 1},
                                            {"flag", SelectHeroInListPanel::FU_HERO}});
        });
        return;
    }
    auto lock = TM::createImage(TM::ATLAS_MAIN_UI, "bigLock");
    // The lock's centre sits 10 above the card's middle, leaving space for the level text placed 5
    // below it.
    lock->setPos((WW - lock->width()) / 2, HH / 2.0 - 10 - lock->height() / 2);
    addChild(lock);
    _slotLab = TM::createCommonLab(WW - 10, 24, 18, std::to_string(level) + "级解锁");
    _slotLab->setPos(5, lock->y() + lock->height() + 5);
    _slotLab->setTouchable(false);
    addChild(_slotLab);
}

}  // namespace varnholt
