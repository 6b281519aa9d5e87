#pragma once
// The end of a raid strike (the first raid's; RaidSouthEndPanel serves the
// second): shown over the paused battle once the raid boss has left, it
// reports the strike's damage with the signed raid result (the per-battle key
// of the raid's screen), then shows the boss's state, the strike's rewards
// (added to the player state without a popup), the player's totals and rank,
// and "返回", which leaves the battle for the raid's screen.
//
// The damage sent and shown is "0" below 1, else the tally rounded to a whole
// number.
//
// A request that ends without a usable reply (refused, undecodable) still
// leaves "返回" (the shared boxes say why first). Offline nothing is sent: the
// panel shows the strike's damage, the boss's state from its HP left in the
// battle, and "返回".
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "net/ServiceLoader.h"
#include "ui/PopupPanelBase.h"

namespace varnholt {

class GameLab;
class HBox;
class LabBtn;
class RaidBossHPBar;

class RaidEndPanel : public PopupPanelBase {
public:
    static constexpr double REWARDS_Y = 40;
    static constexpr double REWARD_SPACING = 30;
    static constexpr double FIGURES_Y = 168;
    static constexpr double STATUS_Y = 330;
    static constexpr double RETURN_Y = 420;
    static constexpr double STATUS_WIDTH = 400;
    // The HP bar's x on the band.
    static constexpr double HP_BAR_X = 300;
    static inline const std::string LABEL_RETURN = "返回";

    RaidEndPanel();
    ~RaidEndPanel() override;

    // Shows the popup (centred) and sends the end request.
    void show() override;
    void dispose() override;

    // The strike's damage as sent and shown.
    [[nodiscard]] static std::string strikeDamageText();

    // Fills the panel from the end reply's data.
    void onEndReply(const nlohmann::json& data);

    [[nodiscard]] const std::shared_ptr<engine::Sprite>& content() const { return _content; }
    [[nodiscard]] const std::shared_ptr<GameLab>& statusLab() const { return _statusLab; }
    [[nodiscard]] const std::shared_ptr<RaidBossHPBar>& hpBar() const { return _hpBar; }
    [[nodiscard]] const std::shared_ptr<GameLab>& figuresLab() const { return _figuresLab; }
    [[nodiscard]] const std::shared_ptr<HBox>& rewardRow() const { return _rewardRow; }
    // Null until the panel is filled (or its request has ended without a reply).
    [[nodiscard]] const std::shared_ptr<LabBtn>& returnBtn() const { return _returnBtn; }

protected:
    // The raid's end request.
    [[nodiscard]] virtual const char* endPath() const { return "/Dong/endFight"; }
    virtual void sendEnd(double damage, const std::string& key, ServiceLoader::Callback onSuc);
    [[nodiscard]] virtual std::string bossName() const { return "董卓"; }
    // The boss's full HP at the battle's raid level (the raid table's row).
    [[nodiscard]] virtual double bossFullHP() const;
    // The boss's status line: killed (2) with the killer's name, escaped (3),
    // otherwise its HP as a bar.
    virtual void buildStatus(int status, const std::string& finalKillName, double hp);

private:
    void addFigures(const std::string& totalDamage, const std::string& fightNum, const std::string& selfRank);
    void addReturnBtn();
    void onReturn();
    // Offline: the strike's own figures.
    void fillOffline();

    std::shared_ptr<engine::Sprite> _content;
    std::shared_ptr<GameLab> _statusLab;
    std::shared_ptr<RaidBossHPBar> _hpBar;
    std::shared_ptr<GameLab> _figuresLab;
    std::shared_ptr<HBox> _rewardRow;
    std::shared_ptr<LabBtn> _returnBtn;
    engine::ListenerHandle _returnHandle;
    ServiceLoader::EndWatch _endWatch;
    bool _left = false;
};

}  // namespace varnholt
