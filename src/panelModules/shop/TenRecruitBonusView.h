#pragma once
// The full-screen view after a ten-recruit: it grants every result at once,
// then plays its staged show (light rays, the turning lights and the desk,
// the title) while the results fly from the desk onto a board of two rows of
// five, each named in its quality's colour. Bonus souls, and results beyond
// the board's ten slots, join the "额外获得" row once the last flight has
// landed; then the high-quality results sparkle and the buttons "继续" and
// "再招十次" appear. Taps on the dimming do nothing.
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IPopupable.h"
#include "ui/bonus/detail/RewardPopupParts.h"

namespace engine {
class Image;
class MovieClip;
}  // namespace engine

namespace varnholt {

class GameLab;
class HeroIcon;
class LabBtn;
class TravenHeroItemView;

class TenRecruitBonusView : public engine::Sprite, public IPopupable {
public:
    static constexpr int SLOTS = 10;
    static constexpr double FLY_SPEED = 800;  // px per second
    static constexpr double FRAME = 1.0 / 24;

    // One result on the board or in the extra row.
    struct Result {
        int heroId = 0;
        int count = 0;  // 0 for a hero, the souls' count otherwise
        std::shared_ptr<HeroIcon> icon;
        std::shared_ptr<GameLab> name;
    };

    TenRecruitBonusView(const nlohmann::json& data, std::shared_ptr<TravenHeroItemView> card);
    ~TenRecruitBonusView() override;

    [[nodiscard]] bool overlap() const override { return false; }
    [[nodiscard]] bool overlapMask() const override { return true; }
    void show() override;
    void hide() override;

    [[nodiscard]] const std::vector<Result>& tenIcons() const { return _tenIcons; }
    [[nodiscard]] const std::vector<Result>& extraIcons() const { return _extraIcons; }
    [[nodiscard]] int arrived() const { return _arrived; }
    [[nodiscard]] bool buttonsShown() const;
    [[nodiscard]] const std::shared_ptr<LabBtn>& continueBtn() const { return _continueBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& reTryBtn() const { return _reTryBtn; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::MovieClip>>& sparkles() const { return _mcs; }

    // The slot's top-left corner on a stage of that width.
    [[nodiscard]] static std::pair<double, double> slotPos(int slot, double stageWidth);

    void dispose() override;

private:
    void startShow();
    void onDeskFull();
    void fly(std::size_t i);
    void onArrive(std::size_t i);
    void onAllArrived();
    void addName(Result& r);
    void addSparkle(const HeroIcon& icon);
    std::weak_ptr<TenRecruitBonusView> weakSelf();

    std::weak_ptr<TravenHeroItemView> _view;
    double _centre;
    std::vector<Result> _tenIcons;
    std::vector<Result> _extraIcons;
    int _arrived = 0;
    bool _started = false;
    std::shared_ptr<engine::Image> _desk;
    std::shared_ptr<engine::Sprite> _starContainer;
    std::shared_ptr<LabBtn> _continueBtn, _reTryBtn;
    std::vector<std::shared_ptr<engine::MovieClip>> _mcs;
    detail::RaisedMask _mask;
};

}  // namespace varnholt
