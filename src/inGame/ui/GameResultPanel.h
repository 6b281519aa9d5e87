#pragma once
// The result screen that closes every battle but a raid strike and a won
// endless level, and shows a sweep's rewards. After a battle it sends the
// mode's result request (signed where the server wants it), applies the reply
// to the player state, counts the gains up with one icon per line-up hero
// whose bar fills, and only then shows its buttons and the level-up popups:
// retry (normal story levels and the training level, with a stamina check),
// confirm (home by the case) and, after a defeat, the suggestion of where to
// grow stronger.
//
// The battle is read in its final state (paused, not yet disposed) and stays
// behind the panel until a button disposes or restarts it. A result request
// that ends without reaching its success handler (refused, or a reply that
// does not decode) leaves the confirm button, which leads home as after a
// defeat. A reply is the player's whatever became of the panel: its gains are
// recorded (gold, jade, experience, the heroes' experience, the grade, the
// campaign, the extra) with the battle as it was when the request went out,
// and only a panel still open shows them.
#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "inGame/ui/ResultHeroIcon.h"
#include "net/ServiceLoader.h"
#include "toolkit/slComponent/IPopupable.h"

namespace engine {
class Image;
class Quad;
}  // namespace engine

namespace varnholt {

class GameBtn;
class GameLab;
class HeroInfo;
class LabBtn;
class PlayerLvUpPopUp;
class TweenNumLab;

class GameResultPanel : public engine::Sprite, public IPopupable {
public:
    static constexpr int W = 868;
    static constexpr int H = 540;

    // One reply of a result request (or the tutorial's, offline or sweep's
    // local one), read leniently: missing fields count 0, mistyped ones 0 with
    // a trace line; an extra of type 0 or none is no extra.
    struct Reply {
        int money = 0, jade = 0, exp = 0, heroExp = 0, pvpExp = 0;
        int extraType = 0, extraId = 0, extraSid = 0, extraNum = 0;
        [[nodiscard]] static Reply read(const nlohmann::json& data);
    };

    // The battle a result is for, as it stood when the result was asked for:
    // the line-up then (an arena battle's own until the battle goes) and who
    // of it fell.
    struct Battle {
        struct Fighter {
            std::shared_ptr<HeroInfo> hero;
            bool dead = false;
        };
        bool win = false, quickBattle = false;
        std::string type;
        int levelID = 0, grade = 3;
        std::vector<Fighter> lineUp;
    };
    // What a reply did to the player state, for the panel to show.
    struct Outcome {
        bool arena = false, firstWin = false, pvpLvUp = false;
        int levelsGained = 0, apBefore = 0;
        std::vector<ResultHeroGain> heroes;  // the line-up, in order
    };
    // Applies the reply to the player state: in the arena the arena experience
    // and the heroes' experience; otherwise also the player's experience, gold
    // and jade, the first win's campaign step, a victory's grade and fight
    // count, and the extra reward.
    static Outcome record(const Reply& reply, const Battle& battle);

    GameResultPanel(bool win, bool quickBattle = false, int reason = 0);
    ~GameResultPanel() override;

    // Opens for the battle that just ended and fetches its result.
    void show() override;
    // Opens for a sweep of that level with the sweep's prize.
    void showQuickBattle(const nlohmann::json& prize, int levelId);
    void hide() override;
    [[nodiscard]] bool overlap() const override { return false; }
    [[nodiscard]] bool overlapMask() const override { return false; }
    void dispose() override;

    // The local result of the tutorial's current server step.
    [[nodiscard]] static nlohmann::json tutorialResult();
    // The fixed reply of the offline mode; its piece under a server id the
    // player does not own yet.
    [[nodiscard]] static nlohmann::json offlineResult();
    // The arena's result code: 2 victory, 1 draw, 0 defeat.
    [[nodiscard]] int arenaResult() const;

    // What tests and the screen's owner look at.
    [[nodiscard]] int grade() const { return _grade; }
    [[nodiscard]] int suggestKind() const { return _suggestKind; }
    [[nodiscard]] bool isFirstWin() const { return _isFirstWin; }
    [[nodiscard]] bool countingDone() const { return _gateOpen; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& content() const { return _content; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& retryBtn() const { return _retryBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& confirmBtn() const { return _confirmBtn; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& suggestBtn() const { return _suggestBtn; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& firstWinBadge() const { return _firstWinBadge; }
    [[nodiscard]] const std::array<std::shared_ptr<GameLab>, 3>& x3Labs() const { return _x3; }
    [[nodiscard]] const std::shared_ptr<TweenNumLab>& goldLab() const { return _goldLab; }
    [[nodiscard]] const std::shared_ptr<TweenNumLab>& jadeLab() const { return _jadeLab; }
    [[nodiscard]] const std::shared_ptr<TweenNumLab>& expLab() const { return _expLab; }
    [[nodiscard]] const std::shared_ptr<TweenNumLab>& meritLab() const { return _meritLab; }
    [[nodiscard]] const std::vector<std::shared_ptr<ResultHeroIcon>>& heroIcons() const { return _heroIcons; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& extraArea() const { return _extraArea; }
    [[nodiscard]] const std::shared_ptr<GameLab>& textLab() const { return _textLab; }
    // The text of the extra reward on show (empty: none).
    [[nodiscard]] const std::string& extraText() const { return _extraText; }

private:
    void build();
    void buildRewardBlock();
    void buildTextLine();
    void buildButtons();
    void showAsPopup();
    void fetchResult();
    void sendRequest();
    [[nodiscard]] Battle battle() const;
    // Records the reply and shows it (the local replies: tutorial, offline, sweep).
    void showResult(const nlohmann::json& data);
    void present(const Reply& reply, const Outcome& outcome);
    void showArena(const Reply& reply);
    void showNormal(const Reply& reply);
    void buildHeroIcons(const std::vector<ResultHeroGain>& heroes);
    void showFirstWin();
    void showExtra(const Reply& reply);
    void countDone();
    void openGate();
    void onEndedUnsuccessfully();
    void onRetry();
    void onConfirm();
    void onSuggest();

    bool _isWin;
    bool _isQuickBattle;
    int _reason;
    int _grade = 3;
    int _levelID = 0;
    int _completeCount = 0;
    int _expectedCount = 0;
    bool _building = false;
    bool _gateOpen = false;
    bool _isFirstWin = false;
    bool _pvpLvUp = false;
    bool _closed = false;
    bool _disposed = false;
    int _suggestKind = 3;
    std::shared_ptr<PlayerLvUpPopUp> _lvUpPopup;

    std::shared_ptr<engine::Quad> _shade;
    std::shared_ptr<engine::DisplayObject> _frame, _title;
    std::shared_ptr<engine::Sprite> _content;
    std::shared_ptr<engine::DisplayObject> _rewardFrame, _dotLine, _extraLabel, _divider;
    std::shared_ptr<GameLab> _rewardLab;
    std::shared_ptr<engine::Image> _firstWinBadge;
    std::shared_ptr<engine::Image> _goldIcon, _jadeIcon, _expIcon, _meritIcon;
    std::shared_ptr<TweenNumLab> _goldLab, _jadeLab, _expLab, _meritLab;
    std::array<std::shared_ptr<GameLab>, 3> _x3{};
    std::shared_ptr<engine::Sprite> _extraArea;
    std::string _extraText;
    std::shared_ptr<engine::Sprite> _heroRow;
    std::vector<std::shared_ptr<ResultHeroIcon>> _heroIcons;
    std::vector<std::pair<std::shared_ptr<ResultHeroIcon>, engine::ListenerHandle>> _iconListeners;
    std::shared_ptr<GameLab> _textLab;
    std::shared_ptr<engine::Sprite> _suggestHolder;
    std::shared_ptr<GameBtn> _suggestBtn;
    std::shared_ptr<LabBtn> _retryBtn, _confirmBtn;
    engine::ListenerHandle _retryListener, _confirmListener, _suggestListener;
    ServiceLoader::EndWatch _endWatch;
    // Dropped by dispose: a reply after it records but draws nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
