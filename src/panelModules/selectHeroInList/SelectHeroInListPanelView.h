#pragma once
// A row of the hero picker: one hero with its icon (grade badge), the hero
// block (values, or the main-hero skill in the skill modes), the lead mark
// "主将1" and the picked mark "选择标签" at the right edge, and an optional
// cover with a text that takes the row's taps. Outside the arena the lead mark
// is on the main hero and the picked mark on the other working heroes; for the
// arena on the first hero of the arena line-up and on its others. setSelected
// overrides the picked mark until the marks are recomputed (on a fill and on
// the hero's line-up change). A tap on the row or its icon fires TRIGGERED.
#include <memory>
#include <string>

#include "panelModules/heroList/HeroListRow.h"

namespace engine {
class Image;
}

namespace varnholt {

class HeroInfo;
class HeroInfosContainer;

class SelectHeroInListPanelView : public HeroListRow {
public:
    explicit SelectHeroInListPanelView(std::shared_ptr<HeroInfo> info, bool showMSkill = false, bool pvp = false);

    [[nodiscard]] const std::shared_ptr<HeroInfo>& info() const { return _info; }
    void setInfo(std::shared_ptr<HeroInfo> info);
    void setSelected(bool selected);
    void showMask(bool show, const std::string& text = "");

    [[nodiscard]] const std::shared_ptr<HeroInfosContainer>& heroBlock() const { return _block; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& mainTag() const { return _mainTag; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& selectedTag() const { return _selectedTag; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& mask() const { return _mask; }

    void dispose() override;

private:
    [[nodiscard]] bool hasInfo() const override { return _info != nullptr; }
    void buildContent() override;
    void updateContent() override;
    void onBackgroundTap() override { fire(); }
    void onIconTap() override { fire(); }
    void fire();
    void updateMarks();
    [[nodiscard]] HeroInfosContainer* watchedBlock() const override { return _block.get(); }
    // A line-up change ends the override of the picked mark.
    void onWorkingChange() override {
        _selectedOverride = false;
        updateMarks();
    }

    std::shared_ptr<HeroInfo> _info;
    bool _showMSkill;
    bool _pvp;
    bool _selectedOverride = false;
    bool _selected = false;
    std::shared_ptr<HeroInfosContainer> _block;
    std::shared_ptr<engine::Image> _mainTag, _selectedTag;
    std::shared_ptr<engine::Sprite> _mask;
};

}  // namespace varnholt
