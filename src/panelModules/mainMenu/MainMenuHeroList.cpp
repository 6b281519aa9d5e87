/*
 * Draws the strip of five slots from the player's working heroes and folds it on demand. The
 * constructor builds the slots once; afterwards player events set a flag, and onShown() turns it
 * into a single rebuild however many events came in between. Folding only switches visibility, so
 * the slots survive it, and the arrows alone write the choice to the local record.
 */
#include "panelModules/mainMenu/MainMenuHeroList.h"

#include <algorithm>

#include "data/info/HeroInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/record/PreferenceInfo.h"
#include "data/record/RecordInfo.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/HBox.h"
#include "tutorial/TutorialLogic.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

// The plus or the lock at three quarters in an empty frame. The picture lies
// inside the frame's border, so it is drawn last: a frame picture with a
// filled middle does not hide it.
std::shared_ptr<engine::Sprite> emptySlot(const char* picture) {
    auto slot = std::make_shared<engine::Sprite>();
    slot->addChild(Scale9ImageFactory::getHeroFrame(0, 50, 50));
    auto image = TM::createImage(TM::ATLAS_MAIN_UI, picture);
    image->setScale(0.75);
    image->setPos((MainMenuHeroList::SLOT - image->width()) / 2, (MainMenuHeroList::SLOT - image->height()) / 2);
    slot->addChild(image);
    return slot;
}

}  // namespace

MainMenuHeroList::MainMenuHeroList() {
    _slots = std::make_shared<HBox>();
    // The room left over is shared by the gaps between slots: (260 - 5 * 50) / 4 = 2.5 px.
    _slots->setSpacing((STRIP_W - SLOTS * SLOT) / (SLOTS - 1));
    addChild(_slots);
    buildSlots();
    // Added after the slots, so it lies over the icons, and before the arrows, which stay on top
    // of it.
    _tap = TM::createAlphaGameBtn(static_cast<int>(STRIP_W), static_cast<int>(SLOT));
    addChild(_tap);
    // Unlike the arrows, the tap also works in the tutorial, except under its time lock;
    // showNextStep() runs before the panel switch.
    _tap->addEventListener(engine::DisplayEvent::TRIGGERED, [](engine::Event&) {
        if (TutorialLogic::timeLock()) return;
        TutorialLogic::showNextStep();
        QelPanelManager::setPanelState(QelPanelManager::STATE_HERO_LIST, 0);
    });
    _foldBtn = TM::createGameBtn(TM::ATLAS_MAIN_UI, "武将收起箭头");
    // buildSlots() ran before this button existed and skipped placing it, so it is placed here.
    placeFoldBtn();
    addChild(_foldBtn);
    _unfoldBtn = TM::createGameBtn(TM::ATLAS_MAIN_UI, "武将收起");
    _unfoldBtn->setPos(0, (SLOT - _unfoldBtn->height()) / 2);
    addChild(_unfoldBtn);
    _foldBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) {
        if (!TutorialLogic::isInTutorial()) setFolded(true, true);
    });
    _unfoldBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) {
        if (!TutorialLogic::isInTutorial()) setFolded(false, true);
    });
    // In the tutorial the strip starts unfolded whatever the record says. Nothing is saved here,
    // so the player's stored choice survives.
    setFolded(GameUtils::preferenceInfo().heroInforListIsClose() && !TutorialLogic::isInTutorial(), false);

    // The listeners capture this, so they are registered with an owner handle that expires when
    // dispose() resets _alive.
    std::weak_ptr<const void> owner = _alive;
    auto& my = GameUtils::myInfo();
    for (const char* type : {MyEvent::HERO_WORKING_CHANGED, MyEvent::LEVEL_CHANGE, MyEvent::HERO_LEVEL_CHANGE})
        my.addEventListener(type, owner, [this](engine::Event&) { _changed = true; });
}

MainMenuHeroList::~MainMenuHeroList() = default;

bool MainMenuHeroList::folded() const { return !_slots->visible(); }

// A slot shows its hero first, then the open count decides: two heroes with three open slots give
// Hero, Hero, Open, Locked, Locked. A null hero entry falls through to open or locked. _kinds is
// refilled in step with the slots.
void MainMenuHeroList::buildSlots() {
    _slots->removeAll(true);
    _kinds.clear();
    const auto& my = GameUtils::myInfo();
    const auto heroes = my.workingHeroList();
    const int open = my.maxWorkingHeroCount();
    const int mainSid = my.mainHero ? my.mainHero->sid() : -1;
    for (int i = 0; i < SLOTS; ++i) {
        if (i < static_cast<int>(heroes.size()) && heroes[static_cast<std::size_t>(i)]) {
            const auto& hero = heroes[static_cast<std::size_t>(i)];
            _slots->add(std::make_shared<HeroIcon>(hero->id(), HeroIcon::SIZE_S, false, false, false, hero->grade(),
                                                   hero->sid() == mainSid));
            _kinds.push_back(Slot::Hero);
        } else if (i < open) {
            _slots->add(emptySlot("加号"));
            _kinds.push_back(Slot::Open);
        } else {
            _slots->add(emptySlot("锁"));
            _kinds.push_back(Slot::Locked);
        }
    }
    _slots->layout();
    placeFoldBtn();
}

// A strip drawn 270 px wide puts the arrow at x 272; at 260 px or less it stays at 262.
void MainMenuHeroList::placeFoldBtn() {
    // Just right of the slots, however wide their icons draw.
    if (_foldBtn) _foldBtn->setPos(std::max(STRIP_W, _slots->width()) + 2, (SLOT - _foldBtn->height()) / 2);
}

void MainMenuHeroList::onShown() {
    if (!_changed) return;
    _changed = false;
    buildSlots();
}

// The slots, tap area and fold arrow must switch together, opposite to the unfold arrow, since
// folded() reads the state from the slots' visibility alone.
void MainMenuHeroList::setFolded(bool folded, bool save) {
    _slots->setVisible(!folded);
    _tap->setVisible(!folded);
    _foldBtn->setVisible(!folded);
    _unfoldBtn->setVisible(folded);
    if (!save) return;
    GameUtils::preferenceInfo().setHeroInforListIsClose(folded);
    RecordInfo::saveRecordData();
}

void MainMenuHeroList::dispose() {
    _alive.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
