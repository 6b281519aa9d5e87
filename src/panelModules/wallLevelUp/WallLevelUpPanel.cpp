/*
 * Lays the screen out once in the constructor and afterwards only refills it: updateView sets the
 * texts and the evolve button's visibility, then calls updateHeroSetView, which rebuilds the set
 * list and the slots from the player state. After the first show, a line-up change runs only that
 * second refresh, while a grade change runs the picture effect, whose peak calls updateView. The
 * evolution popup reports back through two events and is let go in detachPopup. dispose stops the
 * pulse and ends every listening before the base class is torn down.
 */
#include "panelModules/wallLevelUp/WallLevelUpPanel.h"

#include <algorithm>
#include <cstdint>
#include <numbers>

#include "data/gameConst/GameConstData.h"
#include "data/info/HeroInfo.h"
#include "data/info/detail/Numbers.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/BowLevelSDS.h"
#include "engine/animation/Juggler.h"
#include "engine/controls/Scale3Image.h"
#include "engine/controls/Scale9Image.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "panelModules/events/PanelEvent.h"
#include "panelModules/wallLevelUp/AtkSpdLvupContainer.h"
#include "panelModules/wallLevelUp/BowLvUpPanel.h"
#include "toolkit/asset/LocalImage.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VBox.h"
#include "toolkit/utils/EnableUtils.h"
#include "toolkit/utils/StringUtils.h"
#include "tutorial/TutorialLogic.h"
#include "ui/HeroSetItemView.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;
using Q = QelPanelManager;

// Added once to each x measured in design units on the panel itself. Children of _pictureBox and
// _slotRow take local positions, because their holder already carries the shift, and so does a
// position read back from a placed label.
double dx() { return GameConstData::getDetalX(); }

// The frames: the wall on the left, the crossbow on the right, the line-up
// under both.
constexpr double kTop = 112;
// The two upper frames leave a 10 px gap (30 + 170 = 200, next at 210), and the right one ends at
// 210 + 720 = 930, 30 px short of the 960 design width.
constexpr double kWallX = 30, kWallW = 170;
constexpr double kBowX = 210, kBowW = 720;
constexpr double kUpperH = 278;
// 112 + 278 + 6 = 396, which makes the lower frame 234 high so that it ends at 630. LINEUP_Y (401)
// is a separate constant that has to stay inside this frame.
constexpr double kLowerY = kTop + kUpperH + 6;
constexpr double kLowerH = 630 - kLowerY;
// Divides the crossbow frame: picture and values on the left, the two level boxes (BOX_X is 540)
// on the right.
constexpr double kBowSplitX = 530;
// Shows the 256 px picture at 153.6 px.
constexpr double kPictureScale = 0.6;
constexpr double kSlotSize = 70, kSlotGap = 16;
constexpr double kSpinSeconds = 0.8;
// The pulse's brightness step per frame: counter / 20 of the full channel.
constexpr double kPulseScale = 1.0 / 20;

// Both the row and its picture name can be absent, so both are tested before the dereference;
// either one missing gives an empty path.
std::string bowPicture(int grade) {
    const auto row = BowLvUpPanel::gradeRow(grade);
    return row && row->res() ? StaticData::getBoltPath(*row->res()) : "";
}

// Left-aligned by default; a caller that wants another alignment sets it afterwards, as the
// durability label does.
std::shared_ptr<GameLab> brownLab(int width, int height, const std::string& text, int size) {
    auto lab = std::make_shared<GameLab>(width, height, text, TM::DEFAULT_FONT, size, TM::COLOR_BROWN);
    lab->setHAlign(engine::HAlign::LEFT);
    return lab;
}

}  // namespace

// The refreshes dereference the labels and lists without testing them, so everything is built
// here, before the first show. The value labels stay empty until then.
WallLevelUpPanel::WallLevelUpPanel(const std::string& panelName) : AppPanel(panelName, true) { build(); }

WallLevelUpPanel::~WallLevelUpPanel() = default;

// The result is markup and belongs in setHtmlText. A base of 10, a bonus of 5 and the unit "%"
// give 10% followed by the gain 5%, each part carrying the unit; a bonus of 0 adds nothing.
std::string WallLevelUpPanel::valueLine(int base, int bonus, const std::string& unit) {
    std::string text = GameLab::coffee(std::to_string(base) + unit);
    if (bonus != 0) text += GameLab::red(StringUtils::gainText(bonus) + unit);
    return text;
}

// The order is the drawing order: later children cover earlier ones, so the frames come first.
void WallLevelUpPanel::build() {
    buildFrames();
    buildWall();
    buildBow();
    buildLineUp();
    // The back button stays above the frames.
    if (_backBtn) addChild(_backBtn);
}

// The title and its line are measured from the stage width and therefore take no dx(), unlike the
// frames below them. The factory's results are tested before use.
void WallLevelUpPanel::buildFrames() {
    const double w = GameConstData::STAGE_WIDTH;
    if (auto line = Scale9ImageFactory::getTitleLine(static_cast<int>(w - 60))) {
        line->setPos(30, kTop - 30);
        line->setTouchable(false);
        addChild(line);
    }
    auto title = TM::createTitle("城  防");
    title->setPos((w - title->width()) / 2, kTop - 22 - title->height() / 2);
    title->setTouchable(false);
    addChild(title);
    // Takes design coordinates and adds the margin itself, so callers must not add dx() again.
    auto frame = [this](double x, double y, double fw, double fh) {
        if (auto f = Scale9ImageFactory::getMyInfoFrame1(static_cast<int>(fw), static_cast<int>(fh))) {
            f->setPos(x + dx(), y);
            f->setTouchable(false);
            addChild(f);
        }
    };
    frame(kWallX, kTop, kWallW, kUpperH);
    frame(kBowX, kTop, kBowW, kUpperH);
    // Spans both upper frames: 210 + 720 - 30 = 900 wide.
    frame(kWallX, kLowerY, kBowX + kBowW - kWallX, kLowerH);
    // 20 px shorter than the frame and 10 px down, so the line stops 10 px short of both edges.
    auto split = TM::getVTwoLine(kUpperH - 20);
    split->setPos(kBowSplitX + dx(), kTop + 10);
    addChild(split);
    // 720 - 320 - 30 = 370 wide from x 545, leaving 15 px on both sides of the right column. Its y
    // of 250 falls between the attack box (150) and the speed box (272).
    auto between = TM::getHTwoLine(kBowW - (kBowSplitX - kBowX) - 30);
    between->setPos(kBowSplitX + 15 + dx(), kTop + kUpperH / 2 - 1);
    addChild(between);
}

void WallLevelUpPanel::buildWall() {
    auto icon = TM::createImage(TM::ATLAS_MAIN_UI, "城墙icon");
    icon->setPos(kWallX + (kWallW - icon->width()) / 2 + dx(), kTop + 22);
    addChild(icon);
    // 56 px high because updateView writes two lines here, the caption and the number.
    _hpLab = brownLab(static_cast<int>(kWallW - 10), 56, "", 20);
    _hpLab->setHAlign(engine::HAlign::CENTER);
    // Hangs below the icon by the icon's own height, so the icon must be placed first.
    _hpLab->setPos(kWallX + 5 + dx(), icon->y() + icon->height() + 12);
    addChild(_hpLab);
    _talentBtn = TM::createLab3BtnS("升级");
    _talentBtn->setPos(TALENT_BTN_X + dx(), TALENT_BTN_Y);
    addChild(_talentBtn);
    // The handler captures this; the handle is kept so that dispose can end the listening.
    _talentL = _talentBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onTalentBtn(); });
}

void WallLevelUpPanel::buildBow() {
    // The picture, with the holder of the spinning light just below it.
    _pictureBox = std::make_shared<engine::Sprite>();
    // Children of this holder are placed in unscaled picture units, where the picture is 256 wide.
    _pictureBox->setPos(kBowX + 8 + dx(), kTop + 40);
    // The picture takes its own size when it arrives: the holder scales it.
    _pictureBox->setScale(kPictureScale);
    _pictureBox->setTouchable(false);
    addChild(_pictureBox);
    // Starts with the current grade's picture; later grades are loaded into the same object by the
    // effect.
    _picture = std::make_shared<LocalImage>(bowPicture(GameUtils::myInfo().curBowLevel()), PICTURE_SIZE, PICTURE_SIZE);
    _picture->setTouchable(false);
    _pictureBox->addChild(_picture);

    // The text column starts right of the scaled picture: 210 + 8 + 153.6 + 8 = 379.6. That leaves
    // 150 px up to the split line for the name; the margin cancels out in that width.
    const double tx = kBowX + 8 + PICTURE_SIZE * kPictureScale + 8 + dx();
    // 20 pt: the longest name ("Lv11 光辉灵弩") keeps one line in the column.
    _nameLab = brownLab(static_cast<int>(kBowSplitX + dx() - tx), 30, "", 20);
    _nameLab->setBold(true);
    _nameLab->setPos(tx, kTop + 20);
    addChild(_nameLab);
    const char* captions[] = {"暴击：", "击退：", "箭数："};
    // Pointers to the members, in the order of the captions, so the loop fills the fields that
    // updateView writes to. Reordering one array without the other would put values beside the
    // wrong captions.
    std::shared_ptr<GameLab>* values[] = {&_critLab, &_weightLab, &_arrowLab};
    for (int i = 0; i < 3; ++i) {
        // Rows at y 174, 210 and 246.
        const double y = kTop + 62 + 36 * i;
        auto caption = brownLab(64, 30, captions[i], 20);
        caption->setPos(tx, y);
        addChild(caption);
        *values[i] = brownLab(100, 30, "", 20);
        (*values[i])->setPos(tx + 60, y);
        addChild(*values[i]);
    }

    // Whether it shows is decided in updateView, and whether it can be pressed by the grade
    // effect; the two are kept apart.
    _evoBtn = TM::createEvoLabBtn("进阶");
    _evoBtn->setPos(EVO_BTN_X + dx(), EVO_BTN_Y);
    addChild(_evoBtn);
    _evoL = _evoBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onEvoBtn(); });

    _atkBox = std::make_shared<AtkSpdLvupContainer>(AtkSpdLvupContainer::ATK);
    _atkBox->setPos(BOX_X + dx(), ATK_BOX_Y);
    addChild(_atkBox);
    _spdBox = std::make_shared<AtkSpdLvupContainer>(AtkSpdLvupContainer::SPD);
    _spdBox->setPos(BOX_X + dx(), SPD_BOX_Y);
    addChild(_spdBox);
}

void WallLevelUpPanel::buildLineUp() {
    auto caption = brownLab(150, 30, "上阵武将", 24);
    caption->setPos(kWallX + 20 + dx(), LINEUP_Y + (LINEUP_H - 30) / 2);
    addChild(caption);
    // Holds only what updateHeroSetView draws and is emptied on each refresh. It takes no touches,
    // so a tap on a slot goes to the row's button.
    _slotRow = std::make_shared<engine::Sprite>();
    _slotRow->setPos(LINEUP_X + 5 + dx(), LINEUP_Y + (LINEUP_H - kSlotSize) / 2);
    _slotRow->setTouchable(false);
    addChild(_slotRow);
    auto change = brownLab(110, 30, "更换武将", 24);
    // 210 + 5 + 5 * 86 + 60 = 705: room is kept for all five slots, even when fewer are drawn.
    const double changeX = LINEUP_X + 5 + SLOT_COUNT * (kSlotSize + kSlotGap) + 60;
    change->setPos(changeX + dx(), LINEUP_Y + (LINEUP_H - 30) / 2);
    addChild(change);
    auto arrow = TM::createImage(TM::ATLAS_MAIN_UI, "属性升级箭头");
    arrow->setPos(change->x() + 104, LINEUP_Y + (LINEUP_H - arrow->height()) / 2);
    addChild(arrow);
    // One button covers the slots, the caption and the arrow, from x 210 to 910. It is added after
    // them so that it lies on top.
    _lineUpBtn = TM::createAlphaGameBtn(static_cast<int>(LINEUP_W), static_cast<int>(LINEUP_H));
    _lineUpBtn->setPos(LINEUP_X + dx(), LINEUP_Y);
    addChild(_lineUpBtn);
    _lineUpL = _lineUpBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onLineUpTap(); });

    auto line = TM::getHTwoLine(kBowX + kBowW - kWallX - 30);
    line->setPos(kWallX + 15 + dx(), LINEUP_Y + LINEUP_H + 6);
    addChild(line);
    // 401 + 80 + 10 = 491; with a height of 122 the list ends at 613, inside the lower frame's
    // 630.
    const double setY = LINEUP_Y + LINEUP_H + 10;
    auto sets = brownLab(150, 30, "组合技", 24);
    sets->setPos(kWallX + 20 + dx(), setY + (SET_LIST_H - 30) / 2);
    addChild(sets);
    _setScroll = std::make_shared<engine::ScrollContainer>();
    _setScroll->setSize(SET_LIST_W, SET_LIST_H);
    _setScroll->setHorizontalScrollPolicy(engine::ScrollPolicy::OFF);
    _setScroll->setVerticalScrollPolicy(engine::ScrollPolicy::ON);
    _setScroll->setPos(LINEUP_X + dx(), setY);
    addChild(_setScroll);
    _setList = std::make_shared<VBox>();
    _setList->setSpacing(HeroSetItemView::H_PADDING);
    // The same padding above the first block as between blocks.
    _setList->setY(HeroSetItemView::H_PADDING);
    _setScroll->addChild(_setList);
    // Occupies the same area as the list; updateHeroSetView shows it only when no set is active.
    _setTip = std::make_shared<GameLab>(static_cast<int>(SET_LIST_W), static_cast<int>(SET_LIST_H),
                                        "合理搭配上阵武将，能获得额外的技能哦~", TM::DEFAULT_FONT, 24, TM::COLOR_BROWN);
    _setTip->setHAlign(engine::HAlign::CENTER);
    _setTip->setVAlign(engine::VAlign::CENTER);
    _setTip->setPos(LINEUP_X + dx(), setY);
    addChild(_setTip);
}

// Refreshes on every call but subscribes only once. A second subscription would overwrite the
// handles, and dispose could no longer remove the first listeners.
void WallLevelUpPanel::show() {
    AppPanel::show();
    updateView();
    if (_subscribed) return;
    _subscribed = true;
    auto& my = GameUtils::myInfo();
    _workingL = my.addEventListener(MyEvent::HERO_WORKING_CHANGED, [this](engine::Event&) { updateHeroSetView(); });
    _bowL = my.addEventListener(MyEvent::BOW_LEVEL_CHANGE, [this](engine::Event&) { showBoltImageEffect(); });
}

// Out of the cache, off the layer, its subscriptions ended and disposed.
void WallLevelUpPanel::hide() { hideAndDispose(); }

void WallLevelUpPanel::onBack() {
    if (_disposed) return;
    backToChapterOrMain();
}

// Needs the player state as it is now and keeps no copy of it, so it may be called at any time
// after the build.
void WallLevelUpPanel::updateView() {
    const auto& my = GameUtils::myInfo();
    _hpLab->setText("城墙耐久: \n" + std::to_string(my.durabilityWithTalent(my.maxHP())));

    const int grade = my.curBowLevel();
    const auto row = BowLvUpPanel::gradeRow(grade);
    // Without a row the name part is empty and only the grade number shows.
    _nameLab->setText("Lv" + std::to_string(grade) + " " + (row && row->name() ? *row->name() : ""));
    // The base values come without the bonus. The bonus is the difference to the full value, so a
    // crit base of 10 and a full rate of 15 give a bonus of 5.
    const int crit = my.baseCritRate(), weight = my.baseArrowQuality(), arrows = my.baseMulityArrowCount();
    _critLab->setHtmlText(valueLine(crit, detail::subClamped(my.critRate(), crit), "%"));
    // Truncated before the subtraction, as the line shows whole numbers: a full value of 7.9 over
    // a base of 5 gives a bonus of 2.
    const int weightWith = detail::truncToInt(my.arrowQuality());
    _weightLab->setHtmlText(valueLine(weight, detail::subClamped(weightWith, weight)));
    _arrowLab->setHtmlText(valueLine(arrows, detail::subClamped(my.mulityArrowCount(), arrows)));
    // At the highest grade there is nothing to evolve to, so the button disappears.
    _evoBtn->setVisible(grade < StaticData::getMaxBowLevel());
    updateHeroSetView();
}

// Rebuilds both parts from nothing, so repeated calls don't pile up children. _setBlocks and
// _slotKinds mirror what is drawn and are cleared together with it.
void WallLevelUpPanel::updateHeroSetView() {
    const auto& my = GameUtils::myInfo();
    // The set blocks, by ascending set id.
    _setList->removeAll(true);
    _setBlocks.clear();
    // A copy, so the sort leaves the player state's order alone.
    auto ids = my.heroSetIDList();
    std::sort(ids.begin(), ids.end());
    const auto working = my.workingHeroIDList();
    for (int id : ids) {
        auto block = std::make_shared<HeroSetItemView>(id, static_cast<int>(SET_LIST_W) - 20, working);
        _setList->add(block);
        _setBlocks.push_back(block);
    }
    _setTip->setVisible(ids.empty());
    // Back to the top, since the new list may be shorter than the old scroll position.
    _setScroll->setVerticalScrollPosition(0);

    // The slots: working heroes, open slots, then at most one locked slot.
    _slotRow->removeChildren(0, -1, true);
    _slotKinds.clear();
    _lockLab.reset();
    const auto heroes = my.workingHeroList();
    const int open = my.maxWorkingHeroCount();
    // With 2 heroes and 3 open slots the row becomes Hero, Hero, Open, Locked, and the fifth place
    // stays blank. With 5 or more open slots no lock appears, and heroes past the fifth are not
    // drawn.
    for (int i = 0; i < SLOT_COUNT; ++i) {
        const double x = i * (kSlotSize + kSlotGap);
        if (i < static_cast<int>(heroes.size())) {
            const auto& hero = heroes[static_cast<std::size_t>(i)];
            // The null test comes first, so a missing main hero marks nobody.
            const bool isMain = my.mainHero && my.mainHero == hero;
            auto icon = std::make_shared<HeroIcon>(hero->id(), HeroIcon::SIZE_L, false, false, false, hero->grade(),
                                                   isMain);
            icon->setPos(x, 0);
            icon->setTouchable(false);
            _slotRow->addChild(icon);
            _slotKinds.push_back(Slot::Hero);
            continue;
        }
        // The empty frame lies behind the plus or the lock; a hero's icon is drawn without it.
        auto frame = Scale9ImageFactory::getHeroFrame(0, static_cast<int>(kSlotSize), static_cast<int>(kSlotSize));
        if (frame) {
            frame->setPos(x, 0);
            _slotRow->addChild(frame);
        }
        if (i < open) {
            auto plus = TM::createImage(TM::ATLAS_MAIN_UI, "加号");
            plus->setPos(x + (kSlotSize - plus->width()) / 2, (kSlotSize - plus->height()) / 2);
            _slotRow->addChild(plus);
            _slotKinds.push_back(Slot::Open);
            continue;
        }
        auto lock = TM::createImage(TM::ATLAS_MAIN_UI, "锁");
        // Shrinks a lock taller than 44 px and never enlarges one: 88 px gives 0.5, 30 px gives 1.
        // The inner max keeps a height of 0 from dividing by zero.
        lock->setScale(std::min(1.0, 44 / std::max(1.0, lock->height())));
        lock->setPos(x + (kSlotSize - lock->width()) / 2, 6);
        _slotRow->addChild(lock);
        // The level that unlocks the next slot, hence open + 1: with 3 open slots it asks for the
        // fourth.
        _lockLab = std::make_shared<GameLab>(static_cast<int>(kSlotSize), 18,
                                             std::to_string(MyHerosInfo::getUnlockHeroLevelByCount(open + 1)) +
                                                 "级解锁",
                                             TM::DEFAULT_FONT, 14, TM::COLOR_FONT, true, 0, TM::COLOR_BROWN);
        _lockLab->setHAlign(engine::HAlign::CENTER);
        _lockLab->setPos(x, kSlotSize - 20);
        _slotRow->addChild(_lockLab);
        _slotKinds.push_back(Slot::Locked);
        // Ends the row after the first lock, so _slotKinds can be shorter than SLOT_COUNT.
        break;
    }
}

// Can be called again while an effect is running: the spinning light is kept and only the pulse is
// started anew.
void WallLevelUpPanel::showBoltImageEffect() {
    if (_disposed || !_picture) return;
    EnableUtils::setButtonEnable(_evoBtn, false);
    if (!_spinHolder) {
        _spinHolder = std::make_shared<engine::Sprite>();
        _spinHolder->setTouchable(false);
        auto light = TM::createImage(TM::ATLAS_MAIN_UI, "旋转特效");
        light->centerPivot();
        light->setTouchable(false);
        _spinHolder->addChild(light);
        const double half = PICTURE_SIZE / 2;
        // The holder's units are scaled by 0.6, so 10 / 0.6 moves the light 10 px to the right on
        // screen.
        _spinHolder->setPos(half + 10 / kPictureScale, half);
        // Index 0 puts the light behind the picture.
        _pictureBox->addChildAt(_spinHolder, 0);
        engine::TweenSpec spin;
        // One full turn every 0.8 s.
        spin.properties = {{"rotation", 2 * std::numbers::pi}};
        spin.repeatCount = 0;
        engine::Stage::juggler().tween(light, kSpinSeconds, spin);
    }
    _pulse.start(
        _picture, kPulseScale,
        [this] {
            // At full white: the new grade's picture, and the grade's texts
            // and button with it. The grade event comes before the player
            // state recomputes the crossbow, and a grade that a late reply
            // raised (the popup already cancelled) brings no other refresh.
            if (_picture) _picture->load(bowPicture(GameUtils::myInfo().curBowLevel()));
            updateView();
        },
        [this] { endEffect(); });
}

// Clearing _spinHolder also makes spinning() false and lets the next effect build a new light.
void WallLevelUpPanel::endEffect() {
    if (_spinHolder) {
        _spinHolder->removeFromParent(true);
        _spinHolder.reset();
    }
    // Its visibility stays as the last refresh set it.
    EnableUtils::setButtonEnable(_evoBtn, true);
}

// The tutorial advances only after the talent screen has been asked for; during the time lock the
// tap does neither.
void WallLevelUpPanel::onTalentBtn() {
    if (TutorialLogic::timeLock()) return;
    Q::setPanelState(Q::STATE_WALL_TALENT);
    TutorialLogic::showNextStep();
}

void WallLevelUpPanel::onEvoBtn() {
    if (_disposed) return;
    // Lets go of an earlier popup first: one closed for lack of jade fires no event and is still
    // held here.
    detachPopup();
    _popup = std::make_shared<BowLvUpPanel>();
    // Both listeners are attached before show, so no event of the popup can be missed.
    _popupSucL = _popup->addEventListener(PanelEvent::STREN_BOW_SUC, [this](engine::Event&) {
        detachPopup();
        updateView();
    });
    _popupCancelL = _popup->addEventListener(PanelEvent::STREN_BOW_CANCEL, [this](engine::Event&) { detachPopup(); });
    _popup->show();
}

// Ends the listening and gives up this panel's reference; it does not hide the popup. Without a
// popup it does nothing, so callers need not check.
void WallLevelUpPanel::detachPopup() {
    if (!_popup) return;
    _popup->removeEventListener(_popupSucL);
    _popup->removeEventListener(_popupCancelL);
    _popupSucL = _popupCancelL = {};
    _popup.reset();
}

// Reached from any point of the row, locked and empty slots included.
void WallLevelUpPanel::onLineUpTap() {
    if (_disposed) return;
    Q::setPanelState(Q::STATE_HERO_LIST, 0);
}

// Runs once; later calls return at the flag. The flag is set first because the handlers above test
// it.
void WallLevelUpPanel::dispose() {
    if (_disposed) return;
    _disposed = true;
    // The pulse's callbacks capture this and touch the picture and labels, so it stops before
    // those go.
    _pulse.stop();
    // A panel that was never shown has no player-state listeners to remove.
    if (_subscribed) {
        auto& my = GameUtils::myInfo();
        my.removeEventListener(_workingL);
        my.removeEventListener(_bowL);
        _subscribed = false;
    }
    detachPopup();
    if (_talentBtn) _talentBtn->removeEventListener(_talentL);
    if (_evoBtn) _evoBtn->removeEventListener(_evoL);
    if (_lineUpBtn) _lineUpBtn->removeEventListener(_lineUpL);
    if (_spinHolder) {
        _spinHolder->removeFromParent(true);
        _spinHolder.reset();
    }
    if (_picture) _picture->dispose();
    AppPanel::dispose();
}

}  // namespace varnholt
