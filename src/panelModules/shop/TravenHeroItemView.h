#pragma once
// One recruit card of the tavern, for pub 1 to 4. Pubs 1 to 3 offer a free
// recruit when their countdown has run out and a chance is left today; pub 4
// is the ten-recruit for 5000 jade. The card follows the recruit state
// (SeekHeroUtil) on every COUNTDOWN_CHANGE, sends the recruits, applies the
// replies and opens the reward popup or the ten-recruit view.
//
// Inside the tutorial nothing is sent: the tavern grants the tutorial's hero
// (or, from server step 5, 30 souls of the main hero) itself. Offline a tap
// says the server cannot be reached.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"

namespace engine {
class Image;
}  // namespace engine

namespace varnholt {

class GameLab;
class LabBtn;

class TravenHeroItemView : public engine::Sprite {
public:
    static constexpr int W = 230;
    static constexpr int H = 360;
    static constexpr int TEN_RECRUIT_COST = 5000;

    explicit TravenHeroItemView(int pub);
    ~TravenHeroItemView() override;

    // Refreshes the texts and the button from the recruit state.
    void updateView();
    // The ten-recruit: jade test, then the request (card 4 and the view's "再招十次").
    void tryToGetTenRecruit();
    // The four corner stars of card 4.
    void addCornerEffect();

    [[nodiscard]] int index() const { return _index; }
    [[nodiscard]] bool timeIsUp() const { return _timeIsUp; }
    [[nodiscard]] std::string statusText() const;
    [[nodiscard]] bool buttonEnabled() const;
    [[nodiscard]] const std::shared_ptr<LabBtn>& getBtn() const { return _getBtn; }
    [[nodiscard]] bool priceShown() const;

    // "hh:mm:ss后招募" (at least two digits each); "今日n/m次招募机会".
    [[nodiscard]] static std::string countdownText(int seconds);
    [[nodiscard]] static std::string chancesText(int pub, int left);

    void dispose() override;

private:
    void onTap();
    void freeRecruit();
    void tutorialRecruit();
    void setButton(bool enabled);

    int _index;
    bool _timeIsUp = false;
    std::shared_ptr<LabBtn> _getBtn;
    std::shared_ptr<GameLab> _countLab;
    std::shared_ptr<GameLab> _diamondCost;
    std::shared_ptr<engine::Image> _diamondCostIcon;
    std::vector<std::shared_ptr<engine::Image>> _stars;
    engine::ListenerHandle _countdownListener;
};

}  // namespace varnholt
