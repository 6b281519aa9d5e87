/*
 * Fills a raid's end popup in one of two ways. Online, show sends the strike's damage and
 * onEndReply builds status, rewards, figures and the return button from the reply; offline,
 * fillOffline builds the same parts without rewards from local state. A request that ends
 * unsuccessfully adds just the button. The existence of _returnBtn therefore marks the panel as
 * settled, and later replies or ends are ignored. Subclasses can vary the request, the boss's
 * name, its full HP and the status line through the virtual methods.
 */
#include "inGame/ui/RaidEndPanel.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/RaidSDS.h"
#include "data/gameConst/RaidConst.h"
#include "data/vo/GameSceneVO.h"
#include "engine/display/DisplayEvent.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/model/role/monsters/RaidBoss.h"
#include "inGame/ui/detail/EndPanelBand.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/raid/RaidBossHPBar.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/LoadingSpinner.h"
#include "ui/bonus/RewardViews.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

constexpr int FIGURES_WIDTH = 360;
constexpr int FIGURES_HEIGHT = 140;
constexpr double FIGURES_SHIFT = 70;

// The raid boss of the battle, when it is still on the field.
std::shared_ptr<RaidBoss> battleRaidBoss() {
    // Takes the first monster that casts to RaidBoss; empty slots fail the cast and are passed
    // over.
    for (const auto& row : GameFactory::lineMonsters)
        for (const auto& monster : row)
            if (auto boss = std::dynamic_pointer_cast<RaidBoss>(monster)) return boss;
    return nullptr;
}

}  // namespace

RaidEndPanel::RaidEndPanel() {
    detail::addEndPanelBand(*this);
    // Status, rewards and figures go into this sprite above the band, while the return button is
    // added to the panel itself.
    _content = std::make_shared<engine::Sprite>();
    addChild(_content);
}

RaidEndPanel::~RaidEndPanel() = default;

// The tally is a static of RaidBoss, so it can be read after the boss has left the field.
std::string RaidEndPanel::strikeDamageText() { return UrlLoaderService::damageText(RaidBoss::totalDamage); }

void RaidEndPanel::show() {
    PopupPanelBase::show();
    if (!ConfigInfo::ISNET) {
        fillOffline();
        return;
    }
    LoadingSpinner::show();
    // Both callbacks hold the panel weakly, so closing it during the request does not keep it
    // alive. The watch is set before sendEnd, so that even an immediate failure is noticed.
    std::weak_ptr<RaidEndPanel> weak = std::static_pointer_cast<RaidEndPanel>(shared_from_this());
    // A reply that never fills the panel still leaves the way back.
    _endWatch = ServiceLoader::watchUnsuccessfulEnd(endPath(), [weak] {
        const auto panel = weak.lock();
        // An existing button means the panel is already settled; going on would add a second one.
        if (!panel || panel->_returnBtn) return;
        LoadingSpinner::hide();
        panel->addReturnBtn();
    });
    const std::string key = GameSceneUtil::vo ? GameSceneUtil::vo->key : std::string();
    sendEnd(RaidBoss::totalDamage, key, [weak](const nlohmann::json& data) {
        if (const auto panel = weak.lock()) panel->onEndReply(data);
    });
}

// show watches endPath() for the failed end, so an override that sends to another path has to
// change endPath as well.
void RaidEndPanel::sendEnd(double damage, const std::string& key, ServiceLoader::Callback onSuc) {
    UrlLoaderService::endRaid(damage, key, std::move(onSuc));
}

double RaidEndPanel::bossFullHP() const {
    const int level = GameSceneUtil::vo ? GameSceneUtil::vo->raidLv() : 0;
    const auto row = StaticData::getRaid(level);
    // A missing row yields 0, which buildStatus shows as an empty bar instead of dividing by it.
    return row ? row->hp() : 0;
}

void RaidEndPanel::onEndReply(const nlohmann::json& data) {
    // Also keeps a repeated reply from adding the rewards to the player a second time.
    if (_returnBtn) return;
    // The reply has arrived, so the watch must no longer step in and add its own button.
    _endWatch.reset();
    LoadingSpinner::hide();
    const auto& statusInfo = detail::recordField(data, "statusInfo");
    buildStatus(detail::recordInt(statusInfo, "status"), detail::recordText(statusInfo, "finalKillName"),
                detail::recordNumber(data, "hp"));

    const auto rewards = GameUtils::bonusListFromJson(detail::recordField(data, "reward"));
    _rewardRow = RewardViews::getBonusViewByServerData(rewards);
    // Spacing changes the row's width, so it is set before the row is centred.
    _rewardRow->setSpacing(REWARD_SPACING);
    detail::centreOnBand(*_rewardRow, REWARDS_Y);
    _content->addChild(_rewardRow);
    GameUtils::addBonusByServerData(rewards, false);

    auto number = [&](const char* key) {
        const double value = detail::recordNumber(data, key);
        // Negative values are shown as 0: -5 is formatted as 0.
        return UrlLoaderService::damageText(value < 0 ? 0 : value);
    };
    addFigures(number("damage"), std::to_string(detail::recordInt(data, "fightNum")),
               std::to_string(detail::recordInt(data, "selfRank")));
    addReturnBtn();
}

void RaidEndPanel::fillOffline() {
    const auto boss = battleRaidBoss();
    // The live boss's current HP comes first, then the value stored in the battle description, and
    // 0 if there is neither.
    const double hp = boss ? boss->curHP() : (GameSceneUtil::vo ? GameSceneUtil::vo->raidBossHP : 0);
    buildStatus(RaidConst::STATUS_FIGHTING, "", hp);
    addFigures("", "", "");
    addReturnBtn();
}

void RaidEndPanel::buildStatus(int status, const std::string& finalKillName, double hp) {
    std::string text;
    if (status == RaidConst::STATUS_BOSS_DEAD_END) {
        text = bossName() + "已被" + finalKillName + "击杀！";
    } else if (status == RaidConst::STATUS_BOSS_ESCAPE_END) {
        text = bossName() + "已逃跑！";
    } else {
        // Any status other than the two endings, even an unknown one, is treated as a boss still
        // alive and gets the HP bar.
        text = bossName() + "当前血量：";
    }
    _statusLab = std::make_shared<GameLab>(static_cast<int>(STATUS_WIDTH), 30, text, TextureManager::DEFAULT_FONT, 24,
                                           GameLab::COLOR_ORANGE, true, 0, 0x1A0A00);
    auto line = std::make_shared<engine::Sprite>();
    line->addChild(_statusLab);
    if (status != RaidConst::STATUS_BOSS_DEAD_END && status != RaidConst::STATUS_BOSS_ESCAPE_END) {
        // Must precede the textBounds call below: the bar is placed after the caption's right
        // edge, which depends on the alignment.
        _statusLab->setHAlign(engine::HAlign::LEFT);
        _hpBar = std::make_shared<RaidBossHPBar>();
        const double full = bossFullHP();
        // For example, 250000 HP left of 1000000 gives 0.25.
        _hpBar->setPercent(full > 0 ? hp / full : 0);
        // At x 300 of the band, or just after a caption that reaches it.
        const double lineX = (detail::END_BAND_WIDTH - STATUS_WIDTH) / 2;
        const auto caption = _statusLab->textBounds();
        // HP_BAR_X counts from the band, but the bar is a child of the line, so the line's own x
        // is taken off. With the line at x 100 the bar sits at 200, unless the caption ends beyond
        // 192; one ending at 210 pushes it to 218.
        const double barX = std::max(HP_BAR_X - lineX, caption.x + caption.width + 8);
        _hpBar->setPos(barX, (_statusLab->height() - _hpBar->height()) / 2);
        line->addChild(_hpBar);
    }
    line->setTouchable(false);
    line->setPos((detail::END_BAND_WIDTH - STATUS_WIDTH) / 2, STATUS_Y);
    _content->addChild(line);
}

void RaidEndPanel::addFigures(const std::string& totalDamage, const std::string& fightNum,
                              const std::string& selfRank) {
    std::string text = "本次造成伤害：" + strikeDamageText();
    // An empty total leaves only the strike's own line, and fightNum and selfRank are then not
    // used.
    if (!totalDamage.empty())
        text += "\n总计造成伤害：" + totalDamage + "\n已讨伐次数：" + fightNum + "\n当前排名：" + selfRank;
    _figuresLab = std::make_shared<GameLab>(FIGURES_WIDTH, FIGURES_HEIGHT, text, TextureManager::DEFAULT_FONT, 22,
                                            GameLab::COLOR_WHITE, false, 12);
    _figuresLab->setHAlign(engine::HAlign::LEFT);
    _figuresLab->setVAlign(engine::VAlign::TOP);
    _figuresLab->setPos((detail::END_BAND_WIDTH - FIGURES_WIDTH) / 2 + FIGURES_SHIFT, FIGURES_Y);
    _content->addChild(_figuresLab);
}

// Run as the last step of each way the panel settles, since creating the button is what closes the
// panel to later replies.
void RaidEndPanel::addReturnBtn() {
    _returnBtn = TextureManager::createLab3Btn(LABEL_RETURN);
    detail::centreOnBand(*_returnBtn, RETURN_Y);
    _returnHandle =
        _returnBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onReturn(); });
    addChild(_returnBtn);
}

void RaidEndPanel::onReturn() {
    // A second press would otherwise call toHome again.
    if (_left) return;
    _left = true;
    // Leaving the scene or hiding may drop the last outside reference, so keep holds the panel
    // until both are done.
    const auto keep = shared_from_this();
    if (const auto scene = GameFactory::gameScene) scene->toHome();
    hide();
}

void RaidEndPanel::dispose() {
    // Stops the watch from acting on a disposed panel. The button may still be null here if the
    // popup closes before its request ends.
    _endWatch.reset();
    if (_returnBtn) _returnBtn->removeEventListener(_returnHandle);
    PopupPanelBase::dispose();
}

}  // namespace varnholt
