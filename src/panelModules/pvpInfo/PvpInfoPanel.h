#pragma once
// The arena (STATE_PVP_INFO): four tabs on the left, each showing one
// container that lives as long as the screen — "群雄\n逐鹿" the challenge
// tab (loads "/Arena/getInfo"), "爵位\n俸禄" the title salary (loads nothing:
// it shows what the last challenge reply said), "竞技\n排行" the ranking
// ("/Arena/getRankList") and "对战\n记录" the fight records
// ("/Arena/getFightRecord"). Choosing a tab, the open one too, empties the
// content area and loads that tab afresh. The screen is built anew on every
// entry: {index} (an int) opens that tab, no data the tab open at the last
// leave. Offline the tabs read local stand-ins of the replies and send nothing.
#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/UrlLoaderService.h"
#include "ui/BaseIndexAppLeftPanel.h"

namespace varnholt {

class HeroInfo;
class PvpBattleInfoContainer;
class PvpLvBonusContainer;
class PvpRankListContainer;
class PvpRecordContainer;

class PvpInfoPanel : public BaseIndexAppLeftPanel {
public:
    static constexpr int TAB_BATTLE = 0;
    static constexpr int TAB_LV_BONUS = 1;
    static constexpr int TAB_RANK_LIST = 2;
    static constexpr int TAB_RECORD = 3;

    // The tab open when the screen was last left; for the whole run.
    static inline int lastIndex = 0;
    // The arena line-up of the offline player, first hero first: the offline
    // hero picker stores it here; while it is empty the offline arena takes
    // the working line-up.
    static inline std::vector<std::shared_ptr<HeroInfo>> testlist;

    explicit PvpInfoPanel(const std::string& panelName);
    ~PvpInfoPanel() override;

    void initData(const std::any& data = {}) override;
    // Marks the tab, then always empties the content area and loads the tab.
    void setIndex(int value) override;
    // To the main menu, whatever lies below.
    void onBack() override;
    // Records the open tab, then leaves the cache and is disposed.
    void hide() override;
    void dispose() override;

    [[nodiscard]] bool isGetLvReward() const { return _isGetLvReward; }
    [[nodiscard]] const std::shared_ptr<PvpBattleInfoContainer>& battleInfo() const { return _battleInfo; }
    [[nodiscard]] const std::shared_ptr<PvpLvBonusContainer>& lvBonus() const { return _lvBonus; }
    [[nodiscard]] const std::shared_ptr<PvpRankListContainer>& rankList() const { return _rankList; }
    [[nodiscard]] const std::shared_ptr<PvpRecordContainer>& records() const { return _records; }

protected:
    void onIndexBtnClick(int position) override;

private:
    // Online the request behind the spinner, offline the local stand-in; then show.
    void loadTab(void (*request)(UrlLoaderService::Callback), nlohmann::json (*offline)(),
                 std::function<void(const nlohmann::json&)> show);

    bool _isGetLvReward = false;
    int _load = 0;
    std::shared_ptr<PvpBattleInfoContainer> _battleInfo;
    std::shared_ptr<PvpLvBonusContainer> _lvBonus;
    std::shared_ptr<PvpRankListContainer> _rankList;
    std::shared_ptr<PvpRecordContainer> _records;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
