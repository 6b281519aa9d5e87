#pragma once
// A row of the awakening tab: an owned grade-5 hero that can awaken, with its
// icon, name and type, the cost of the awakening (soul stones and god pills,
// more for a hero of quality 5) and "觉 醒", which opens the evolution screen.
#include <memory>

#include "panelModules/heroList/HeroListRow.h"

namespace varnholt {

class GameLab;
class HeroInfo;
class HeroInfosContainer;
class LabBtn;

class HeroListPanelAwakeItemView : public HeroListRow {
public:
    explicit HeroListPanelAwakeItemView(std::shared_ptr<HeroInfo> info = nullptr);

    [[nodiscard]] const std::shared_ptr<HeroInfo>& info() const { return _info; }
    void setInfo(std::shared_ptr<HeroInfo> info);

    // "<name>:<count> " for each item of the hero's grade row, names coffee and
    // counts red whatever the player holds (rich text).
    [[nodiscard]] static std::string costText(const HeroInfo& hero);

    [[nodiscard]] const std::shared_ptr<GameLab>& costLab() const { return _costLab; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& awakeBtn() const { return _awakeBtn; }
    [[nodiscard]] const std::shared_ptr<HeroInfosContainer>& heroBlock() const { return _block; }

    void dispose() override;

private:
    [[nodiscard]] bool hasInfo() const override { return _info != nullptr; }
    void buildContent() override;
    void updateContent() override;

    std::shared_ptr<HeroInfo> _info;
    std::shared_ptr<HeroInfosContainer> _block;
    std::shared_ptr<GameLab> _costLab;
    std::shared_ptr<LabBtn> _awakeBtn;
    engine::ListenerHandle _awakeL;
};

}  // namespace varnholt
