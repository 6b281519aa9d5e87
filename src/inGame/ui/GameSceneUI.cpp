/*
 * Builds and runs the battle's on-screen controls and readouts. Which pieces exist depends on the
 * game type: show builds them once, startGame arms the pause on deactivation, and update then
 * feeds progress, cooldowns, time, buffs and the skill tip every frame, while the scene calls in
 * for banners, boss bars, cooldown resets and the end of the battle. Shared state is read from
 * GameSceneUtil and GameFactory and may be absent, so it is tested at use. Listeners capture this
 * object raw, so stopListening has to run before it goes; hide, dispose and the destructor each
 * call it.
 */
#include "inGame/ui/GameSceneUI.h"

#include <algorithm>
#include <cstdio>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/SkillInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/display/DisplayEvent.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/model/BuffModel.h"
#include "inGame/model/Bolt.h"
#include "inGame/model/role/Hero.h"
#include "inGame/model/role/monsters/Boss.h"
#include "inGame/model/role/monsters/Monster.h"
#include "inGame/ui/AvatarDialog.h"
#include "inGame/ui/AvatarSkillShow.h"
#include "inGame/ui/BossHPBar.h"
#include "inGame/ui/BuffIcon.h"
#include "inGame/ui/CountDownContainer.h"
#include "inGame/ui/EndlessWinPanel.h"
#include "inGame/ui/GameDrawEffect.h"
#include "inGame/ui/GameLoseEffect.h"
#include "inGame/ui/GameWinEffect.h"
#include "inGame/ui/HPWarning.h"
#include "inGame/ui/HeartContainer.h"
#include "inGame/ui/InGameIconNumLabel.h"
#include "inGame/ui/KillCountContainer.h"
#include "inGame/ui/LevelProgressInfoBar.h"
#include "inGame/ui/MonsterBornWarning.h"
#include "inGame/ui/NewMonsterWarningPopup.h"
#include "inGame/ui/PausePanel.h"
#include "inGame/ui/PvpBossIcon.h"
#include "inGame/ui/RaidEndPanel.h"
#include "inGame/ui/RaidSouthEndPanel.h"
#include "inGame/ui/ReSetGamePanel.h"
#include "inGame/ui/SettingGamePanel.h"
#include "inGame/ui/SkillInGameBtn.h"
#include "inGame/ui/SupportItemBtn.h"
#include "inGame/ui/SupportItemPanel.h"
#include "inGame/ui/WallHpBar.h"
#include "managers/TextureManager.h"
#include "toolkit/platform/Mobile.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/UIMananger.h"
#include "toolkit/sound/GameSound.h"
#include "tutorial/TutorialLogic.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/SmallWidgets.h"
#include "ui/TextAlert.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

// Places (design pixels). Right-anchored ones count from the stage's right edge.
constexpr double EDGE = 8;
constexpr double PAUSE_FROM_RIGHT = 72;
// SKILL_ROW_X is the left edge of the first skill button and of the auto battle button above the
// row; SKILL_ROW_BOTTOM is the gap left under the buttons.
constexpr double SKILL_ROW_X = 12;
constexpr double SKILL_ROW_BOTTOM = 8;
constexpr double AUTO_GAP = 8;
// This fixes the bar's left edge, 214 pixels in from the right. The level name's box ends there,
// so with its width of 320 it runs from 534 to 214 pixels before the stage's edge.
constexpr double PROGRESS_FROM_RIGHT = 214;
constexpr double PROGRESS_BOTTOM = 38;
constexpr double LEVEL_NAME_WIDTH = 320;
constexpr int LEVEL_NAME_SIZE = 24;
constexpr double PVP_BOTTOM = 62;
constexpr int PVP_LABEL_SIZE = 20;
constexpr double WALL_X = 250;
constexpr double WALL_Y = 14;
constexpr int WALL_TEXT_SIZE = 16;
constexpr double BUFF_Y_GAP = 6;
constexpr double GOLD_X = 490;
// With COUNTER_WIDTH at 120 the gold counter takes 490 to 610 and the diamonds start at 630, which
// leaves 20 pixels between them. Widening the counters needs DIAMOND_X moved too.
constexpr double DIAMOND_X = 630;
constexpr double COUNTER_Y = 6;
constexpr int COUNTER_WIDTH = 120;
constexpr int COUNTER_HEIGHT = 36;
// The two are multiplied wherever they are used: 150 * 0.7 gives 105 pixels, both for the
// background and for the time text, which must share one width to stay centred on each other.
constexpr double TIME_BG_WIDTH = 150;
constexpr double TIME_BG_STRETCH = 0.7;
constexpr int TIME_TEXT_SIZE = 30;
constexpr double BOSS_COLUMN_Y = 56;
constexpr int BOSS_NAME_SIZE = 16;
// Margins by which the tip's frame stands out from the skill row; each is counted twice in the
// frame's size, once for either side.
constexpr double TIP_LEFT = 12;
constexpr double TIP_UP = 10;
constexpr int TIP_TEXT_SIZE = 24;
// The training level's counters: the countdown (its clock icon reaches half
// its width to the left), the kills against the target, the hearts.
constexpr double COUNTDOWN_X = 100;
constexpr double COUNTDOWN_Y = 10;
constexpr double KILLS_X = 400;
constexpr double KILLS_Y = 25;
constexpr double HEARTS_X = 680;
constexpr double HEARTS_Y = 30;

// A borrowed pointer into the shared battle data, null when there is none. Fetch it anew in each
// call instead of keeping it, since nothing here holds the data alive.
const GameSceneVO* battleVo() { return GameSceneUtil::vo.get(); }

// The types whose top bar shows the remaining time. The training level is not among them because
// it has a countdown of its own, driven by maxTime instead of timeLimit.
bool showsTime(const std::string& type) {
    return type == LevelConst::TYPE_TOWER || type == LevelConst::TYPE_HARD || type == LevelConst::TYPE_PVP;
}

// Makes a label that takes no touches, so that text lying over a button does not catch the tap
// meant for the button. The colour defaults to white.
std::shared_ptr<GameLab> hudLabel(int width, int height, int size, const std::string& text = "",
                                  std::uint32_t colour = 0xFFFFFF) {
    auto lab = std::make_shared<GameLab>(width, height, text, TextureManager::DEFAULT_FONT, size, colour, true, 0,
                                         0x000000);
    lab->setTouchable(false);
    return lab;
}

double stageWidth() { return GameConstData::STAGE_WIDTH; }
double stageHeight() { return GameConstData::STAGE_HEIGHT; }

}  // namespace

GameSceneUI::GameSceneUI() = default;

// The gold, diamond, wall and runtime listeners sit on objects that can outlive this one and would
// call into a dead object if they stayed registered.
GameSceneUI::~GameSceneUI() { stopListening(); }

std::shared_ptr<engine::DisplayObject> GameSceneUI::displayObject() { return shared_from_this(); }

// ---- building ----

void GameSceneUI::show() {
    // This comes before the _built test, so a repeated show hands the HUD to the manager again but
    // builds nothing a second time.
    UIMananger::add(shared_from_this());
    if (_built) return;
    _built = true;
    const std::string type = GameSceneUtil::gameType();
    _inGameContent = std::make_shared<engine::Sprite>();
    _iconContainer = std::make_shared<engine::Sprite>();
    _imageContainer = std::make_shared<engine::Sprite>();
    _labContainer = std::make_shared<engine::Sprite>();
    // Draw order is icons, then images, then labels. The buttons sit in the middle layer, so the
    // label layer above them must let touches through, or no button under a text could be tapped.
    _iconContainer->setTouchable(false);
    _labContainer->setTouchable(false);
    _inGameContent->addChild(_iconContainer);
    _inGameContent->addChild(_imageContainer);
    _inGameContent->addChild(_labContainer);
    addChild(_inGameContent);

    if (type == LevelConst::TYPE_PVP) buildPvpRow();
    else buildProgressBar();

    _pauseBtn = TextureManager::createGameBtn(TextureManager::ATLAS_INGAME, "pauseBtn");
    _pauseBtn->setPos(stageWidth() - PAUSE_FROM_RIGHT, EDGE);
    _pauseHandle = _pauseBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) {
        showPausePanel();
    });
    _imageContainer->addChild(_pauseBtn);

    // The skill row has to come before the auto battle button and the skill tip, which both take
    // their place from the finished buttons. The top bar likewise precedes those two, because they
    // may hide its support button again.
    if (type != LevelConst::TYPE_TUTORIAL) buildSkillRow();
    if (type == LevelConst::TYPE_WOODMAN) buildTrainingCounters();
    else buildTopBar();
    if (type != LevelConst::TYPE_WOODMAN && !LevelConst::isRaid(type)) buildAutoBtn();
    if (TutorialLogic::isInTutorial() && TutorialLogic::curServerStep != 1) buildSkillTip();
    listenToKeys();
    // The buttons' own listeners need the heroes, which may not stand yet; update wires them in
    // the first frame that finds some.
    _skillBtnsWired = false;
}

void GameSceneUI::buildPvpRow() {
    _pvpRow = std::make_shared<engine::Sprite>();
    double x = 0;
    if (const auto* vo = battleVo()) {
        // Icons are laid out one pitch apart, a pitch being ICON_SIZE plus PVP_SPACING. An empty
        // entry is skipped without leaving a gap, because x advances only for icons actually made.
        for (const auto& info : vo->pvpBossList) {
            if (!info) continue;
            auto icon = std::make_shared<varnholt::PvpBossIcon>(info);
            icon->setX(x);
            x += varnholt::PvpBossIcon::ICON_SIZE + PVP_SPACING;
            _pvpRow->addChild(icon);
            _pvpIcons.push_back(icon);
        }
    }
    // The row starts beyond the right edge: each arriving enemy hero slides one
    // more icon into view.
    const double y = stageHeight() - PVP_BOTTOM;
    _pvpRow->setPos(stageWidth(), y);
    _iconContainer->addChild(_pvpRow);
    _pvpLab = hudLabel(60, PVP_LABEL_SIZE + 8, PVP_LABEL_SIZE, PVP_LABEL);
    _pvpLab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    // The width is read after the auto size is set, so it is that of the text. The label starts
    // with its right end one PVP_SPACING before the stage's edge and afterwards moves together
    // with the row, staying just left of it.
    _pvpLab->setPos(stageWidth() - PVP_SPACING - _pvpLab->width(),
                    y + (varnholt::PvpBossIcon::ICON_SIZE - _pvpLab->height()) / 2);
    _labContainer->addChild(_pvpLab);
}

void GameSceneUI::buildProgressBar() {
    _progressBar = std::make_shared<LevelProgressInfoBar>();
    const double x = stageWidth() - PROGRESS_FROM_RIGHT, y = stageHeight() - PROGRESS_BOTTOM;
    _progressBar->setPos(x, y);
    _imageContainer->addChild(_progressBar);
    const auto* vo = battleVo();
    // Without battle data the name is empty. The right alignment makes names of any length end at
    // the progress bar.
    _levelNameLab = hudLabel(static_cast<int>(LEVEL_NAME_WIDTH), LEVEL_NAME_SIZE + 10, LEVEL_NAME_SIZE,
                             vo ? vo->getLevelName() : "");
    _levelNameLab->setHAlign(engine::HAlign::RIGHT);
    _levelNameLab->setPos(x - LEVEL_NAME_WIDTH, y + (_progressBar->height() - _levelNameLab->height()) / 2);
    _labContainer->addChild(_levelNameLab);
}

// Creates one button per current skill, left to right, each placed by the width of those before
// it. Without battle data there are no buttons, and the callers cope with an empty list.
void GameSceneUI::buildSkillRow() {
    if (!GameSceneUtil::myInfoDatas) return;
    double x = SKILL_ROW_X;
    for (const auto& info : GameSceneUtil::myInfoDatas->curSkillList()) {
        // Skills without a data row get no button. skillBtnStates relies on this when it reads the
        // row's id without a test.
        if (!info || !info->sds()) continue;
        auto btn = std::make_shared<SkillInGameBtn>(info, _iconContainer, _labContainer);
        btn->setPos(x, stageHeight() - SKILL_ROW_BOTTOM - btn->height());
        x += btn->width() + SKILL_SPACING;
        // Exactly one handle is stored per button, in the same order as _skillBtns; stopListening
        // pairs the two lists by index. Whoever adds or removes a button must do the same to its
        // handle.
        _cdHandles.push_back(btn->addEventListener(SkillInGameBtn::COOLDOWN_BEGIN,
                                                   [this](engine::Event&) { onSkillCoolDownBegin(); }));
        _imageContainer->addChild(btn);
        _skillBtns.push_back(btn);
    }
}

void GameSceneUI::buildTrainingCounters() {
    _countDown = std::make_shared<CountDownContainer>();
    _countDown->setPos(COUNTDOWN_X, COUNTDOWN_Y);
    _imageContainer->addChild(_countDown);
    const auto* vo = battleVo();
    // Level 0 stands in when there is no battle data, and a level that has no row gives a kill
    // target of 0.
    const auto row = StaticData::getSceneLevel(vo ? vo->levelID : 0);
    _killCount = std::make_shared<KillCountContainer>(row ? row->killNumber() : 0);
    _killCount->setPos(KILLS_X, KILLS_Y);
    _imageContainer->addChild(_killCount);
    _hearts = std::make_shared<HeartContainer>();
    _hearts->setPos(HEARTS_X, HEARTS_Y);
    _imageContainer->addChild(_hearts);
    // Until the first kill or lost heart they show the battle's start.
    _killCount->update();
    _hearts->update();
}

void GameSceneUI::buildTopBar() {
    const auto* vo = battleVo();
    // The support button and the time display share the top-left corner.
    _supportBtn = std::make_shared<SupportItemBtn>();
    // Pivot in the middle, so that its pulse swells about its centre.
    _supportBtn->centerPivot();
    // Since the pivot is the middle, its offset is added to the position; the button's top left
    // corner then lies at EDGE, EDGE.
    _supportBtn->setPos(EDGE + _supportBtn->pivotX(), EDGE + _supportBtn->pivotY());
    // Not the last word on visibility: buildAutoBtn and buildSkillTip run later and hide the
    // button again during the tutorial.
    _supportBtn->setVisible(vo && vo->isSupportEnable());
    _supportHandle = _supportBtn->button()->addEventListener(engine::DisplayEvent::TRIGGERED,
                                                             [this](engine::Event&) { onSupportClick(); });
    _imageContainer->addChild(_supportBtn);

    // The time display is built for every type that gets a top bar and merely hidden where no time
    // is shown, so the code below can place it without asking for the type.
    const bool timed = showsTime(GameSceneUtil::gameType());
    _timeBg = TextureManager::createImage(TextureManager::ATLAS_INGAME, "数字的透明背景");
    _timeBg->setWidth(TIME_BG_WIDTH * TIME_BG_STRETCH);
    _timeBg->setHeight(COUNTER_HEIGHT + 6);
    _timeBg->setPos(EDGE + 30, EDGE + 6);
    _timeBg->setVisible(timed);
    _imageContainer->addChild(_timeBg);
    _timeIcon = TextureManager::createImage(TextureManager::ATLAS_INGAME, "沙漏");
    _timeIcon->setPos(EDGE, EDGE);
    _timeIcon->setVisible(timed);
    _imageContainer->addChild(_timeIcon);
    _timeLab = hudLabel(static_cast<int>(TIME_BG_WIDTH * TIME_BG_STRETCH), TIME_TEXT_SIZE + 8, TIME_TEXT_SIZE);
    // The pulse swells the text about its middle.
    _timeLab->setPivotX(_timeLab->width() / 2);
    _timeLab->setPivotY(_timeLab->height() / 2);
    // With its pivot in the middle, the label is placed by its centre, here the centre of the
    // background.
    _timeLab->setPos(_timeBg->x() + _timeBg->width() / 2, _timeBg->y() + _timeBg->height() / 2);
    _timeLab->setVisible(timed);
    _labContainer->addChild(_timeLab);

    _wallBar = std::make_shared<WallHpBar>();
    _wallBar->setPos(WALL_X, WALL_Y);
    _imageContainer->addChild(_wallBar);
    _wallLab = hudLabel(static_cast<int>(_wallBar->width()), WALL_TEXT_SIZE + 6, WALL_TEXT_SIZE);
    // The text lies over the bar: same left edge and width, centred in height. It goes to the
    // label layer to be drawn above the bar.
    _wallLab->setPos(WALL_X, WALL_Y + (_wallBar->height() - _wallLab->height()) / 2);
    _labContainer->addChild(_wallLab);
    _buffRow = std::make_shared<engine::Sprite>();
    _buffRow->setTouchable(false);
    _buffRow->setPos(WALL_X + 30, WALL_Y + _wallBar->height() + BUFF_Y_GAP);
    _iconContainer->addChild(_buffRow);
    // The event tells only of later changes, so the handler is also called once directly to fill
    // the bar and its text with the starting values.
    if (const auto& data = GameSceneUtil::myInfoDatas) {
        _hpHandle = data->addEventListener(MyEvent::HP_CHANGE, [this](engine::Event&) { onWallHpChange(); });
        onWallHpChange();
    }

    auto& my = GameUtils::myInfo();
    _goldLab = std::make_shared<InGameIconNumLabel>("icon_coin", COUNTER_WIDTH, COUNTER_HEIGHT, _labContainer);
    _goldLab->setPos(GOLD_X, COUNTER_Y);
    _goldLab->setText(my.getGoldView());
    _imageContainer->addChild(_goldLab);
    _diamondLab = std::make_shared<InGameIconNumLabel>("icon_diamond", COUNTER_WIDTH, COUNTER_HEIGHT, _labContainer);
    _diamondLab->setPos(DIAMOND_X, COUNTER_Y);
    _diamondLab->setText(my.getDiamondView());
    _imageContainer->addChild(_diamondLab);
    // Gold and diamonds can change while the battle runs, and the player's data outlives the HUD;
    // both handles are kept so that stopListening can take the handlers off again.
    _goldHandle = my.addEventListener(MyEvent::GOLD_CHANGE, [this](engine::Event&) {
        if (_goldLab) _goldLab->setText(GameUtils::myInfo().getGoldView());
    });
    _diamondHandle = my.addEventListener(MyEvent::DIAMOND_CHANGE, [this](engine::Event&) {
        if (_diamondLab) _diamondLab->setText(GameUtils::myInfo().getDiamondView());
    });
}

void GameSceneUI::buildAutoBtn() {
    _autoBtn = TextureManager::createAutoBattleLabBtn();
    // The face shown is the opposite of the current state: the OFF face while auto battle runs,
    // the ON face otherwise. onAutoBattleClick makes the same choice after a tap, so change both
    // together.
    _autoBtn->showButton(GameScene::isAutoBattle() ? TextureManager::AUTO_BATTLE_OFF : TextureManager::AUTO_BATTLE_ON);
    // The button sits AUTO_GAP above the skill row. Without skill buttons the row's top counts as
    // SKILL_ROW_BOTTOM above the stage's bottom, which puts the button's lower edge 8 + 8 = 16
    // pixels above it.
    const double rowTop = _skillBtns.empty() ? stageHeight() - SKILL_ROW_BOTTOM : _skillBtns.front()->y();
    _autoBtn->setPos(SKILL_ROW_X, rowTop - AUTO_GAP - _autoBtn->height());
    _autoBtn->setVisible(!TutorialLogic::isInTutorial());
    _autoHandle = _autoBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) {
        onAutoBattleClick();
    });
    _imageContainer->addChild(_autoBtn);
    if (_supportBtn && TutorialLogic::isInTutorial()) _supportBtn->setVisible(false);
}

// Builds the tutorial's hint, a frame around the whole skill row with a pulsing text above it. It
// starts hidden; updateSkillTip decides when it appears.
void GameSceneUI::buildSkillTip() {
    if (_supportBtn) _supportBtn->setVisible(false);
    if (_skillBtns.empty()) return;
    const auto& first = _skillBtns.front();
    const auto& last = _skillBtns.back();
    // Spans from the first button's left edge to the last one's right edge plus both margins. A
    // row from 12 to 400 gives 400 - 12 + 24 = 412, and the frame then starts at 12 - 12 = 0.
    const double width = last->x() + last->width() - first->x() + 2 * TIP_LEFT;
    const double height = first->height() + 2 * TIP_UP;
    _skillTip = std::make_shared<engine::Sprite>();
    _skillTip->setTouchable(false);
    auto frame = Scale9ImageFactory::getWallTalentIconSelectedView(static_cast<int>(width), static_cast<int>(height));
    _skillTip->addChild(std::static_pointer_cast<engine::DisplayObject>(frame));
    // At least 240 wide, so a row with a single button still leaves room for the text, which may
    // then stand out evenly on both sides of the frame.
    auto text = hudLabel(static_cast<int>(std::max(width, 240.0)), TIP_TEXT_SIZE + 10, TIP_TEXT_SIZE, SKILL_TIP_TEXT,
                         0xFFE040);
    text->setPivotX(text->width() / 2);
    text->setPivotY(text->height() / 2);
    // Half its height above the frame's top edge, by its centre, so the text's lower edge touches
    // the frame.
    text->setPos(width / 2, -text->height() / 2);
    text->playScaleTween();
    _skillTip->addChild(text);
    _skillTip->setPos(first->x() - TIP_LEFT, first->y() - TIP_UP);
    _skillTip->setVisible(false);
    _imageContainer->addChild(_skillTip);
}

void GameSceneUI::listenToKeys() {
    // Development builds end a battle from the keyboard: 1 a win, 2 a loss, 3 a draw.
    if (ConfigInfo::RELEASE) return;
    const auto& container = UIMananger::getContainer();
    engine::Stage* stage = container ? container->stage() : nullptr;
    if (!stage) return;
    auto shared = std::dynamic_pointer_cast<engine::EventDispatcher>(stage->shared_from_this());
    if (!shared) return;
    // _keyStage does not keep the stage alive. stopListening locks it first and skips the removal
    // if the stage has gone before the HUD.
    _keyStage = shared;
    _keyHandle = stage->addEventListener(engine::Event::KEY_DOWN, [this](engine::Event& e) {
        if (const int* key = e.dataAs<int>()) onKey(*key);
    });
}

void GameSceneUI::onKey(int key) {
    const auto scene = GameFactory::gameScene;
    // Once the battle is over the keys do nothing, so a second press cannot end it twice.
    if (!scene || scene->isGameOver()) return;
    if (key == '1') scene->gameOver(true, 0);
    else if (key == '2') scene->gameOver(false, 0);
    else if (key == '3') scene->gameDraw();
}

// ---- the battle's course ----

void GameSceneUI::startGame() {
    if (_inGameContent) _inGameContent->setVisible(true);
    _handleDeactivate = true;
    // The listener is registered once, however often startGame runs. Whether a deactivation has
    // any effect is decided by _handleDeactivate, which the placement panels and the end of the
    // battle switch off.
    if (!_deactivateHandle.valid() && engine::Runtime::exists())
        _deactivateHandle = engine::Runtime::instance().addEventListener(engine::Event::DEACTIVATE,
                                                                         [this](engine::Event&) { onDeactivate(); });
}

void GameSceneUI::onDeactivate() {
    if (!_handleDeactivate || Mobile::isStandAlone()) return;
    showPausePanel();
}

// Called every frame with the frame's length and the battle time so far. The progress bar and the
// skill buttons are refreshed only every REFRESH_FRAMES calls; time, tip and buffs are looked at
// in each call.
void GameSceneUI::update(double dtMs, int gameTimeMs) {
    ++_updateCount;
    _updateMs += dtMs;
    const auto* vo = battleVo();
    if (_updateCount >= REFRESH_FRAMES) {
        if (_progressBar && vo) _progressBar->update(gameTimeMs, vo->maxTime);
        // The buttons receive the time of all frames since their last refresh, not just the
        // current one: ten frames of 16 ms arrive as one step of 160. Passing dtMs here would make
        // the cooldowns run slow.
        const int elapsed = static_cast<int>(_updateMs);
        for (const auto& btn : _skillBtns) btn->update(elapsed);
        _updateCount = 0;
        _updateMs = 0;
    }
    if (!_skillBtnsWired && !GameFactory::heros.empty()) {
        _skillBtnsWired = true;
        for (const auto& btn : _skillBtns) btn->initListeners();
    }
    if (vo && _timeLab && showsTime(vo->type)) updateTime(vo->timeLimit - gameTimeMs);
    if (vo && _countDown) _countDown->update(vo->maxTime - gameTimeMs);
    updateSkillTip(dtMs);
    updateBuffRow();
}

void GameSceneUI::updateTime(int remainingMs) {
    // Time past the limit counts as 0. For example 65400 ms give 65 seconds and the text 1:05,
    // while 59999 ms still show 0:59.
    const int seconds = std::max(0, remainingMs) / 1000;
    // Called every frame but acts once per shown second; without this the pulse below would be
    // started anew in each frame.
    if (seconds == _lastSeconds) return;
    _lastSeconds = seconds;
    // Room enough: the largest int of milliseconds makes 35791 minutes, eight characters with the
    // seconds, plus the closing zero.
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    _timeLab->setText(text);
    if (seconds < TIME_WARNING_SECONDS) {
        _timeLab->setGlowColor(TIME_GLOW_RED);
        _timeLab->playScaleTween();
    } else {
        _timeLab->setGlowColor(0x000000);
    }
}

// Matches the icons to the buffs now on the bolt in two passes, first updating or adding, then
// removing those that ran out. Buffs with the same id share one icon, whose fill is then that of
// the last of them.
void GameSceneUI::updateBuffRow() {
    if (!_buffRow || !GameFactory::gameScene) return;
    const auto& bolt = GameFactory::gameScene->bolt();
    if (!bolt) return;
    const auto& buffs = bolt->buffs();
    bool changed = false;
    for (const auto& buff : buffs) {
        if (!buff) continue;
        const int id = buff->buffId();
        auto it = std::find_if(_buffIcons.begin(), _buffIcons.end(), [id](const auto& icon) { return icon->id() == id; });
        if (it != _buffIcons.end()) {
            (*it)->setPercent(buff->maxTime() > 0 ? static_cast<double>(buff->timeLeft()) / buff->maxTime() : 0);
        } else {
            auto icon = std::make_shared<BuffIcon>(id);
            _buffRow->addChild(icon);
            _buffIcons.push_back(icon);
            changed = true;
        }
    }
    for (auto it = _buffIcons.begin(); it != _buffIcons.end();) {
        const int id = (*it)->id();
        const bool active = std::any_of(buffs.begin(), buffs.end(), [id](const auto& b) { return b && b->buffId() == id; });
        if (active) {
            ++it;
            continue;
        }
        (*it)->removeFromParent(true);
        // erase returns the next icon, so the loop advances only in the other branch; stepping
        // here as well would skip one.
        it = _buffIcons.erase(it);
        changed = true;
    }
    // Positions depend only on which icons exist, so the row is laid out again just when one came
    // or went, closing the gaps in order of arrival.
    if (!changed) return;
    double x = 0;
    for (const auto& icon : _buffIcons) {
        icon->setX(x);
        x += icon->width() + BUFF_SPACING;
    }
}

// Shows the tip after SKILL_TIP_MS in which a skill was ready and none was used. The wait starts
// when some button is off cooldown, and onSkillCoolDownBegin cancels it. Once the tip is up,
// further rounds only show it again.
void GameSceneUI::updateSkillTip(double dtMs) {
    if (!_skillTip) return;
    const bool someReady = std::any_of(_skillBtns.begin(), _skillBtns.end(),
                                       [](const auto& btn) { return !btn->isInCooldown(); });
    if (_tipMs <= 0 && someReady) _tipMs = SKILL_TIP_MS;
    if (_tipMs <= 0) return;
    _tipMs -= static_cast<int>(dtMs);
    if (_tipMs <= 0) {
        _tipMs = 0;
        _skillTip->setVisible(true);
    }
}

void GameSceneUI::onSkillCoolDownBegin() {
    // Using any skill hides the tip and drops the running wait, so the next one starts at its full
    // length.
    _tipMs = 0;
    if (_skillTip) _skillTip->setVisible(false);
}

void GameSceneUI::showSettingHeroPanel() {
    // While the heroes are being placed, leaving the app must not open the pause panel; startGame
    // switches this on again.
    _handleDeactivate = false;
    SettingGamePanel::open();
}

void GameSceneUI::showResetHeroPanel() {
    _handleDeactivate = false;
    // Remembers that a re-placement is under way. visibleInGameContent needs it to know that
    // showing the content should also bring back the pause on deactivation.
    _replacing = true;
    ReSetGamePanel::open();
}

void GameSceneUI::visibleInGameContent(bool on) {
    if (_inGameContent) _inGameContent->setVisible(on);
    // The re-placement's confirmation brings the content back: from then on
    // a deactivation pauses the battle again.
    if (on && _replacing) {
        _replacing = false;
        _handleDeactivate = true;
    }
}

void GameSceneUI::showMonsterBornWarning(int warning, bool isBoss,
                                         const std::vector<std::shared_ptr<Monster>>& monsters) {
    GameSound::playFX("warning.ogg");
    int heroId = 0;
    // The banner gets the id of the wave's first monster, or 0 if the wave is empty or that
    // monster has no data row.
    if (!monsters.empty() && monsters.front() && monsters.front()->heroSds()) heroId = monsters.front()->heroSds()->id();
    _waveBanner = std::make_shared<MonsterBornWarning>(warning, isBoss, heroId);
    _waveBanner->show();
}

void GameSceneUI::showNewMonsterType(int heroId) {
    // Under auto battle new monsters are not announced.
    if (GameScene::isAutoBattle()) return;
    std::make_shared<NewMonsterWarningPopup>(heroId)->show();
}

void GameSceneUI::addBossHPBar(const std::shared_ptr<Monster>& monster) {
    if (GameSceneUtil::gameType() == LevelConst::TYPE_PVP || !_imageContainer) return;
    // Only bosses get a bar. In the arena none is made at all, since the enemy heroes have their
    // icon row.
    const auto boss = std::dynamic_pointer_cast<Boss>(monster);
    if (!boss) return;
    if (!_bossColumn) {
        _bossColumn = std::make_shared<engine::Sprite>();
        _bossColumn->setPos(stageWidth() - BOSS_COLUMN_FROM_RIGHT, BOSS_COLUMN_Y);
        _imageContainer->addChild(_bossColumn);
    }
    double y = 0;
    // Adds up the bars so far: after two of height 20 the third starts at 40 plus twice
    // BOSS_SPACING. Entries stay in _bossBars until dispose, so a later boss is placed below all
    // earlier ones.
    for (const auto& bar : _bossBars) y += bar->height() + BOSS_SPACING;
    auto bar = std::make_shared<BossHPBar>(boss);
    bar->setY(y);
    _bossColumn->addChild(bar);
    _bossBars.push_back(bar);
    const auto& row = boss->heroSds();
    auto lab = hudLabel(240, BOSS_NAME_SIZE + 8, BOSS_NAME_SIZE, " " + (row && row->name() ? *row->name() : ""));
    lab->setHAlign(engine::HAlign::LEFT);
    // The label is not a child of the column but lies in the label layer, so the column's own
    // position has to be added.
    lab->setPos(_bossColumn->x(), _bossColumn->y() + y + (bar->height() - lab->height()) / 2);
    _labContainer->addChild(lab);
    _bossLabs.push_back(lab);
}

std::shared_ptr<IBattleHud::PvpBossIcon> GameSceneUI::getPvpBossIcon(int heroId) {
    for (const auto& icon : _pvpIcons)
        if (icon->id() == heroId) return icon;
    return nullptr;
}

void GameSceneUI::newPvpBossBorn() {
    // One pitch to the left, the same as in buildPvpRow. After two arrivals the second icon ends
    // one PVP_SPACING before the stage's edge. Row and label must move by the same distance to
    // stay together.
    const double dx = -(varnholt::PvpBossIcon::ICON_SIZE + PVP_SPACING);
    if (_pvpRow) _pvpRow->slideBy(dx, 0, PVP_SLIDE_SECONDS);
    if (_pvpLab) _pvpLab->slideBy(dx, 0, PVP_SLIDE_SECONDS);
}

void GameSceneUI::addSkillAvatarShow(int heroId, int skillId, std::function<void(int)> onDone, int side) {
    // Only one skill banner is up at a time. The old one is taken out of the member first, so that
    // a call back into this class from callEndFunc does not find it again.
    if (auto previous = std::exchange(_skillBanner, nullptr)) {
        previous->callEndFunc();
        previous->removeFromParent(true);
    }
    _skillBanner = std::make_shared<AvatarSkillShow>(heroId, skillId, std::move(onDone), side);
    _skillBanner->show();
}

void GameSceneUI::removeSkillAvatarShow() {
    // Unlike the replacement in addSkillAvatarShow, this does not call the banner's callEndFunc.
    if (auto banner = std::exchange(_skillBanner, nullptr)) banner->removeFromParent(true);
}

// ---- skill buttons ----

std::shared_ptr<Hero> GameSceneUI::aliveHero(const SkillInGameBtn& btn) {
    auto hero = btn.getHero();
    // Null stands both for a button without a hero and for a fallen one, so callers need a single
    // test.
    return hero && !hero->isDead ? hero : nullptr;
}

// Reaches every button of that hero, provided the hero is there. A fallen hero is not left out
// here, unlike in the cooldown resets.
void GameSceneUI::skillBtnCoolDownBegin(int sid) {
    for (const auto& btn : _skillBtns)
        if (btn->info()->heroSID() == sid && btn->getHero()) btn->coolDownBegin();
}

void GameSceneUI::updateHeroHpBar(int sid, double curHP, double maxHP) {
    for (const auto& btn : _skillBtns)
        if (btn->info()->heroSID() == sid && btn->getHero()) btn->updateHPBar(curHP, maxHP);
}

void GameSceneUI::updateSkillBtns() {
    for (const auto& btn : _skillBtns) btn->updateRebornLab();
}

// The buttons as the scene's shared reset draw sees them.
std::vector<GameScene::SkillBtnState> GameSceneUI::skillBtnStates() const {
    std::vector<GameScene::SkillBtnState> states;
    // Every button yields one state, even without a living hero (quality 0, not alive), so an
    // index into the states is also one into _skillBtns. The reset methods depend on that;
    // skipping a button here would end the wrong cooldowns.
    for (const auto& btn : _skillBtns) {
        const auto hero = aliveHero(*btn);
        const int quality = hero && hero->heroSds() ? hero->heroSds()->quality() : 0;
        states.push_back({btn->info()->sds()->id(), quality, hero != nullptr});
    }
    return states;
}

void GameSceneUI::resetHeroCDs(int skillId, int count, int excludeSkillId) {
    // A ready button drawn still uses up its draw.
    for (const std::size_t index : GameScene::drawHeroCDResets(skillBtnStates(), skillId, count, excludeSkillId))
        if (aliveHero(*_skillBtns[index])) _skillBtns[index]->coolDownEnd();
}

// The scene's rule decides button by button, so one call may end several cooldowns if the rule
// accepts several.
void GameSceneUI::resetSingleHeroCD(int skillId) {
    const auto states = skillBtnStates();
    for (std::size_t i = 0; i < states.size(); ++i)
        if (GameScene::endsSingleHeroCD(states[i], skillId)) _skillBtns[i]->coolDownEnd();
}

void GameSceneUI::resetAllHeroCDs() {
    for (const auto& btn : _skillBtns)
        if (aliveHero(*btn)) btn->coolDownEnd();
}

// ---- warnings, counters, popups ----

void GameSceneUI::showHPWaring(bool on) {
    if (on) HPWarning::show();
    else HPWarning::hide();
}

void GameSceneUI::playSupportItemBtnTween(bool on) {
    if (!_supportBtn) return;
    if (on) _supportBtn->playScaleTween();
    else _supportBtn->stopScaleTween();
}

void GameSceneUI::updateWoodKill() {
    if (_killCount) _killCount->update();
}

void GameSceneUI::updateHeart() {
    if (_hearts) _hearts->update();
}

void GameSceneUI::onWallHpChange() {
    const auto& data = GameSceneUtil::myInfoDatas;
    if (!data) return;
    // The cast keeps the division from being done in whole numbers: 450 of 600 gives 0.75 instead
    // of 0. A maximum of 0 counts as an empty wall, which avoids dividing by it.
    const double ratio = data->maxHP() > 0 ? static_cast<double>(data->curHP()) / data->maxHP() : 0;
    HPWarning::updateByWallHp(ratio);
    if (_wallBar) _wallBar->setPercent(ratio);
    if (_wallLab) _wallLab->setText(std::to_string(data->curHP()) + "/" + std::to_string(data->maxHP()));
}

void GameSceneUI::showPausePanel() {
    const auto scene = GameFactory::gameScene;
    // The end effects have taken over by then, and a late deactivation must not put a pause panel
    // over them.
    if (!scene || scene->isGameOver()) return;
    // The button and a deactivation both lead here, so a panel may already be open; it is closed
    // first to keep two from lying on each other.
    if (_pausePanel && _pausePanel->isShown) _pausePanel->hide();
    _pausePanel = std::make_shared<PausePanel>();
    _pausePanel->show();
}

void GameSceneUI::hidePausePanel() {
    // Emptying the member first makes a second call harmless, and a panel the player has already
    // closed is not hidden again.
    if (auto panel = std::exchange(_pausePanel, nullptr); panel && panel->isShown) panel->hide();
}

void GameSceneUI::onAutoBattleClick() {
    // The button is visible below the required level too; the tap is answered with a text and
    // changes nothing.
    if (GameUtils::myInfo().level() < AUTO_BATTLE_LEVEL) {
        TextAlert::showTextTips(AUTO_BATTLE_REFUSED);
        return;
    }
    if (const auto scene = GameFactory::gameScene) scene->autoBattle();
    if (_autoBtn)
        _autoBtn->showButton(GameScene::isAutoBattle() ? TextureManager::AUTO_BATTLE_OFF
                                                       : TextureManager::AUTO_BATTLE_ON);
}

void GameSceneUI::onSupportClick() {
    const auto& data = GameSceneUtil::myInfoDatas;
    // With the wall down to 0 the battle is lost, so the support panel no longer opens.
    if (!data || data->curHP() <= 0) return;
    std::make_shared<SupportItemPanel>()->show();
}

void GameSceneUI::showAvatarDialog(int heroId, const std::string& text, int side, std::function<void()> onTriggered) {
    // Only one dialog exists at a time; the old one goes without its callback being run.
    removeAvatarDialog();
    _dialog = AvatarDialog::create(heroId, text, side);
    // Held in shared ownership by the listener so that the callback can be used up: the first tap
    // moves it out, and further taps find it empty. An empty callback is accepted.
    auto once = std::make_shared<std::function<void()>>(std::move(onTriggered));
    _dialogHandle = _dialog->addEventListener(engine::DisplayEvent::TRIGGERED, [once](engine::Event&) {
        // Moved to a local before it runs, because the callback may remove this very dialog and
        // with it the listener that owns the function.
        auto run = std::exchange(*once, nullptr);
        if (run) run();
    });
    _dialog->show();
}

void GameSceneUI::removeAvatarDialog() {
    auto dialog = std::exchange(_dialog, nullptr);
    if (!dialog) return;
    // The listener goes before hide, so nothing fired while the dialog closes can still run the
    // callback.
    dialog->removeEventListener(_dialogHandle);
    _dialogHandle = {};
    dialog->hide();
    dialog->removeFromParent(true);
}

// ---- the end ----

void GameSceneUI::showGameResult(bool win, int reason) { showResultOrDraw(win, reason, false); }

void GameSceneUI::showGameDraw() { showResultOrDraw(false, 0, true); }

// The common end of a battle: it stops the scene, hides the controls and starts the matching
// effect. A draw is passed on as no win, so it sounds like a defeat but gets its own effect.
void GameSceneUI::showResultOrDraw(bool win, int reason, bool draw) {
    HPWarning::hide();
    // From here on a deactivation must not open the pause panel over the result.
    _handleDeactivate = false;
    if (const auto scene = GameFactory::gameScene) scene->pause();
    GameSound::playBGM("none");
    GameSound::playFX(win && !draw ? "win.mp3" : "lose.mp3");
    hideControls();
    if (draw) std::make_shared<GameDrawEffect>()->show();
    else if (win) std::make_shared<GameWinEffect>(reason)->show();
    else std::make_shared<GameLoseEffect>(reason)->show();
}

void GameSceneUI::hideControls() {
    // Lists children of the image layer only; what lies in the icon and label layers disappears
    // with the whole layer below. Entries are null where the game type did not build them. A new
    // control in the image layer has to be added here.
    const std::vector<std::shared_ptr<engine::DisplayObject>> controls{
        _supportBtn, _pauseBtn, _skillTip, _autoBtn, _wallBar, _bossColumn, _progressBar, _goldLab, _diamondLab,
        _timeIcon, _timeBg};
    for (const auto& control : controls)
        if (control) control->setVisible(false);
    for (const auto& btn : _skillBtns) btn->setVisible(false);
    if (_iconContainer) _iconContainer->setVisible(false);
    if (_labContainer) _labContainer->setVisible(false);
}

void GameSceneUI::showEndlessWin() { std::make_shared<EndlessWinPanel>()->show(); }

void GameSceneUI::showRaidEnd() {
    const std::string type = GameSceneUtil::gameType();
    // Other types open nothing.
    if (type == LevelConst::TYPE_RAID_BOSS) std::make_shared<RaidEndPanel>()->show();
    else if (type == LevelConst::TYPE_RAID_SOUTH_MAN_BOSS) std::make_shared<RaidSouthEndPanel>()->show();
}

// Takes off every listener the HUD registered. It runs several times on the way out, so each
// handle is cleared after use, and sources that may be gone by then (stage, runtime, battle data)
// are checked first.
void GameSceneUI::stopListening() {
    if (auto stage = _keyStage.lock()) stage->removeEventListener(_keyHandle);
    _keyStage.reset();
    _keyHandle = {};
    if (_deactivateHandle.valid() && engine::Runtime::exists())
        engine::Runtime::instance().removeEventListener(_deactivateHandle);
    _deactivateHandle = {};
    if (_hpHandle.valid() && GameSceneUtil::myInfoDatas) GameSceneUtil::myInfoDatas->removeEventListener(_hpHandle);
    _hpHandle = {};
    // The player's data is touched only if the top bar really registered there, which it does not
    // in the training level.
    if (_goldHandle.valid() || _diamondHandle.valid()) {
        auto& my = GameUtils::myInfo();
        my.removeEventListener(_goldHandle);
        my.removeEventListener(_diamondHandle);
    }
    _goldHandle = _diamondHandle = {};
    if (_pauseBtn) _pauseBtn->removeEventListener(_pauseHandle);
    if (_autoBtn) _autoBtn->removeEventListener(_autoHandle);
    if (_supportBtn) _supportBtn->button()->removeEventListener(_supportHandle);
    _pauseHandle = _autoHandle = _supportHandle = {};
    // Pairs buttons and handles by index, so it must run while _skillBtns is still filled; dispose
    // therefore calls it before clearing the list.
    for (std::size_t i = 0; i < _skillBtns.size() && i < _cdHandles.size(); ++i)
        _skillBtns[i]->removeEventListener(_cdHandles[i]);
    _cdHandles.clear();
}

void GameSceneUI::hide() {
    if (_hidden) return;
    // Set before anything else, so that a call to hide coming back from one of the steps below
    // returns at once.
    _hidden = true;
    // Leaving the parent and the manager may drop the last references; this one keeps the object
    // alive to the end of the method.
    auto keep = shared_from_this();
    removeFromParent();
    hidePausePanel();
    if (auto banner = std::exchange(_waveBanner, nullptr); banner && banner->isShowing()) banner->hide();
    stopListening();
    removeSkillAvatarShow();
    removeAvatarDialog();
    _handleDeactivate = false;
    // The warning is not a child of the HUD and would stay on screen. It is hidden after
    // stopListening, when a change of the wall's health can no longer bring it back.
    HPWarning::hide();
    dispose();
    UIMananger::remove(this);
}

void GameSceneUI::dispose() {
    stopListening();
    // Drops the HUD's own references to the widgets before the base class disposes of the sprite.
    _skillBtns.clear();
    _pvpIcons.clear();
    _buffIcons.clear();
    _bossBars.clear();
    _bossLabs.clear();
    engine::Sprite::dispose();
}

}  // namespace varnholt
