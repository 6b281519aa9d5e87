#pragma once
// The skill level-up screen (STATE_SKILL_LEVELUP), entered from the hero
// details with the hero's SkillInfo: hero souls move one at a time (a tap, or
// a hold that repeats) from the grid of owned souls into a row of at most 8
// kinds; each soul offers as much skill experience as its hero's quality, and
// each point costs 10 gold. "升级" opens the confirmation popup, which sends
// the level-up and counts the skill's experience up to its new value.
//
// The icons hold copies of the player's soul counts: the player's souls are
// taken only when the level-up has succeeded. Built anew on each entry.
#include <any>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "panelModules/heroInfo/HeroInfoSkillArea.h"
#include "ui/AppPanel.h"

namespace varnholt {

class GameLab;
class GameManualHBox;
class LabBtn;
class SkillIcon;
class SkillInfo;
class SkillLvUpHeroSoulIcon;
class SkillLvUpSuc;
class VScrollContainer;

class SkillLvUpPanel : public AppPanel {
public:
    static constexpr int MAX_KINDS = 8;
    static constexpr int GOLD_PER_EXP = 10;
    // The cap the confirm compares, the same as the hero details' entry buttons.
    static constexpr int MAX_LEVEL = HeroInfoSkillArea::MAX_SKILL_LEVEL;
    static constexpr int PER_ROW = 8;

    explicit SkillLvUpPanel(const std::string& panelName);
    ~SkillLvUpPanel() override;

    void initData(const std::any& data = {}) override;
    void show() override;
    void hide() override;
    void dispose() override;
    void onBack() override;

    // One soul of the icon to the other side; `hold` for a repeat of a held icon.
    void moveSoul(const std::shared_ptr<SkillLvUpHeroSoulIcon>& icon, bool hold);
    // "升级".
    void onLvUpBtn();

    [[nodiscard]] const std::shared_ptr<SkillInfo>& info() const { return _info; }
    [[nodiscard]] const std::vector<std::shared_ptr<SkillLvUpHeroSoulIcon>>& icons() const { return _icons; }
    [[nodiscard]] std::vector<std::shared_ptr<SkillLvUpHeroSoulIcon>> gridIcons() const;
    [[nodiscard]] std::vector<std::shared_ptr<SkillLvUpHeroSoulIcon>> rowIcons() const;
    [[nodiscard]] int soulExp() const { return _soulExp; }
    [[nodiscard]] int goldNeed() const { return _goldNeed; }
    // How many times the grid was laid out anew.
    [[nodiscard]] int gridBuilds() const { return _gridBuilds; }
    [[nodiscard]] const std::shared_ptr<VScrollContainer>& grid() const { return _grid; }
    [[nodiscard]] const std::shared_ptr<SkillLvUpSuc>& popup() const { return _popup; }
    [[nodiscard]] const std::shared_ptr<GameLab>& needLab() const { return _needLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& offerLab() const { return _offerLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& costLab() const { return _costLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& goldLab() const { return _goldLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& cdLab() const { return _cdLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nextCdLab() const { return _nextCdLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& levelLab() const { return _lvLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& gridEmptyLab() const { return _gridEmpty; }
    [[nodiscard]] const std::shared_ptr<GameLab>& rowEmptyLab() const { return _rowEmpty; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& lvUpBtn() const { return _lvUpBtn; }
    [[nodiscard]] const std::shared_ptr<SkillIcon>& skillIcon() const { return _skillIcon; }

private:
    void build();
    std::shared_ptr<SkillLvUpHeroSoulIcon> addIcon(std::shared_ptr<class HeroSoulInfo> soul, bool selected);
    void dropIcon(const std::shared_ptr<SkillLvUpHeroSoulIcon>& icon);
    void updateGrid();
    void updateRow();
    void updateCost();
    void updateSkill();
    void updateNeed();
    void updateGold();
    void closePopup();
    void onComplete();
    [[nodiscard]] int heroSid() const;

    std::shared_ptr<SkillInfo> _info;
    std::vector<std::shared_ptr<SkillLvUpHeroSoulIcon>> _icons;
    std::map<const SkillLvUpHeroSoulIcon*, engine::ListenerHandle> _iconListeners;
    int _soulExp = 0, _goldNeed = 0, _gridBuilds = 0;
    std::shared_ptr<SkillIcon> _skillIcon;
    std::shared_ptr<GameLab> _nameLab, _lvLab, _cdLab, _nextCdLab, _needLab, _offerLab, _goldLab, _costLab;
    std::shared_ptr<GameLab> _gridEmpty, _rowEmpty;
    std::shared_ptr<LabBtn> _lvUpBtn;
    std::shared_ptr<VScrollContainer> _grid;
    std::vector<std::shared_ptr<GameManualHBox>> _gridRows;
    std::shared_ptr<GameManualHBox> _row;
    std::shared_ptr<SkillLvUpSuc> _popup;
    engine::ListenerHandle _skillIconL, _lvUpL, _expL, _levelL, _goldL, _completeL, _cancelL;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
