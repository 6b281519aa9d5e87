// The scripted opening battle (TYPE_TUTORIAL) of the battle scene: five fixed
// heroes hold the wall, three enemy generals flash onto the field, speak and
// fight, and the player taps through the twelve lines of
// TutorialLogic::TUTORIAL_CONTENTS. The player never aims or fires (the scene
// attaches no touch handler in this type); the crossbow fires by itself only
// between the script's start and stop of the automatic fire. The end rules
// never end this battle: only tutorialSceneEnd does, after the last line or
// at a tap of the skip button.
//
// Every timed step of the script runs on the global juggler (the scene pause
// stops none of them), bound to the battle owner and kept for cancelling.
#include <algorithm>
#include <array>
#include <tuple>

#include "data/gameConst/GameConstData.h"
#include "data/gameConst/HeroConst.h"
#include "data/staticData/sds/HeroSDS.h"
#include "engine/animation/Juggler.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Stage.h"
#include "app/GameMain.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/data/MonsterPoolItemData.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/monsters/Boss.h"
#include "inGame/ui/IBattleHud.h"
#include "login/CreatePlayerProc.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameBtn.h"
#include "tutorial/TutorialLogic.h"
#include "ui/detail/LoadedArt.h"

namespace varnholt {

namespace {

// The generals and the cells they flash to: (hero id, column, row).
constexpr std::array<std::tuple<int, int, int>, 3> kGenerals{{{10122, 9, 3}, {10120, 8, 1}, {10121, 8, 5}}};
// Gap between the skip button and the right and bottom edges of the stage.
constexpr double kSkipMargin = 10;

}  // namespace

// The HUD's display object is hidden, but the HUD itself stays in use, because the script shows
// its dialogs through it. The battle is started before the button is built, so a missing button
// picture costs the skip button and not the battle.
void GameScene::initTutorialBattle() {
    if (_ui) {
        _ui->show();
        if (auto display = _ui->displayObject()) display->setVisible(false);
    }
    startTheGame();
    auto texture = detail::loadedTexture(TextureManager::ATLAS_TUTORIAL, "跳过", "opening battle");
    if (!texture) return;
    auto button = std::make_shared<GameBtn>(std::move(texture));
    button->setPos(GameConstData::STAGE_WIDTH - kSkipMargin - button->width(),
                   GameConstData::STAGE_HEIGHT - kSkipMargin - button->height());
    // The button may outlive the scene, so its listener holds a weak reference and uses this after
    // the check. A strong one would form a cycle, as the scene holds the button.
    std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
    _tutorialSkipHandle = button->addEventListener(engine::DisplayEvent::TRIGGERED, [this, weak](engine::Event&) {
        if (weak.lock()) tutorialSceneEnd();
    });
    // On the UI layer the button is not a child of the scene, so clearTutorialScript has to remove
    // it explicitly.
    auto root = GameMain::instance();
    if (root && root->uiLayer())
        root->uiLayer()->addChild(button);
    else
        addChild(button);
    _tutorialSkipBtn = button;
}

// The field stands still from the first line until a later step calls playAllObj.
void GameScene::startTutorialScript() {
    GameFactory::pauseAllObjExcept();
    _tutorialDlgCount = 0;
    showTutorialDialog();
}

// Without a HUD or with a count outside the lines nothing is shown, so no tap follows and the
// script does not advance. The tap handler gets its own copy of the line number, so it answers for
// the line that was shown even if the count has moved on.
void GameScene::showTutorialDialog() {
    const auto& lines = TutorialLogic::TUTORIAL_CONTENTS;
    if (!_ui || _tutorialDlgCount < 0 || _tutorialDlgCount >= static_cast<int>(lines.size())) return;
    const auto& line = lines[static_cast<std::size_t>(_tutorialDlgCount)];
    const int k = _tutorialDlgCount;
    std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
    _ui->showAvatarDialog(line.heroId, line.text, line.side, [this, weak, k] {
        if (weak.lock() && !_isGameOver) onTutorialDialogTapped(k);
    });
}

// A step runs only if the scene still exists and the battle is not over. The call is also stored,
// so that clearTutorialScript can take it off the juggler before it fires.
void GameScene::tutorialDelay(double seconds, std::function<void()> step) {
    std::weak_ptr<engine::DisplayObject> weak = shared_from_this();
    _tutorialDelayCalls.push_back(engine::Stage::juggler().delayCall(
        GameFactory::owner(),
        [this, weak, step = std::move(step)] {
            if (weak.lock() && !_isGameOver) step();
        },
        seconds));
}

// Finished calls stay in the list until the script is cleared, so the list's size would count too
// many.
int GameScene::tutorialPendingCalls() const {
    return static_cast<int>(std::count_if(_tutorialDelayCalls.begin(), _tutorialDelayCalls.end(),
                                          [](const auto& call) { return call && !call->isComplete(); }));
}

void GameScene::onTutorialDialogTapped(int k) {
    if (_ui) _ui->removeAvatarDialog();
    // The count changes when the returned step runs, not when it is scheduled, so during a wait it
    // still names the line last shown.
    const auto lineAt = [this](int line) {
        return [this, line] {
            _tutorialDlgCount = line;
            showTutorialDialog();
        };
    };
    const auto cast = [this](int heroId) { return [this, heroId] { castTutorialHeroSkill(heroId); }; };
    switch (k) {
        case 0:
        case 2:
        case 3:
        case 7:
        case 8: lineAt(k + 1)(); break;
        case 1:
        case 6:
            tutorialBossFlashToScene();
            tutorialDelay(TUTORIAL_FLASH_WAIT, lineAt(k + 1));
            break;
        case 4:
            for (const auto& [heroId, column, row] : kGenerals) {
                (void)column;
                (void)row;
                auto general = std::dynamic_pointer_cast<Boss>(MonsterFactory::getBossByID(heroId));
                if (!general) continue;
                general->flashOut();
                _tutorialGone.push_back(general);
            }
            forceStepMonsterNoDead = true;
            tutorialDelay(2, [] { GameFactory::playAllObj(); });
            tutorialDelay(6, cast(10257));
            tutorialDelay(16, cast(10002));
            tutorialDelay(20, [this] { tutorialBoltShot(true); });
            tutorialDelay(26, [this, next = lineAt(5)] {
                next();
                tutorialBoltShot(false);
                GameFactory::pauseAllObjExcept();
            });
            break;
        case 5:
            GameFactory::playAllObj();
            forceStepMonsterNoDead = false;
            tutorialBoltShot(true);
            tutorialDelay(5, [this, next = lineAt(6)] {
                next();
                tutorialBoltShot(false);
            });
            break;
        case 9:
            castTutorialHeroSkill(10120);
            tutorialDelay(3, cast(10020));
            tutorialDelay(6, cast(10121));
            tutorialDelay(9, cast(10021));
            tutorialDelay(12, lineAt(10));
            break;
        case 10:
            castTutorialHeroSkill(10122);
            tutorialDelay(3, [this] {
                castTutorialHeroSkill(10001);
                tutorialBoltShot(true);
            });
            tutorialDelay(7, [this] { tutorialBoltShot(false); });
            tutorialDelay(9, lineAt(11));
            break;
        default: tutorialSceneEnd(); break;
    }
}

// Finds the general in the pool as getBossByID does, but first replaces one that has flashed out.
// Returns null when no boss group starts with that hero id.
std::shared_ptr<Boss> GameScene::tutorialGeneral(int heroId) {
    for (const auto& group : MonsterFactory::monsterPool) {
        if (!group->isBoss || group->monsters.empty()) continue;
        // A reference into the group, so assigning the new general below also changes the pool.
        // With a copy, getBossByID would go on returning the disposed one.
        auto& general = group->monsters.front();
        if (!general || !general->heroSds() || general->heroSds()->id() != heroId) continue;
        // A general that flashed out was disposed: a new one takes its place.
        const auto gone = std::find(_tutorialGone.begin(), _tutorialGone.end(), general);
        if (gone != _tutorialGone.end()) {
            // Forgotten once handled, so a later call keeps the new general instead of replacing
            // it again.
            _tutorialGone.erase(gone);
            if (auto fresh = MonsterFactory::createSingleMonster(heroId, HeroConst::ENEMY_TYPE_BOSS, general->vIndex()))
                general = fresh;
        }
        // Needed for a replacement above all, which createSingleMonster builds without the group's
        // level.
        general->updateByLv(group->level);
        return std::dynamic_pointer_cast<Boss>(general);
    }
    return nullptr;
}

void GameScene::tutorialBossFlashToScene() {
    for (const auto& [heroId, column, row] : kGenerals)
        if (auto general = tutorialGeneral(heroId)) general->flashToScene(column, row);
}

// The id may belong to either side, so both are tried, and an id found on neither does nothing. A
// hero loses its buffs before the cast begins.
void GameScene::castTutorialHeroSkill(int heroId) {
    if (auto hero = GameFactory::getHeroByID(heroId)) {
        hero->removeAllBuffs();
        hero->castSkillBegin();
    }
    if (auto general = std::dynamic_pointer_cast<Boss>(MonsterFactory::getBossByID(heroId))) general->castHeroSkill();
}

// Can be called more than once, as everything it releases is also reset. The delayed calls run on
// the global juggler and would otherwise stay there after the script has ended.
void GameScene::clearTutorialScript() {
    if (_tutorialSkipBtn) {
        if (_tutorialSkipHandle.valid()) _tutorialSkipBtn->removeEventListener(_tutorialSkipHandle);
        _tutorialSkipBtn->removeFromParent(true);
    }
    _tutorialSkipHandle = {};
    _tutorialSkipBtn = nullptr;
    for (const auto& call : std::exchange(_tutorialDelayCalls, {}))
        if (call) engine::Stage::juggler().remove(call);
    _tutorialGone.clear();
}

// The check makes a second call, such as a skip tap after the end, do nothing, because gameEnd
// sets the flag.
void GameScene::tutorialSceneEnd() {
    if (_isGameOver) return;
    // The listener and the delayed steps test their weak reference without holding the scene while
    // they run. This reference keeps it alive through the teardown and the start of the movie.
    const auto keep = shared_from_this();
    if (_ui) _ui->removeAvatarDialog();
    clearTutorialScript();
    tutorialAutoShot = false;
    forceStepMonsterNoDead = false;
    engine::trace("[opening battle] ended at line " + std::to_string(_tutorialDlgCount));
    gameEnd();
    CreatePlayerProc::showSwfMovie(2);
}

}  // namespace varnholt
