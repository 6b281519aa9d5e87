#pragma once
// The hero picker (STATE_SELECT_HERO_IN_LIST): the player's heroes two to a
// line, picked for one of seven purposes, the mode. Every screen that lets the
// player choose heroes enters the state with a JSON object {count, flag,
// curSid, equipSid, shopItemID, useCount} (every key optional, a missing
// number 0), `flag` one of the mode names below.
//
// The picker applies the change itself — the line-up, the main hero, a piece
// of equipment, experience pills or the arena line-up — sends the matching
// request and moves on. A line-up or arena change the server refuses is put
// back as it was before the pick: FU_HERO and PVP stay open with their picks
// (the top-right button sends again), the other line-up modes go on to the
// screen they lead to, so no refusal leaves a blank screen.
//
// A new picker is built on every entry and disposed when hidden; only `flag`
// and `selectedSIDs` outlive it.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ui/AppPanel.h"

namespace varnholt {

class GameLab;
class HeroInfo;
class SelectHeroInListPanelView;
class VScrollContainer;

class SelectHeroInListPanel : public AppPanel {
public:
    // A new main hero.
    static inline const std::string MAIN_HERO = "MAIN_HERO";
    // Every deputy of the line-up at once.
    static inline const std::string FU_HERO = "FU_HERO";
    // One working deputy replaced (curSid).
    static inline const std::string SINGLE_HERO = "SINGLE_HERO";
    // The hero shown on the main-hero skill screen.
    static inline const std::string M_SKILL = "M_SKILL";
    // The wearer of a piece of equipment (equipSid).
    static inline const std::string EQUIP = "EQUIP";
    // The hero who eats experience pills (shopItemID, useCount).
    static inline const std::string EXP_FOOD = "EXP_FOOD";
    // A hero of the arena line-up replaced or added (curSid, 0 for an empty slot).
    static inline const std::string PVP = "PVP";

    static constexpr int SPACING = 12;
    static constexpr int LIST_W = 796;
    static constexpr int LIST_H = 510;
    static constexpr double EXIT_DELAY_SECONDS = 0.1;

    // The mode of the picker opened last.
    static inline std::string flag;
    // The server ids picked so far, emptied on each entry.
    static inline std::vector<int> selectedSIDs;

    explicit SelectHeroInListPanel(const std::string& panelName);
    ~SelectHeroInListPanel() override;

    void initData(const std::any& data = {}) override;
    void show() override;
    void hide() override;
    void dispose() override;
    // The top-right button.
    void onBack() override;

    // A tap on the row of this hero.
    void onRowTap(const std::shared_ptr<HeroInfo>& hero);

    // The heroes listed in a mode, in list order: the player's heroes sorted
    // and filtered as the mode asks (equipSid names the piece in EQUIP).
    [[nodiscard]] static std::vector<std::shared_ptr<HeroInfo>> listedHeroes(const std::string& mode,
                                                                              int equipSid = 0);

    [[nodiscard]] int maxCount() const { return _maxCount; }
    [[nodiscard]] const std::shared_ptr<HeroInfo>& replaced() const { return _replaced; }
    [[nodiscard]] const std::vector<std::shared_ptr<SelectHeroInListPanelView>>& rows() const { return _rows; }
    [[nodiscard]] const std::shared_ptr<VScrollContainer>& list() const { return _list; }
    [[nodiscard]] const std::shared_ptr<GameLab>& lab() const { return _lab; }
    [[nodiscard]] std::string labText() const;

private:
    void updateHeroList();
    void updateLab();
    void setWorking(const std::shared_ptr<HeroInfo>& hero);
    void saveWorkingData();
    void equip(const std::shared_ptr<HeroInfo>& hero);
    void useExpFood(const std::shared_ptr<HeroInfo>& hero);
    void onUseHeroExpFood(const std::shared_ptr<HeroInfo>& hero);
    void setPvpHero(const std::shared_ptr<HeroInfo>& hero);
    void onPvpSaved();
    [[nodiscard]] std::shared_ptr<SelectHeroInListPanelView> rowOf(int sid) const;
    // Hides the picker and goes back one screen.
    void hideAndGoBack();

    std::string _mode;
    int _maxCount = 0;
    bool _showMSkill = false;
    int _equipSid = 0;
    int _shopItemID = 0;
    int _useCount = 1;
    std::shared_ptr<HeroInfo> _replaced;
    std::shared_ptr<HeroInfo> _tapped;
    std::shared_ptr<GameLab> _lab;
    std::shared_ptr<VScrollContainer> _list;
    std::vector<std::shared_ptr<SelectHeroInListPanelView>> _rows;
    std::vector<engine::ListenerHandle> _rowListeners;
    // Replies arriving after the picker was disposed do nothing here.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
