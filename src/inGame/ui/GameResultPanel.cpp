/*
 * Takes a finished battle's result from its source to the player's state and then to the screen.
 * show() gets the data from the tutorial, from fixed offline values or from the server, while
 * showQuickBattle() is handed it. Either way Reply::read() parses it, record() applies it to the
 * player and present() draws what record() returned. The buttons stay hidden until the heroes' and
 * numbers' animations have reported in through countDone(). The battle itself is read from the
 * globals GameSceneUtil and GameFactory, so they must still describe it when the panel is built
 * and shown.
 */
#include "inGame/ui/GameResultPanel.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/BonusConst.h"
#include "data/gameConst/GameConstData.h"
#include "data/gameConst/HeroConst.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/ItemInfo.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/TowerGameInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/model/role/Hero.h"
#include "inGame/ui/ResultHeroIcon.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/BattleInfo.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/mainMenu/MainMenuTips.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/PopupManager.h"
#include "toolkit/slComponent/TweenNumLab.h"
#include "toolkit/utils/EnableUtils.h"
#include "toolkit/utils/StringUtils.h"
#include "tutorial/TutorialLogic.h"
#include "ui/GamePrompts.h"
#include "ui/LoadingSpinner.h"
#include "ui/PlayerLvUpPopUp.h"
#include "ui/PvpLvUpPopUp.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/icon/Icons.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"
#include "utils/SceneLevelUtil.h"

namespace varnholt {

namespace {

using TM = TextureManager;
using json = nlohmann::json;

// Positions inside _content, whose origin is the frame's top left corner. The buttons hang on the
// panel itself, so buildButtons() adds the frame's own offset to kButtonY.
constexpr double kRewardX = 34, kRewardY = 40, kRewardW = 800, kRewardH = 130;
constexpr double kSplitX = 560;  // the dotted line, from the reward frame's left
// Left edges of the three 60 px icon cells, counted from the reward frame: the first cell starts
// at 34 + 190 = 224.
constexpr double kGainX[3] = {190, 310, 430};
constexpr double kHeroRowY = 185;
constexpr double kTextY = 350;
constexpr double kDividerY = 455;
constexpr double kButtonY = 466;

// A whole number of the reply, clamped to the int range: absent or null counts
// 0 quietly; any other value that is no number counts 0 with a trace line.
int readInt(const json& data, const char* field) {
    const auto& v = detail::recordField(data, field);
    if (!v.is_null() && !detail::readsAsNumber(v))
        engine::trace(std::string("[result] the reply's ") + field + " is not a number; counted as 0");
    return detail::intOf(v);
}

// A gain of experience: a battle never takes any away.
int readGain(const json& data, const char* field) {
    const int gain = readInt(data, field);
    if (gain >= 0) return gain;
    engine::trace(std::string("[result] the reply's ") + field + " is below 0; counted as 0");
    return 0;
}

// Decides two things that must agree: which battles are reported through the mission requests and
// which can count as a first win in record().
bool isStory(const std::string& type) { return type == LevelConst::TYPE_NORMAL || type == LevelConst::TYPE_HARD; }

// One request of the result table: its path (the end notice names it) and
// the sending, with the local change the game makes when it sends.
struct ResultRequest {
    std::string path;
    // The lambdas stored here hold copies of the battle's values, so sending does not depend on
    // the panel's fields.
    std::function<void(ServiceLoader::Callback)> send;
};

}  // namespace

// Money, jade and pvpExp keep their sign and may lower the player's totals; the two experience
// values go through readGain() and cannot. An absent or null extra passes quietly, one of another
// kind leaves a trace, and in both cases the extra fields keep Reply's defaults.
GameResultPanel::Reply GameResultPanel::Reply::read(const json& data) {
    Reply r;
    r.money = readInt(data, "money");
    r.jade = readInt(data, "jade");
    r.exp = readGain(data, "exp");
    r.heroExp = readGain(data, "heroExp");
    r.pvpExp = readInt(data, "pvpExp");
    if (data.is_object()) {
        if (const auto it = data.find("extra"); it != data.end() && !it->is_null()) {
            if (it->is_object()) {
                r.extraType = readInt(*it, "type");
                r.extraId = readInt(*it, "id");
                r.extraSid = readInt(*it, "sid");
                r.extraNum = readInt(*it, "num");
            } else {
                engine::trace("[result] the reply's extra is not an object; no extra reward");
            }
        }
    }
    return r;
}

// Builds all parts but shows and requests nothing: showing needs shared_from_this(), which does
// not work before a shared_ptr owns the panel. The caller therefore creates it with make_shared
// and then calls show() or showQuickBattle().
GameResultPanel::GameResultPanel(bool win, bool quickBattle, int reason)
    : _isWin(win), _isQuickBattle(quickBattle), _reason(reason) {
    // The suggestion is decided once, here: text, button and destination follow it.
    if (!_isWin)
        _suggestKind = MainMenuTips::isWallTip()    ? LevelConst::SUGGEST_LVUP_WALL
                       : MainMenuTips::isEquipTip() ? LevelConst::SUGGEST_EQUIP
                                                    : LevelConst::SUGGEST_TRAVEN;
    build();
}

GameResultPanel::~GameResultPanel() = default;

// Parts are added from back to front: shade, frame, title, content, buttons.
void GameResultPanel::build() {
    const double sw = GameConstData::STAGE_WIDTH, sh = GameConstData::STAGE_HEIGHT;
    _shade = TM::createQuad(static_cast<int>(sw), static_cast<int>(sh), 0x000000);
    _shade->setAlpha(0.5);
    // A touchable shade of the stage's size takes the taps that miss the panel's own parts.
    _shade->setTouchable(true);
    addChild(_shade);

    const double fx = (sw - W) / 2, fy = (sh - H) / 2;
    auto frame = TM::getPanelBG();
    frame->setPos(fx, fy);
    addChild(frame);
    _frame = frame;
    auto title = TM::createTitle(_isWin ? "攻关胜利" : "攻关失败");
    title->setPos(fx + (W - title->width()) / 2, fy - title->height() / 2);
    addChild(title);
    _title = title;
    // A defeat gives frame and title the disabled look. The filter is set part by part, so hero
    // icons and gains, added elsewhere, are not touched by it.
    if (!_isWin) {
        EnableUtils::setOnlyEnableFilter(_frame, false);
        EnableUtils::setOnlyEnableFilter(_title, false);
    }

    // Rewards, heroes and text share this holder so that fetchResult() can hide them together
    // while a reply is awaited.
    _content = std::make_shared<engine::Sprite>();
    _content->setPos(fx, fy);
    addChild(_content);
    buildRewardBlock();
    _heroRow = std::make_shared<engine::Sprite>();
    _heroRow->setY(kHeroRowY);
    _content->addChild(_heroRow);
    buildTextLine();
    buildButtons();
}

// Creates the parts for both kinds of battle, since the type matters only later: showArena() and
// showNormal() choose between the merit column and the three usual ones. The numbers start at "+0"
// and are run up from there.
void GameResultPanel::buildRewardBlock() {
    auto frame = Scale9ImageFactory::getMyInfoFrame1(static_cast<int>(kRewardW), static_cast<int>(kRewardH));
    frame->setPos(kRewardX, kRewardY);
    _content->addChild(frame);
    _rewardFrame = frame;
    auto dots = TM::getVDottedLine(95);
    dots->setPos(kRewardX + kSplitX, kRewardY + (kRewardH - 95) / 2);
    _content->addChild(dots);
    _dotLine = dots;

    _rewardLab = std::make_shared<GameLab>(120, 30, "战斗奖励", TM::DEFAULT_FONT, 22, TM::COLOR_BROWN);
    _rewardLab->setBold(true);
    _content->addChild(_rewardLab);
    // A quick battle gets no badge, so the pointer stays null there and showFirstWin() has to test
    // it.
    if (!_isQuickBattle) {
        _firstWinBadge = TM::createImage(TM::ATLAS_MAIN_UI, "首次冲关icon");
        _firstWinBadge->setPos(kRewardX + 20, kRewardY + 25);
        _firstWinBadge->setVisible(false);
        _content->addChild(_firstWinBadge);
    }
    // Hidden for now: the first-win decision places it.
    _rewardLab->setPos(kRewardX + 20, kRewardY + (kRewardH - 30) / 2);

    const char* names[3] = {"icon_coin", "icon_diamond", "威望icon大"};
    // The arrays hold the addresses of the members, so one loop can fill them. The order must
    // match the names and kGainX: coin, jade, experience.
    std::shared_ptr<engine::Image>* icons[3] = {&_goldIcon, &_jadeIcon, &_expIcon};
    std::shared_ptr<TweenNumLab>* labs[3] = {&_goldLab, &_jadeLab, &_expLab};
    for (int i = 0; i < 3; ++i) {
        auto icon = TM::createImage(TM::ATLAS_MAIN_UI, names[i]);
        // Centres the icon in its 60 px cell: an icon 40 wide in the first column lands at 34 +
        // 190 + 10 = 234.
        icon->setPos(kRewardX + kGainX[i] + (60 - icon->width()) / 2, kRewardY + 18);
        _content->addChild(icon);
        *icons[i] = icon;
        auto lab = std::make_shared<TweenNumLab>(90, 28, "+0", TM::DEFAULT_FONT, 22, TM::COLOR_BROWN, true);
        // The label is 90 wide and starts 15 px before the cell, so both share one centre line
        // (-15 + 45 = 30).
        lab->setPos(kRewardX + kGainX[i] - 15, kRewardY + 76);
        _content->addChild(lab);
        *labs[i] = lab;
        // The mark is only a picture of the bonus: showNormal() counts up to the reply's own
        // amounts and multiplies nothing.
        auto x3 = std::make_shared<GameLab>(40, 28, "X3", TM::DEFAULT_FONT, 20, TM::COLOR_RED);
        x3->setBold(true);
        x3->setPos(lab->x() + 80, lab->y());
        x3->setVisible(false);
        _content->addChild(x3);
        _x3[static_cast<std::size_t>(i)] = x3;
    }
    _meritIcon = TM::createImage(TM::ATLAS_MAIN_UI, "功勋icon");
    // Merit takes the gold column's place, which works because showArena() hides gold whenever it
    // shows merit.
    _meritIcon->setPos(_goldIcon->x(), _goldIcon->y());
    _meritIcon->setVisible(false);
    _content->addChild(_meritIcon);
    _meritLab = std::make_shared<TweenNumLab>(90, 28, "+0", TM::DEFAULT_FONT, 22, TM::COLOR_BROWN, true);
    _meritLab->setPos(_goldLab->x(), _goldLab->y());
    _meritLab->setVisible(false);
    _content->addChild(_meritLab);

    auto extraLab = std::make_shared<GameLab>(200, 30, "额外奖励", TM::DEFAULT_FONT, 22, TM::COLOR_BROWN);
    extraLab->setBold(true);
    extraLab->setPos(kRewardX + kSplitX + (kRewardW - kSplitX - 200) / 2, kRewardY + 10);
    _content->addChild(extraLab);
    _extraLabel = extraLab;
    _extraArea = std::make_shared<engine::Sprite>();
    _extraArea->setPos(kRewardX + kSplitX + 40, kRewardY + 44);
    _content->addChild(_extraArea);

    auto divider = TM::getHTwoLine(kRewardW);
    divider->setPos(kRewardX, kRewardY + kRewardH + 8);
    _content->addChild(divider);
    _divider = divider;
    if (!_isWin)
        for (const auto& part : {_rewardFrame, _dotLine, _extraLabel, _divider}) EnableUtils::setOnlyEnableFilter(part, false);
}

// A win gets one centred text. A defeat moves the text left to x 120 and puts the suggestion's
// button beside it at 560; _suggestBtn therefore exists only after a defeat.
void GameResultPanel::buildTextLine() {
    if (_isWin) {
        // A quick battle has no wall to measure and counts as grade 3. Otherwise the wall's
        // remaining HP decides, and missing battle data counts as 0 HP. fetchResult() reads the
        // same HP again for the recorded grade, so it must not change between construction and
        // show().
        int grade = 3;
        if (!_isQuickBattle) {
            const auto& data = GameSceneUtil::myInfoDatas;
            grade = GameFactory::getLevelStar(data ? data->curHP() : 0);
        }
        _textLab = std::make_shared<GameLab>(400, 84, SceneLevelUtil::getWinTxtByGrade(grade), TM::DEFAULT_FONT, 22,
                                             TM::COLOR_BROWN, false, 10);
        _textLab->setPos((W - 400) / 2.0, kTextY);
        _content->addChild(_textLab);
        return;
    }
    _textLab = std::make_shared<GameLab>(400, 84, SceneLevelUtil::getSuggestTxt(_suggestKind), TM::DEFAULT_FONT, 22,
                                         TM::COLOR_BROWN, false, 10);
    _textLab->setPos(120, kTextY);
    _content->addChild(_textLab);
    _suggestHolder = std::make_shared<engine::Sprite>();
    auto back = TM::createImage(TM::ATLAS_INGAME, "公关失败随机按钮");
    _suggestHolder->addChild(back);
    const char* label = _suggestKind == LevelConst::SUGGEST_LVUP_WALL ? "强化弩机"
                        : _suggestKind == LevelConst::SUGGEST_EQUIP   ? "穿装备"
                                                                      : "招募武将";
    _suggestBtn = TM::createGameBtn(TM::ATLAS_INGAME, label);
    _suggestBtn->setPos((back->width() - _suggestBtn->width()) / 2, (back->height() - _suggestBtn->height()) / 2);
    _suggestHolder->addChild(_suggestBtn);
    // Centres the button's picture on the 84 px text: a picture 60 high would sit 12 px below
    // kTextY.
    _suggestHolder->setPos(560, kTextY + (84 - back->height()) / 2);
    _content->addChild(_suggestHolder);
    _suggestListener =
        _suggestBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onSuggest(); });
}

// Adds the buttons to the panel and not to _content, so that onEndedUnsuccessfully() can offer the
// way out while the content is still hidden. They leave 20 px on each side of the frame's middle
// and stay invisible until openGate() or that failure path.
void GameResultPanel::buildButtons() {
    auto line = TM::getHTwoLine(kRewardW);
    line->setPos(kRewardX, kDividerY);
    _content->addChild(line);
    const double fx = (GameConstData::STAGE_WIDTH - W) / 2.0, fy = (GameConstData::STAGE_HEIGHT - H) / 2.0;
    _retryBtn = TM::createLabBtn(_isWin ? "再次挑战" : "重新挑战");
    _retryBtn->setPos(fx + W / 2.0 - 20 - _retryBtn->width(), fy + kButtonY);
    _retryBtn->setVisible(false);
    addChild(_retryBtn);
    _confirmBtn = TM::createLab2Btn(_isWin ? "确定" : "退出");
    _confirmBtn->setPos(fx + W / 2.0 + 20, fy + kButtonY);
    _confirmBtn->setVisible(false);
    addChild(_confirmBtn);
    // The buttons are the panel's children; dispose() removes these.
    _retryListener = _retryBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onRetry(); });
    _confirmListener =
        _confirmBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onConfirm(); });
}

// Hands the popup manager its own reference to the panel. Callers such as openResult() of the
// splashes drop theirs at once.
void GameResultPanel::showAsPopup() {
    PopupManager::show(std::dynamic_pointer_cast<IPopupable>(shared_from_this()), false, true, false, true);
}

void GameResultPanel::show() {
    const auto& vo = GameSceneUtil::vo;
    // Must be set before fetchResult(): tutorial and offline results are recorded inside that
    // call, and battle() reads this id.
    _levelID = vo ? vo->levelID : 0;
    showAsPopup();
    fetchResult();
    const std::string type = vo ? vo->type : "";
    // Retry is refused to the tower, endless, instance, hard and arena types, to the tutorial and
    // when no battle is known. This sets only whether the button can be pressed; openGate() makes
    // it visible in either case.
    const bool retry = vo && type != LevelConst::TYPE_TOWER && type != LevelConst::TYPE_ENDLESS &&
                       type != LevelConst::TYPE_INSTANCE && type != LevelConst::TYPE_HARD &&
                       type != LevelConst::TYPE_PVP && !TutorialLogic::isInTutorial();
    EnableUtils::setButtonEnable(_retryBtn, retry);
}

// Expects a panel constructed with quickBattle true, because battle() relies on that flag to
// ignore the last scene's type and fallen heroes. The prize is already here, so no request goes
// out and showResult() takes the spinner down within this same call.
void GameResultPanel::showQuickBattle(const json& prize, int levelId) {
    _levelID = levelId;
    showAsPopup();
    LoadingSpinner::show();
    _content->setVisible(false);
    // Goes into the level's record through battle(), so it has to be set before showResult().
    _grade = 3;
    EnableUtils::setButtonEnable(_retryBtn, false);
    showResult(prize);
}

// Makes a reply locally in the server's shape, so that Reply::read() and record() treat it like
// any other. The amounts are tripled here: a row with 20 gold yields 60. Without a row for the
// step's scene all four are 0.
json GameResultPanel::tutorialResult() {
    json r = json::object();
    const auto row = StaticData::getSceneLevel(TutorialLogic::getSceneIDByServerStep());
    r["money"] = row ? row->gold() * 3 : 0;
    r["jade"] = row ? row->diamond() * 3 : 0;
    r["exp"] = row ? row->playerExp() * 3 : 0;
    r["heroExp"] = row ? row->exp() * 3 : 0;
    // On this step the extra is a weapon fitted to the first hero: his index in NEW_PLAYER_HEROS
    // picks the entry of TUTORIAL_WEAPON. An empty hero list or a hero outside the table leaves
    // weapon at 0, and no extra is added.
    if (TutorialLogic::curServerStep == 3) {
        int weapon = 0;
        const auto heroes = GameUtils::myInfo().heroList();
        const int first = heroes.empty() || !heroes.front() ? 0 : heroes.front()->id();
        for (std::size_t i = 0; i < HeroConst::NEW_PLAYER_HEROS.size(); ++i)
            if (HeroConst::NEW_PLAYER_HEROS[i] == first) weapon = HeroConst::TUTORIAL_WEAPON[i];
        if (weapon != 0) r["extra"] = {{"type", BonusConst::TYPE_EQUIP}, {"id", weapon}, {"sid", 0}, {"num", 1}};
    }
    return r;
}

namespace {

// A positive server id no owned piece holds: one above the highest owned, or,
// once the highest is the largest int, the lowest free one (of n pieces, one
// of the ids 1 … n + 1 is free).
int unownedItemSid(const std::vector<std::shared_ptr<ItemInfo>>& items) {
    int highest = 0;
    for (const auto& item : items) highest = std::max(highest, item->sid());
    // Adding one to the largest int would overflow, hence the search below for that single case.
    if (highest < std::numeric_limits<int>::max()) return highest + 1;
    // Two slots more than pieces make index n + 1 valid, where the search ends at the latest. With
    // ids 1, 2 and the largest int there are 5 slots, 1 and 2 are taken, and the result is 3.
    std::vector<bool> taken(items.size() + 2, false);
    for (const auto& item : items)
        if (item->sid() > 0 && static_cast<std::size_t>(item->sid()) < taken.size()) taken[item->sid()] = true;
    int sid = 1;
    while (taken[sid]) ++sid;
    return sid;
}

}  // namespace

json GameResultPanel::offlineResult() {
    // The piece comes under a server id the player does not own yet, as the
    // server's own reply names a new piece: every offline win adds one.
    const int sid = unownedItemSid(GameUtils::myInfo().itemList());
    // The keys are those Reply::read() looks for, so the piece passes through the same recording
    // as a server's reward.
    return {{"money", 10},
            {"jade", 3},
            {"exp", 500},
            {"heroExp", 100},
            {"extra", {{"type", BonusConst::TYPE_EQUIP}, {"id", 10001}, {"sid", sid}, {"num", 1}}}};
}

// The arena's result code: 2 for a win, 1 for a draw, 0 for a defeat. The reason is looked at only
// when the battle was not won.
int GameResultPanel::arenaResult() const {
    if (_isWin) return 2;
    return _reason == LevelConst::LOSE_REASON_DRAW ? 1 : 0;
}

// Chooses the source of the result, the tutorial first, even when the game is online. The two
// local sources finish before this returns; the server's reply comes later through the callbacks
// set up in sendRequest().
void GameResultPanel::fetchResult() {
    LoadingSpinner::show();
    _content->setVisible(false);
    const auto& data = GameSceneUtil::myInfoDatas;
    // Set ahead of every branch, since both the request and the battle() snapshot carry the grade.
    _grade = GameFactory::getLevelStar(data ? data->curHP() : 0);
    if (TutorialLogic::isInTutorial()) {
        showResult(tutorialResult());
        return;
    }
    if (!ConfigInfo::ISNET) {
        showResult(offlineResult());
        return;
    }
    // Has to run before sendRequest(), which copies the battle info into the request.
    if (GameFactory::battleInfo) GameFactory::battleInfo->caluResult();
    sendRequest();
}

// Takes a snapshot of what record() needs, so that recording does not depend on the scene still
// being there. A quick battle gets an empty type, which keeps record() from taking it for an arena
// or story battle.
GameResultPanel::Battle GameResultPanel::battle() const {
    Battle b;
    b.win = _isWin;
    b.quickBattle = _isQuickBattle;
    b.type = !_isQuickBattle && GameSceneUtil::vo ? GameSceneUtil::vo->type : "";
    b.levelID = _levelID;
    b.grade = _grade;
    for (const auto& hero : GameUtils::myInfo().workingHeroList()) {
        // A sweep has no battle: nobody fell in it.
        const auto role = hero && !_isQuickBattle ? GameFactory::getHeroBySID(hero->sid()) : nullptr;
        // An empty place in the line-up is kept as a null hero, and a hero without a role on the
        // field counts as alive.
        b.lineUp.push_back({hero, role && role->isDead});
    }
    return b;
}

// Picks the request by battle type and win or defeat, makes the local changes that belong to it,
// then sends. Everything the lambdas need is copied into locals first.
void GameResultPanel::sendRequest() {
    using U = UrlLoaderService;
    const auto vo = GameSceneUtil::vo;
    const std::string type = vo ? vo->type : "";
    const std::string key = vo ? vo->key : "";
    const BattleInfo info = GameFactory::battleInfo ? *GameFactory::battleInfo : BattleInfo{};
    auto& my = GameUtils::myInfo();
    const int grade = _grade;
    const bool win = _isWin;
    ResultRequest req;
    if (isStory(type)) {
        if (win)
            req = {"/Mission/missionSuccess", [=](auto cb) { U::levelWin(grade, info, key, cb); }};
        else
            req = {"/Mission/missionNewFail", [=](auto cb) { U::levelLose(grade, info, key, cb); }};
    } else if (type == LevelConst::TYPE_INSTANCE) {
        if (win) {
            // The pointer needs no test here: a type other than the empty one can only have come
            // from an existing vo.
            const auto row = StaticData::getSceneLevel(vo->levelID);
            // The cost is taken on sending and only for a win. record() runs later, so its
            // apBefore already has this cost deducted.
            my.setCurAP(my.curAP() - (row ? row->apCost() : 0));
            req = {"/Copy/success", [=](auto cb) { U::instanceWin(info, key, cb); }};
        } else {
            req = {"/Copy/newFail", [=](auto cb) { U::instanceLose(info, key, cb); }};
        }
    } else if (type == LevelConst::TYPE_TOWER) {
        const auto tower = my.getCurTowerInfo();
        if (win) {
            // The request carries the index from before the step up, so it must be read first: at
            // 19 it sends 19 and stores 20, and at 20 the stored value stays 20. Without tower
            // info it sends 0.
            const int floor = tower ? tower->curCompletedIndex : 0;
            if (tower) tower->curCompletedIndex = std::min(tower->curCompletedIndex + 1, 20);
            req = {"/Tower/levelSuccess", [=](auto cb) { U::levelSuccess(floor, info, key, cb); }};
        } else {
            my.towerLose();
            req = {"/Tower/levelFail", [](auto cb) { U::levelFail(cb); }};
        }
    } else if (type == LevelConst::TYPE_ENDLESS) {
        // Sent whatever _isWin says; a won endless level is reported by EndlessWinPanel.
        req = {"/Endless/endlessLevelFail", [](auto cb) { U::endlessFailed(cb); }};
    } else if (type == LevelConst::TYPE_WOODMAN) {
        req = {"/Trial/endTrial", [=](auto cb) { U::endTrial(win, key, cb); }};
    } else if (type == LevelConst::TYPE_PVP) {
        // The arena sends a code in place of a win flag because a draw must differ from a defeat.
        const int code = arenaResult();
        req = {"/Arena/endBattle", [=](auto cb) { U::endArena(code, key, cb); }};
    } else {
        engine::trace("[result] no result request for the game type \"" + type + "\"; home as after a defeat");
        onEndedUnsuccessfully();
        return;
    }
    // Expires when dispose() resets _alive, so a notice that comes after closing does not touch
    // the panel.
    std::weak_ptr<int> alive = _alive;
    // Set up before the sending, so that a request failing at once is noticed too.
    _endWatch = ServiceLoader::watchUnsuccessfulEnd(req.path, [this, alive] {
        if (!alive.expired()) onEndedUnsuccessfully();
    });
    // Read once and recorded with the battle as it is now, whatever becomes of
    // the panel; the redraw shows what the record did.
    req.send(screenReplyOf(
        alive,
        [b = battle()](const json& data) {
            // This step captures the battle snapshot and no panel, which is why the rewards can be
            // recorded after the panel has been closed. Only the next callback uses the panel.
            const Reply reply = Reply::read(data);
            return std::pair{reply, record(reply, b)};
        },
        [this](const std::pair<Reply, Outcome>& done) { present(done.first, done.second); }));
}

// Also called directly by sendRequest() for a type without a request. The content stays hidden as
// fetchResult() left it, so no "+0" is shown as if it were a result.
void GameResultPanel::onEndedUnsuccessfully() {
    _endWatch.reset();
    LoadingSpinner::hide();
    // Nothing was applied: the way out is the confirm button, home as after a defeat.
    _isFirstWin = false;
    _retryBtn->setVisible(false);
    _confirmBtn->setVisible(true);
}

// Applies the reply to the player and returns what the screen cannot work out afterwards: levels
// gained, the earlier AP, whether it was a first win. It must run once per battle, since each run
// adds the rewards again.
GameResultPanel::Outcome GameResultPanel::record(const Reply& reply, const Battle& battle) {
    auto& my = GameUtils::myInfo();
    Outcome o;
    o.arena = !battle.quickBattle && battle.type == LevelConst::TYPE_PVP;
    // The arena's reply has no hero experience; its heroes show "+0".
    for (const auto& fighter : battle.lineUp)
        o.heroes.push_back(ResultHeroIcon::recordGain(fighter.hero, reply.heroExp, fighter.dead));
    // The arena changes only the pvp experience and returns here; money, level records and extra
    // are not applied. Only a higher pvp level counts as a level-up, as pvpExp may be negative.
    if (o.arena) {
        const int before = my.pvpLevel();
        my.setPvpExp(detail::addClamped(my.pvpExp(), reply.pvpExp));
        o.pvpLvUp = my.pvpLevel() > before;
        return o;
    }
    // Level and AP are read before setExp(), so the difference can be told: going from level 7 to
    // 9 gives 2, and a lower level would give 0.
    const int level = my.level();
    o.apBefore = my.curAP();
    my.setExp(detail::addClamped(my.exp(), reply.exp));
    o.levelsGained = std::max(0, my.level() - level);
    my.setGold(my.gold() + reply.money);
    my.setDiamond(my.diamond() + reply.jade);
    // Decided before the grade is recorded: a level never won before.
    o.firstWin = !battle.quickBattle && battle.win && isStory(battle.type) &&
                 my.getLevelInfoByLevel(battle.levelID) == 0;
    if (o.firstWin) {
        if (battle.type == LevelConst::TYPE_HARD)
            SceneLevelUtil::setToNextHLevel();
        else
            SceneLevelUtil::setToNextLevel();
    }
    // Id 0 stands for no known level and is not recorded. Quick battles do count here, with grade
    // 3 and one more fight.
    if (battle.win && battle.levelID != 0) {
        my.addLevelInfo(battle.levelID, battle.grade);
        my.addLevelFightNumInfo(battle.levelID, detail::addClamped(my.getLevelFightNumInfo(battle.levelID), 1));
    }
    // Grants the same types that showExtra() can draw. A new type has to be added to both
    // switches, or it would be given unseen or shown without being given; an unknown one does
    // nothing in either.
    switch (reply.extraType) {
        case BonusConst::TYPE_GOLD:
        case BonusConst::TYPE_DIAMOND:
        case BonusConst::TYPE_TOWER_GAME_GOLD:
        case BonusConst::TYPE_HERO_SOUL:
        case BonusConst::TYPE_HERO:
        case BonusConst::TYPE_SHOP_ITEM:
            GameUtils::addBonus(reply.extraType, reply.extraId, reply.extraSid, reply.extraNum, false);
            break;
        case BonusConst::TYPE_EQUIP:  // one piece, whatever the count
            GameUtils::addBonus(reply.extraType, reply.extraId, reply.extraSid, 1, false);
            break;
        default: break;
    }
    return o;
}

// The path for data already at hand: records and draws in one call. The server's reply takes the
// same two steps in the callbacks of sendRequest().
void GameResultPanel::showResult(const json& data) {
    const Reply reply = Reply::read(data);
    const Outcome outcome = record(reply, battle());
    LoadingSpinner::hide();
    present(reply, outcome);
}

void GameResultPanel::present(const Reply& reply, const Outcome& outcome) {
    _endWatch.reset();
    _content->setVisible(true);
    _completeCount = 0;
    // Animations may report while the parts are still being made. Until this is cleared
    // countDone() only counts, so the buttons and level-up popups cannot appear before the extra
    // reward is drawn; the check at the end catches up.
    _building = true;
    _isFirstWin = outcome.firstWin;
    _pvpLvUp = outcome.pvpLvUp;
    // Prepared now with the values from before the gain, but shown only by openGate().
    if (outcome.levelsGained > 0) _lvUpPopup = std::make_shared<PlayerLvUpPopUp>(outcome.levelsGained, outcome.apBefore);
    // One report is expected per number and one per place in the line-up: with five heroes that is
    // 1 + 5 = 6 in the arena and 3 + 5 = 8 elsewhere. A number added to either display needs this
    // raised, or the gate would open too early.
    _expectedCount = (outcome.arena ? 1 : 3) + static_cast<int>(outcome.heroes.size());
    buildHeroIcons(outcome.heroes);
    showFirstWin();
    if (outcome.arena)
        showArena(reply);
    else
        showNormal(reply);
    _building = false;
    if (_completeCount >= _expectedCount) openGate();
}

void GameResultPanel::showArena(const Reply& reply) {
    for (const auto& part : std::initializer_list<std::shared_ptr<engine::DisplayObject>>{
             _goldIcon, _jadeIcon, _expIcon, _goldLab, _jadeLab, _expLab})
        part->setVisible(false);
    _meritIcon->setVisible(true);
    _meritLab->setVisible(true);
    // The callback may outlive the panel, so it touches the panel only if the weak reference can
    // still be locked.
    std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
    _meritLab->tweenGain(reply.pvpExp, [this, weak] {
        if (weak.lock()) countDone();
    });
}

void GameResultPanel::showNormal(const Reply& reply) {
    _meritIcon->setVisible(false);
    _meritLab->setVisible(false);
    std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
    // Shared by the three numbers below, each of which accounts for one of the 3 reports present()
    // expects.
    const auto done = [this, weak] {
        if (weak.lock()) countDone();
    };
    _goldLab->tweenGain(reply.money, done);
    _jadeLab->tweenGain(reply.jade, done);
    _expLab->tweenGain(reply.exp, done);
    showExtra(reply);
}

void GameResultPanel::buildHeroIcons(const std::vector<ResultHeroGain>& heroes) {
    _heroRow->removeChildren(0, -1, true);
    _heroIcons.clear();
    double x = 0;
    for (const auto& gain : heroes) {
        // An empty place was included in the expected count, so it reports at once; without that
        // the buttons would never appear. It takes no room in the row.
        if (!gain.hero) {
            ++_completeCount;
            continue;
        }
        auto icon = std::make_shared<ResultHeroIcon>(gain);
        if (gain.dead) EnableUtils::setOnlyEnableFilter(icon, false);
        icon->setX(x);
        x += 130;
        _heroRow->addChild(icon);
        _heroIcons.push_back(icon);
        // An icon with nothing left to play is counted here, since only unfinished ones are
        // listened to. Each listener is stored with its icon so that dispose() can remove it.
        if (icon->finished()) {
            ++_completeCount;
        } else {
            std::weak_ptr<engine::DisplayObject> weak = weak_from_this();
            _iconListeners.emplace_back(icon, icon->addEventListener(ResultHeroIcon::COMPLETE, [this, weak](engine::Event&) {
                if (weak.lock()) countDone();
            }));
        }
    }
    // Each icon advances x by 130, but the last one counts only 90: five icons give 650 - 130 + 90
    // = 610. Without icons the width is 0, not negative.
    const double rowW = _heroIcons.empty() ? 0 : x - 130 + 90;
    _heroRow->setX((W - rowW) / 2 + 30);
}

void GameResultPanel::showFirstWin() {
    if (_firstWinBadge) _firstWinBadge->setVisible(_isFirstWin);
    for (const auto& x3 : _x3) x3->setVisible(_isFirstWin);
    // The badge can be used untested here: record() never reports a first win for a quick battle,
    // the one case without a badge.
    if (_isFirstWin)
        _rewardLab->setPos(kRewardX + 15, _firstWinBadge->y() + _firstWinBadge->height() + 8);
    else
        _rewardLab->setPos(kRewardX + 20, kRewardY + (kRewardH - 30) / 2);
}

void GameResultPanel::showExtra(const Reply& r) {
    // Cleared before the switch, so an unknown type or no extra leaves the area and its text
    // empty.
    _extraArea->removeChildren(0, -1, true);
    _extraText.clear();
    std::shared_ptr<engine::DisplayObject> icon;
    switch (r.extraType) {
        case BonusConst::TYPE_GOLD:
            icon = TM::createImage(TM::ATLAS_MAIN_UI, "icon_coin");
            _extraText = StringUtils::gainText(r.extraNum);
            break;
        case BonusConst::TYPE_DIAMOND:
            icon = TM::createImage(TM::ATLAS_MAIN_UI, "icon_diamond");
            _extraText = StringUtils::gainText(r.extraNum);
            break;
        case BonusConst::TYPE_TOWER_GAME_GOLD:
            icon = TM::createImage(TM::ATLAS_MAIN_UI, "挑战币");
            _extraText = StringUtils::gainText(r.extraNum);
            break;
        case BonusConst::TYPE_HERO_SOUL:
            icon = std::make_shared<HeroIcon>(r.extraId, HeroIcon::SIZE_S);
            _extraText = GameUtils::heroName(r.extraId) + "武魂x" + std::to_string(r.extraNum);
            break;
        // No count is shown because record() grants one piece whatever the reply's number says.
        case BonusConst::TYPE_EQUIP:
            icon = std::make_shared<ItemIcon>(r.extraId);
            _extraText = GameUtils::itemName(r.extraId);
            break;
        case BonusConst::TYPE_HERO:
            // Granted and shown as the hero himself.
            icon = std::make_shared<HeroIcon>(r.extraId, HeroIcon::SIZE_S);
            _extraText = GameUtils::heroName(r.extraId);
            break;
        case BonusConst::TYPE_SHOP_ITEM: {
            icon = std::make_shared<ShopItemIcon>(r.extraId);
            const auto row = StaticData::getShopItem(r.extraId);
            _extraText = (row ? row->name().value_or("") : "") + "x" + std::to_string(r.extraNum);
            break;
        }
        default: return;
    }
    // Shrinks tall icons to 64 px and never enlarges: height 128 gives 0.5, height 32 would give 2
    // and stays at 1. The inner max keeps a height of 0 from dividing by zero. The scale is set
    // before the label and glow are placed by the icon's size.
    icon->setScale(std::min(1.0, 64 / std::max(1.0, icon->height())));
    _extraArea->addChild(icon);
    auto lab = std::make_shared<GameLab>(150, 30, _extraText, TM::DEFAULT_FONT, 20, TM::COLOR_BROWN);
    lab->setBold(true);
    lab->setHAlign(engine::HAlign::LEFT);
    lab->setPos(icon->width() + 8, (icon->height() - 30) / 2);
    _extraArea->addChild(lab);
    // Without a clip the glow is simply left out.
    if (auto glow = TM::createMovieClip(TM::ATLAS_MAIN_UI, "bonusIconEffect_view_", 24)) {
        glow->centerPivot();
        glow->setTouchable(false);
        glow->setPos(icon->width() / 2, icon->height() / 2 - 30 + 30);
        _extraArea->addChild(glow);
    }
}

// Called once by each animation that ends after it was started, number or hero alike.
void GameResultPanel::countDone() {
    ++_completeCount;
    if (!_building && _completeCount >= _expectedCount) openGate();
}

// Opens once only; later reports return at the first line, so the level-up popups are not shown
// twice. A disabled retry button becomes visible here too.
void GameResultPanel::openGate() {
    if (_gateOpen) return;
    _gateOpen = true;
    _retryBtn->setVisible(true);
    _confirmBtn->setVisible(true);
    if (_lvUpPopup) _lvUpPopup->show();
    if (_pvpLvUp) std::make_shared<PvpLvUpPopUp>()->show();
}

void GameResultPanel::onRetry() {
    // hide() drops the popup manager's reference, which may be the last.
    const auto keep = shared_from_this();
    if (_isQuickBattle) return;
    const auto& vo = GameSceneUtil::vo;
    const auto row = vo ? StaticData::getSceneLevel(vo->levelID) : nullptr;
    // With 4 AP and a cost of 6 the prompt appears and the panel stays open. A level without a row
    // costs nothing.
    if (GameUtils::myInfo().curAP() < (row ? row->apCost() : 0)) {
        GamePrompts::showApNotEnoughPanel();
        return;
    }
    // Taken before hide(), which disposes the panel, and used after it.
    const auto scene = GameFactory::gameScene;
    hide();
    if (scene) scene->reGame();
}

void GameResultPanel::onConfirm() {
    // hide() drops the popup manager's reference, which may be the last.
    const auto keep = shared_from_this();
    const auto scene = GameFactory::gameScene;
    // Copied before the panel closes, so the scene learns of a first win whatever becomes of the
    // fields.
    const bool firstWin = _isFirstWin;
    hide();
    if (_isQuickBattle) return;
    // The tutorial moves to its next step before the scene goes home.
    if (TutorialLogic::isInTutorial()) {
        TutorialLogic::showNextStep();
        if (scene) scene->toHome(firstWin, true);
        return;
    }
    if (scene) scene->toHome(firstWin);
}

// Reached only after a defeat, the one case with this button. It ends the scene first and then
// selects the panel that matches the suggestion fixed in the constructor.
void GameResultPanel::onSuggest() {
    // hide() drops the popup manager's reference, which may be the last.
    const auto keep = shared_from_this();
    const auto scene = GameFactory::gameScene;
    hide();
    if (scene) scene->gameEnd();
    using Q = QelPanelManager;
    Q::setPanelState(_suggestKind == LevelConst::SUGGEST_LVUP_WALL ? Q::STATE_WALL_LEVELUP
                     : _suggestKind == LevelConst::SUGGEST_EQUIP   ? Q::STATE_HERO_LIST
                                                                   : Q::STATE_SHOP);
}

void GameResultPanel::hide() {
    // The buttons and outside callers may both get here; the second call does nothing.
    if (_closed) return;
    _closed = true;
    const auto keep = shared_from_this();
    PopupManager::hide(std::dynamic_pointer_cast<IPopupable>(keep), true);
    // The manager may already have disposed the panel, and dispose() has no guard of its own
    // against a second run.
    if (!_disposed) dispose();
}

// Cuts the ways back into the panel: resetting _alive silences a late reply, the watch is dropped,
// and the listeners, which hold a bare this, are removed before the base class is disposed. The
// flag comes first so that hide() sees it.
void GameResultPanel::dispose() {
    _disposed = true;
    _alive.reset();
    _endWatch.reset();
    if (_retryBtn) _retryBtn->removeEventListener(_retryListener);
    if (_confirmBtn) _confirmBtn->removeEventListener(_confirmListener);
    // Null after a win, when no suggestion was built.
    if (_suggestBtn) _suggestBtn->removeEventListener(_suggestListener);
    for (auto& [icon, handle] : _iconListeners) icon->removeEventListener(handle);
    _iconListeners.clear();
    engine::Sprite::dispose();
}

}  // namespace varnholt
