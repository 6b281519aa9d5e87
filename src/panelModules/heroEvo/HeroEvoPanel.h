#pragma once
// The evolution and awakening screen (STATE_HERO_EVO), entered with one owned
// hero. It raises the hero one grade: evolution (grades 0 to 4) costs the
// hero's souls and evolution pills, and missing pills can be bought with jade
// on the spot; awakening (grade 5, heroes whose row allows it) costs soul
// stones and god pills. The hero's card at its grade stands left, its card at
// the next grade right, the costs and the one button between them.
//
// On success the player state takes the costs and the new grade, the gains
// land in the three static fields (the hero details screen reads and clears
// them) and an animation on the top layer leads to the hero details screen.
// The animation's white cover and the awakening's container live on the top
// layer, not in the screen: they outlive it, hold themselves through the top
// layer alone (their steps hold them weakly) and their last step releases them.
//
// The held counts are read at every press, so pills bought for a step that
// the server then refused count on the next press.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "net/ServiceLoader.h"
#include "ui/AppPanel.h"

namespace engine {
class Quad;
}  // namespace engine

namespace varnholt {

class GameBtn;
class GameLab;
class HeroCard;
class HeroInfo;
class LabBtn;

class HeroEvoPanel : public AppPanel {
public:
    // Gained by the last successful step; zeroed when a screen is built.
    static inline int detalAtk = 0;
    static inline int detalHp = 0;
    static inline int detalDef = 0;

    // The top-left corner of the card on the hero details screen (plus the
    // stage's horizontal margin): where the awakened card comes to rest.
    static constexpr double DETAILS_CARD_X = 45;
    static constexpr double DETAILS_CARD_Y = 135;
    static constexpr double MOVE_SECONDS = 1;
    static constexpr double GROW_SECONDS = 0.5;
    static constexpr std::uint32_t COLOR_SHORT = 0xC80000;
    static constexpr std::uint32_t COLOR_NORMAL = 0x723000;

    explicit HeroEvoPanel(const std::string& panelName);
    ~HeroEvoPanel() override;

    void initData(const std::any& data = {}) override;
    void hide() override;
    void dispose() override;

    // The main button: "进阶" or "觉醒".
    void onEvoBtn();

    // The five stat lines of the hero's card at a grade (its current level,
    // that grade's cap, multiplier and skill), joined by newlines.
    [[nodiscard]] static std::string statText(const HeroInfo& hero, int grade);
    // What the step from the hero's grade needs and what the player holds of
    // it: the first pair is pills (evolution) or soul stones (awakening), the
    // second souls or god pills.
    struct Cost {
        bool awakening = false;
        int firstId = 0, firstNeed = 0, firstHeld = 0;
        int secondId = 0, secondNeed = 0, secondHeld = 0;
    };
    [[nodiscard]] static Cost costOf(const HeroInfo& hero);

    [[nodiscard]] const std::shared_ptr<HeroInfo>& hero() const { return _hero; }
    [[nodiscard]] const std::shared_ptr<GameLab>& firstCostLab() const { return _costLab1; }
    [[nodiscard]] const std::shared_ptr<GameLab>& secondCostLab() const { return _costLab2; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& evoBtn() const { return _evoBtn; }
    [[nodiscard]] const std::shared_ptr<HeroCard>& curCard() const { return _curCard; }
    [[nodiscard]] const std::shared_ptr<HeroCard>& nextCard() const { return _nextCard; }
    [[nodiscard]] const std::shared_ptr<GameLab>& curText() const { return _curText; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nextText() const { return _nextText; }
    [[nodiscard]] const std::shared_ptr<GameLab>& intro() const { return _intro; }

private:
    // Reads the held counts and fills the cost labels.
    void updateCosts();
    void askToBuy(int shortfall);
    void buyPills();
    void sendStep();
    void succeed();
    void playEvolution();
    void playAwakening();
    // Hears the step's or the purchase's request end without success.
    void watchEnd(const std::string& path);

    std::shared_ptr<HeroInfo> _hero;
    Cost _cost;
    std::shared_ptr<GameLab> _intro;
    std::shared_ptr<GameLab> _costLab1;
    std::shared_ptr<GameLab> _costLab2;
    std::shared_ptr<LabBtn> _evoBtn;
    engine::ListenerHandle _evoL;
    std::shared_ptr<HeroCard> _curCard;
    std::shared_ptr<HeroCard> _nextCard;
    std::shared_ptr<GameLab> _curText;
    std::shared_ptr<GameLab> _nextText;
    ServiceLoader::EndWatch _endWatch;
    // Replies arriving after the screen was disposed animate nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
