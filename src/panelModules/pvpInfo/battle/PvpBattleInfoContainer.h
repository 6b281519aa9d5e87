#pragma once
// The arena's challenge tab: the arena line-up with its fight capacity, the
// title with its merit bar and the wins, the fights left today with their
// purchase, up to four challengers and the start of an arena battle.
//
// Buying a fight with "购买次数" checks the purchases left, then the jade,
// then asks; " 开战" without fights left asks first, then checks the jade,
// then buys and starts. After a purchase the client itself takes the price
// from its jade and counts one fight more and one purchase less. Offline a
// purchase applies at once, "换批对手" does nothing and " 开战" enters the
// battle without a key or parameters.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace varnholt {

class BoxLayout;
class GameLab;
class HBox;
class LabBtn;
class PvpExpBar;
class PvpMatchUpListItemView;

class PvpBattleInfoContainer : public engine::Sprite {
public:
    static constexpr int MAX_CHALLENGERS = 4;

    PvpBattleInfoContainer();
    ~PvpBattleInfoContainer() override;

    // The "/Arena/getInfo" reply: into the player state, then the labels, the
    // fights left, the line-up row and the challengers.
    void updateData(const nlohmann::json& data);
    // The reply's arena figures into the player state.
    static void setMyInfo(const nlohmann::json& data);

    // The line-up row: a hero icon per arena hero, then empty slots up to the line-up size.
    [[nodiscard]] const std::vector<std::shared_ptr<engine::DisplayObject>>& lineUp() const { return _lineUp; }
    [[nodiscard]] const std::vector<std::shared_ptr<PvpMatchUpListItemView>>& cards() const { return _cards; }
    [[nodiscard]] const std::shared_ptr<GameLab>& fpLab() const { return _fpLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& titleLab() const { return _titleLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& winLab() const { return _winLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& countLab() const { return _countLab; }
    [[nodiscard]] const std::shared_ptr<PvpExpBar>& expBar() const { return _expBar; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& buyBtn() const { return _buyBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& refreshBtn() const { return _refreshBtn; }

    void dispose() override;

private:
    void updateLabels();
    void updateCountLab();
    void updateLineUp();
    void updateChallengers(const nlohmann::json& list);
    void clearLineUp();
    void clearCards();

    void onBuy();
    void onRefresh();
    void onFight(const std::shared_ptr<PvpMatchUpListItemView>& card);
    // Posts the purchase (offline: at once), then counts it and calls then.
    void buyFight(int price, std::function<void()> then = {});
    void startBattle(const std::shared_ptr<PvpMatchUpListItemView>& card);

    std::shared_ptr<GameLab> _fpLab, _titleHead, _titleLab, _winLab, _countLab;
    std::shared_ptr<PvpExpBar> _expBar;
    std::shared_ptr<HBox> _lineUpRow;
    std::vector<std::shared_ptr<engine::DisplayObject>> _lineUp;
    std::vector<engine::ListenerHandle> _lineUpListeners;
    std::shared_ptr<BoxLayout> _grid;
    std::vector<std::shared_ptr<PvpMatchUpListItemView>> _cards;
    std::vector<engine::ListenerHandle> _cardListeners;
    std::shared_ptr<LabBtn> _buyBtn, _refreshBtn;
    engine::ListenerHandle _buyListener, _refreshListener, _countListener;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
