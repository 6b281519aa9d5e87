#pragma once
// The attack tab ("讨伐") of the first raid's screen: the boss with its level
// and HP left, the countdown to the opening or to the boss's escape, the
// player's strikes, rank and damage, and either the live ranking or a notice
// on the raid's state; the free strike, or during the cool-down after one the
// strike paid with jade, which enters the raid battle with the key the server
// gives for it. RaidSouthProcContainer serves the second raid.
//
// The panel builds one when the raid info arrives and hands it the reply
// through onAdd. Two-phase set-up: the constructor only makes the timer;
// init() builds the widgets through the overridable steps (buildLabs,
// buildAvatar), which a constructor could not dispatch to a subclass. create()
// hands out initialised containers only.
//
// After its status request the tab sends nothing by itself: a one-second
// timer counts the three countdowns of the info reply down in place, moves the
// status by them (the escape countdown at 0 ends the raid whatever its state,
// the opening countdown at 0 opens a raid that was waiting) and sets the
// strike controls and the countdown again. The ranking or the notice is set
// once, from the status reply. Boss HP and damage are 64-bit reals and print
// whole ("2205000000").
//
// A strike shows the busy spinner until the server's begin reply: 0 or 1
// enters the battle (a paid strike takes its price off the jade first), 2 and
// 3 tell that the boss was killed or has escaped. Any other answer takes the
// spinner down and asks the panel to load the tab again (onReloadWanted), so
// that it shows the server's state; nothing is spent.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "net/UrlLoaderService.h"

namespace engine {
class Image;
class Timer;
}  // namespace engine

namespace varnholt {

class GameBtn;
class GameLab;
class LabBtn;
class RaidBossHPBar;
class RaidProcRankList;
class RaidSDS;

class RaidProcContainer : public engine::Sprite {
public:
    static constexpr double SPACE = 12;
    static constexpr int TIMER_MS = 1000;
    // The begin request's types.
    static constexpr int STRIKE_FREE = 1;
    static constexpr int STRIKE_PAID = 2;

    // The layout (the content area's coordinates).
    static constexpr int LEFT_W = 410, LEFT_H = 390;
    static constexpr int RIGHT_W = 378;
    static constexpr int BAR_W = 800, BAR_H = 40;
    static constexpr double CENTRE_X = 300;

    static inline const std::string LABEL_ATTACK = "讨伐";
    static inline const std::string LABEL_WAIT = "等待开启";
    static inline const std::string LABEL_OVER = "已结束";
    static inline const std::string LABEL_AGAIN = "再次讨伐";
    static inline const std::string LABEL_NOW = "立刻讨伐";
    static inline const std::string LABEL_DETAIL = "背景简介";
    static inline const std::string LABEL_HP = "生命值";
    static inline const std::string CAPTION_TIP = "温馨提示：";
    static inline const std::string BEGIN_COUNTDOWN = "开始倒计时:";
    static inline const std::string END_COUNTDOWN = "逃跑倒计时：";
    static inline const std::string KILLED_TOAST = "目标已被击杀";
    static inline const std::string ESCAPED_TOAST = "目标已逃跑";
    static inline const std::string DETAIL_TITLE = "详  情";

    // The raid info reply as the tab keeps it; the timer counts the three
    // countdowns (seconds) down in place.
    struct Info {
        int status = 0;
        double beginLeft = 0;
        double endLeft = 0;
        double cooldownLeft = 0;
        int cost = 0;  // jade, its fraction cut
        int lv = 0;
        double hp = 0;
        int fightNum = 0;
        int fightLimit = 0;  // the second raid's strikes a day
        double damage = 0;
        int selfRank = 0;
        nlohmann::json rankList = nlohmann::json::array();
    };

    template <class T = RaidProcContainer>
    [[nodiscard]] static std::shared_ptr<T> create() {
        auto container = std::shared_ptr<T>(new T());
        container->init();
        return container;
    }
    ~RaidProcContainer() override;
    RaidProcContainer(const RaidProcContainer&) = delete;
    RaidProcContainer& operator=(const RaidProcContainer&) = delete;

    // ---- the overridable operations ----
    virtual void onUseDiamondBtnClick();
    virtual void onEnterBtnClick();
    virtual void onBeginRaidCost(const nlohmann::json& data);
    virtual void enterRaid(const std::string& key);
    virtual void onBeginRaidFree(const nlohmann::json& data);
    virtual void buildLabs();
    virtual void buildAvatar();
    virtual void onDetailBtnClick();
    void dispose() override;
    // Fills the tab from the raid info reply.
    virtual void onAdd(const nlohmann::json& data);
    virtual void updateHPBar();
    virtual void updateRankList();
    virtual void onGetRaidStatusInfo(const nlohmann::json& data);
    virtual void updateLabs();
    virtual void updateBtns();

    // The countdown label and the HP bar's visibility by the status.
    void updateCountDown();
    // One step of the timer.
    void tick();

    // The panel loads the tab again when asked.
    std::function<void()> onReloadWanted;

    [[nodiscard]] const std::optional<Info>& data() const { return _data; }
    [[nodiscard]] double curHP() const { return _curHP; }
    [[nodiscard]] const std::shared_ptr<engine::Timer>& timer() const { return _timer; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& countDownLab() const { return _countDownLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& hpLab() const { return _hpLab; }
    [[nodiscard]] const std::shared_ptr<RaidBossHPBar>& hpBar() const { return _hpBar; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& avatar() const { return _avatar; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& detailBtn() const { return _detailBtn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& countLab() const { return _countLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& rankLab() const { return _rankLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& damageLab() const { return _damageLab; }
    [[nodiscard]] const std::shared_ptr<RaidProcRankList>& rankList() const { return _rankList; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& noticeBox() const { return _noticeBox; }
    [[nodiscard]] const std::shared_ptr<GameLab>& noticeTitle() const { return _noticeTitle; }
    [[nodiscard]] const std::shared_ptr<GameLab>& noticeCaption() const { return _noticeCaption; }
    [[nodiscard]] const std::shared_ptr<GameLab>& noticeText() const { return _noticeText; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& enterBtn() const { return _enterBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& againBtn() const { return _againBtn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& cooldownLab() const { return _cooldownLab; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& diamondBtn() const { return _diamondBtn; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& diamondIcon() const { return _diamondIcon; }
    [[nodiscard]] const std::shared_ptr<GameLab>& costLab() const { return _costLab; }

protected:
    RaidProcContainer();
    // Builds the widgets; create() calls it once.
    virtual void init();

    // What tells one raid from the other on this tab.
    struct Notices {
        std::string beforeOpening;
        std::string afterKill;
        std::string escapeHeadline;
        std::string afterEscape;
    };
    [[nodiscard]] static const Notices& dongNotices();

    // The name label's text: the boss's name, a line break and its level.
    void setNameText(const std::string& bossName);
    // The count label's text and the other two figures, centred again.
    void setFigures(const std::string& countText);
    // The bar's ratio: hp over the full HP of the raid level's row.
    void showHP(const std::shared_ptr<const RaidSDS>& row);
    // The portrait, once.
    void addAvatar(const std::string& url);
    // The notice box or the ranking by the status reply.
    void showStatus(const nlohmann::json& data, const Notices& notices);
    // Sends the begin request of that type through that builder.
    void beginStrike(int type, void (*send)(long long, UrlLoaderService::Callback));
    // The paid strike: false (and the cash-shop offer) when the jade falls short.
    [[nodiscard]] bool canPay() const;
    // The status request through that builder.
    void askStatus(void (*send)(UrlLoaderService::Callback));
    // The strike controls by the status and the cool-down.
    void setStrikeBtns();
    // Every strike control hidden (the second raid's daily limit).
    void hideStrikeBtns();
    // Reads the info reply; with the daily limit when the raid has one.
    [[nodiscard]] Info readInfo(const nlohmann::json& data, bool withLimit) const;
    // A begin reply: its status when it is one of 0-3, else none (traced,
    // spinner down, the tab reloaded).
    [[nodiscard]] std::optional<int> beginStatus(const nlohmann::json& data);
    // The strike begin's status when it is one (0 to 3).
    [[nodiscard]] static std::optional<int> strikeStatusOf(const nlohmann::json& data);
    // A paid strike the server began is paid on the player state, whether or
    // not the tab still stands.
    static void payStrike(const nlohmann::json& data, int cost);
    void enterBattle(const std::string& state, const std::string& key);
    // Whether the raid counts strikes a day (the second raid).
    [[nodiscard]] virtual bool hasStrikeLimit() const { return false; }
    // The raid's server controller, for the traces ("/Dong/").
    [[nodiscard]] virtual std::string controller() const { return "/Dong/"; }
    // "开始倒计时:" and the time to the opening.
    void showBeginCountDown();

    std::optional<Info> _data;
    double _curHP = 0;

private:
    void buildFrames();
    void buildBtns();
    void buildNotice();
    std::shared_ptr<engine::Sprite> _leftFrame;
    std::shared_ptr<engine::Sprite> _rightArea;
    std::shared_ptr<engine::Sprite> _figureBar;
    std::shared_ptr<engine::Timer> _timer;
    engine::ListenerHandle _timerListener;
    std::shared_ptr<GameLab> _nameLab, _countDownLab, _hpLab;
    std::shared_ptr<RaidBossHPBar> _hpBar;
    std::shared_ptr<engine::Image> _avatar;
    std::shared_ptr<LabBtn> _detailBtn;
    std::shared_ptr<GameLab> _countLab, _rankLab, _damageLab;
    std::shared_ptr<RaidProcRankList> _rankList;
    std::shared_ptr<engine::Sprite> _noticeBox;
    std::shared_ptr<GameLab> _noticeTitle, _noticeCaption, _noticeText;
    std::shared_ptr<LabBtn> _enterBtn, _againBtn, _diamondBtn;
    std::shared_ptr<GameLab> _cooldownLab, _costLab;
    std::shared_ptr<engine::Image> _diamondIcon;
    engine::ListenerHandle _enterListener, _diamondListener, _detailListener;
    bool _disposed = false;
    // Replies that come after the tab went away are dropped.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
