#pragma once
// A row of the souls tab: one stack of hero souls with its icon (soul
// badge), type, "<name>魂魄", "数量: n" and the one action the stack allows
// now: "招 募" (recruit the hero), "进阶" (evolve the owned hero), "炼 化"
// (refine surplus souls into soul stones) or a tip saying how many souls are
// missing. It follows its stack's count. In the tutorial a tap anywhere on it
// recruits, without a request.
#include <memory>

#include "panelModules/heroList/HeroListRow.h"

namespace engine {
class Image;
}

namespace varnholt {

class GameLab;
class HeroSoulInfo;
class LabBtn;

class HeroListPanelSoulItemView : public HeroListRow {
public:
    explicit HeroListPanelSoulItemView(std::shared_ptr<HeroSoulInfo> info = nullptr);

    [[nodiscard]] const std::shared_ptr<HeroSoulInfo>& info() const { return _info; }
    void setInfo(std::shared_ptr<HeroSoulInfo> info);

    // Recruits the stack's hero: in the tutorial at once with server id 0;
    // online through the game server; offline it says why it cannot.
    void recruit();
    // The recruit's result, in order: spinner down, the souls taken, the hero
    // given (with its popup), ALL_SOUL_EXCHANGED when no stack can recruit any
    // more, and this row's action area again unless the row went meanwhile.
    static void recruitSucceeded(const std::shared_ptr<HeroSoulInfo>& soul, int heroSid,
                                 const std::weak_ptr<HeroListPanelSoulItemView>& row);

    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& countLab() const { return _countLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& tipLab() const { return _tipLab; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& recruitBtn() const { return _recruitBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& evoBtn() const { return _evoBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& refineBtn() const { return _refineBtn; }

    void dispose() override;

private:
    [[nodiscard]] bool hasInfo() const override { return _info != nullptr; }
    void buildContent() override;
    void updateContent() override;
    void onBackgroundTap() override;
    void onIconTap() override;
    void updateCount();
    void updateAction();
    void openEvolution();
    void openRefining();
    void listenTo(const std::shared_ptr<HeroSoulInfo>& soul);

    std::shared_ptr<HeroSoulInfo> _info, _listened;
    engine::ListenerHandle _countL;
    std::shared_ptr<engine::Image> _circle, _typeIcon;
    std::shared_ptr<GameLab> _nameLab, _countLab, _tipLab;
    std::shared_ptr<LabBtn> _recruitBtn, _evoBtn, _refineBtn;
    engine::ListenerHandle _recruitL, _evoL, _refineL;
};

}  // namespace varnholt
