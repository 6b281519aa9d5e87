#pragma once
// A row of the roster tab: one owned hero with its icon (grade badge, the
// main-hero mark), the hero block and at the right the tag "主将1" for the
// main hero or "选择标签" for a working one. It follows its hero's level,
// grade, equipment and line-up status; a tap on it or its icon opens the
// hero's details. The host may cover it with the "无法使用" mask.
#include <memory>

#include "panelModules/heroList/HeroListRow.h"

namespace engine {
class Image;
class Quad;
}  // namespace engine

namespace varnholt {

class HeroInfo;
class HeroInfosContainer;

class HeroListPanelItemView : public HeroListRow {
public:
    explicit HeroListPanelItemView(std::shared_ptr<HeroInfo> info = nullptr);

    [[nodiscard]] const std::shared_ptr<HeroInfo>& info() const { return _info; }
    void setInfo(std::shared_ptr<HeroInfo> info);
    void showMask(bool show);

    [[nodiscard]] const std::shared_ptr<HeroInfosContainer>& heroBlock() const { return _block; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& mainTag() const { return _mainTag; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& workingTag() const { return _workingTag; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& mask() const { return _mask; }

    void dispose() override;

private:
    [[nodiscard]] bool hasInfo() const override { return _info != nullptr; }
    void buildContent() override;
    void updateContent() override;
    void onBackgroundTap() override { openDetails(); }
    void onIconTap() override { openDetails(); }
    void openDetails();
    void updateTag();
    [[nodiscard]] HeroInfosContainer* watchedBlock() const override { return _block.get(); }
    void onWorkingChange() override { updateTag(); }
    void buildMask();

    std::shared_ptr<HeroInfo> _info;
    std::shared_ptr<HeroInfosContainer> _block;
    std::shared_ptr<engine::Image> _mainTag, _workingTag;
    std::shared_ptr<engine::Sprite> _mask;
};

}  // namespace varnholt
