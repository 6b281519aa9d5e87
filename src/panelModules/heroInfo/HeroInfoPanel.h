#pragma once
// The hero details screen (STATE_HERO_INFO): one hero in full — its card,
// level and experience, attack, defence and HP with equipment, the four
// equipment slots, its skill, its main-hero skill and the hero sets it belongs
// to. For an own hero it is the hub from which the hero is fed experience
// pills, evolved or awakened, equipped, its skill levelled, its main-hero
// skill learnt, made the main hero or exchanged in the line-up; a hero only
// looked at (another player's, or one not owned) is shown without any of
// that.
//
// Built and bound on each entry, released by any switch: coming back from the
// bag, the evolution screen, the picker or the skill screens builds it anew
// from the data stored with the state. While open it follows the hero's
// level, experience, grade and equipment.
//
// Making a hero the main hero is applied at once; online the line-up is sent
// to the server, and a request that ends without success puts the line-up
// back as it was, so the client never shows a main hero the server does not
// hold.
//
// The gains of an evolution (the three statics of HeroEvoPanel) rise over the
// values one second after the screen is shown, once; a screen left within
// that second drops them, so no later details screen shows them.
#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "managers/QelPanelManager.h"
#include "net/ServiceLoader.h"
#include "ui/AppPanel.h"

namespace engine {
class DelayedCall;
class Image;
}  // namespace engine

namespace varnholt {

class AlphaGameBtn;
class GameBtn;
class GameLab;
class HeroCard;
class HeroInfo;
class HeroInfoItemIcon;
class HeroInfoMSkillArea;
class HeroInfoSetLab;
class HeroInfoSkillArea;
class LabBtn;
class LevelBar;

class HeroInfoPanel : public AppPanel {
public:
    static constexpr double CARD_X = 45;
    static constexpr double CARD_Y = 135;
    // The set grid: 6 lines a row, 2 rows.
    static constexpr int SET_COLUMNS = 6;
    static constexpr int SET_ROWS = 2;
    static constexpr double GAINS_DELAY_SECONDS = 1;
    static constexpr double GAINS_SCALE = 0.6;

    explicit HeroInfoPanel(const std::string& panelName);
    ~HeroInfoPanel() override;

    void initData(const std::any& data = {}) override;
    void show() override;
    void hide() override;
    void dispose() override;
    void onBack() override;

    // The three buttons for the hero and the line-up as they are now.
    void updateButton();

    // Controls, by what they do.
    void onCardTap();
    void onEvoBtn();
    void onMainHeroBtn();
    void onChangeBtn();
    void onAddExpBtn();
    // Slot 0 to 3: weapon, armour, ring, second ring.
    void onSlotTap(int slot);

    [[nodiscard]] const std::shared_ptr<HeroInfo>& hero() const { return _hero; }
    [[nodiscard]] bool isSelf() const { return _isSelf; }
    [[nodiscard]] bool enableEquip() const { return _enableEquip; }
    [[nodiscard]] const std::vector<int>& allList() const { return _allList; }
    [[nodiscard]] const std::shared_ptr<HeroCard>& card() const { return _card; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& cardEvoBtn() const { return _cardEvoBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& evoBtn() const { return _evoBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& mainHeroBtn() const { return _mainHeroBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& changeBtn() const { return _changeBtn; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& addExpBtn() const { return _addExpBtn; }
    [[nodiscard]] const std::shared_ptr<LevelBar>& levelBar() const { return _levelBar; }
    // Attack, defence, HP.
    [[nodiscard]] const std::array<std::shared_ptr<GameLab>, 3>& valueLabs() const { return _valueLabs; }
    [[nodiscard]] const std::array<std::shared_ptr<HeroInfoItemIcon>, 4>& slots() const { return _slots; }
    [[nodiscard]] const std::vector<std::shared_ptr<HeroInfoSetLab>>& setLabs() const { return _setLabs; }
    [[nodiscard]] const std::shared_ptr<HeroInfoSkillArea>& skillArea() const { return _skillArea; }
    [[nodiscard]] const std::shared_ptr<HeroInfoMSkillArea>& mSkillArea() const { return _mSkillArea; }
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& cardTapArea() const { return _cardTap; }
    [[nodiscard]] const std::shared_ptr<AlphaGameBtn>& setTapArea() const { return _setTap; }
    // Whether the gains are waiting for their second.
    [[nodiscard]] bool gainsPending() const { return _gainsCall != nullptr; }

private:
    void listenToHero();
    void unlistenHero();
    void updateLevelBar();
    void updateValues();
    void updateSlots();
    void updateCardEvoBtn();
    void showGains();
    void cancelGains();
    void setMainHero();
    void openDescription();

    std::shared_ptr<HeroInfo> _hero;
    std::vector<int> _allList;
    bool _isSelf = false;
    bool _enableEquip = false;
    // Taken off for this visit: a grade-5 hero whose row does not awaken.
    bool _cardEvoBtnRemoved = false;

    std::shared_ptr<engine::Sprite> _cardBox;
    std::shared_ptr<HeroCard> _card;
    std::shared_ptr<AlphaGameBtn> _cardTap, _setTap;
    std::shared_ptr<GameBtn> _cardEvoBtn, _addExpBtn;
    std::shared_ptr<LabBtn> _evoBtn, _mainHeroBtn, _changeBtn;
    std::shared_ptr<LevelBar> _levelBar;
    std::array<std::shared_ptr<GameLab>, 3> _valueLabs;
    std::array<std::shared_ptr<HeroInfoItemIcon>, 4> _slots;
    std::vector<std::shared_ptr<HeroInfoSetLab>> _setLabs;
    std::shared_ptr<HeroInfoSkillArea> _skillArea;
    std::shared_ptr<HeroInfoMSkillArea> _mSkillArea;

    std::vector<engine::ListenerHandle> _controlLs;
    std::array<engine::ListenerHandle, 4> _slotLs;
    engine::ListenerHandle _levelL, _expL, _gradeL, _equipL;
    std::shared_ptr<engine::DelayedCall> _gainsCall;
    std::optional<ServiceLoader::EndWatch> _mainHeroWatch;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
