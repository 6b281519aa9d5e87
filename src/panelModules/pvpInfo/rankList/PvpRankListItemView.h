#pragma once
// One row of the arena ranking, 810 × 70: the rank badge, the name, the title,
// the merit and the line-up, whose heroes open the hero details read-only. A
// row builds its parts only when it first shows an entry while it is in view,
// so rows scrolled out of sight cost nothing until they are seen. The player's
// own row (the entry's name is his) stands on a light background.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventDispatcher.h"
#include "toolkit/slComponent/ScrollListItem.h"

namespace engine {
class Quad;
}

namespace varnholt {

class GameLab;
class HBox;
class HeroIcon;
class HeroInfo;
class RankImage;

class PvpRankListItemView : public ScrollListItem {
public:
    static constexpr int W = 810;
    static constexpr int H = 70;

    PvpRankListItemView();
    ~PvpRankListItemView() override;

    // The same entry again changes nothing; a new one is shown now when the
    // row is in view, else when it next comes into view.
    void updateData(const nlohmann::json& entry);
    void onShown() override;

    [[nodiscard]] const nlohmann::json& entry() const { return _entry; }
    [[nodiscard]] bool isInit() const { return _isInit; }
    [[nodiscard]] bool isDataChanged() const { return _isDataChanged; }
    [[nodiscard]] bool isSelf() const;
    // The light background of the player's own row is showing.
    [[nodiscard]] bool highlighted() const;
    [[nodiscard]] const std::shared_ptr<RankImage>& rankImage() const { return _rankImage; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& titleLab() const { return _titleLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& expLab() const { return _expLab; }
    [[nodiscard]] const std::vector<std::shared_ptr<HeroIcon>>& heroIcons() const { return _icons; }
    [[nodiscard]] const std::vector<int>& allHeroIDList() const { return _allHeroIDList; }

    void dispose() override;

private:
    void build();
    void updateView();
    void clearIcons();

    nlohmann::json _entry;
    bool _isDataChanged = false;
    bool _isInit = false;
    std::vector<int> _allHeroIDList;
    std::shared_ptr<engine::Quad> _selfBg;
    std::shared_ptr<RankImage> _rankImage;
    std::shared_ptr<GameLab> _nameLab, _titleLab, _expLab;
    std::shared_ptr<HBox> _heroBox;
    std::vector<std::shared_ptr<HeroIcon>> _icons;
    std::vector<engine::ListenerHandle> _iconListeners;
};

}  // namespace varnholt
