#pragma once
// The popup of one reward just received (already credited): gold, jade, hero
// souls, equipment, a hero, a consumable or tower coins, with the bonus-soul
// draw of a recruit. Closing it moves the tutorial on.
//
// Like the reward list popup it puts the dimming back to 0.5 when it leaves the
// stage without hide() (a screen switch).
#include <memory>
#include <optional>
#include <string>

#include "toolkit/slComponent/MaskClickHidePopup.h"
#include "ui/bonus/detail/RewardPopupParts.h"

namespace engine {
class MovieClip;
}  // namespace engine

namespace varnholt {

class BonusHeroSoulView;
class GameLab;
class HeroCard;
class HeroSoulInfo;
class LabBtn;

class BonusPopup : public MaskClickHidePopup {
public:
    static constexpr int W = 668;

    BonusPopup(int type, int id, int count, std::shared_ptr<HeroSoulInfo> exHeroSoul = nullptr,
               std::optional<std::string> exHeroSoulList = std::nullopt, std::string title = "");
    ~BonusPopup() override;

    void show() override;
    // Arms closing by the mask (the bonus-soul draw calls it at its end).
    void onShowEnd();
    void hide() override;
    void dispose() override;

    [[nodiscard]] const std::string& titleText() const { return _titleText; }
    [[nodiscard]] std::string labelText() const;
    [[nodiscard]] int frameHeight() const { return _frameH; }
    [[nodiscard]] bool closesOnMask() const { return _clickHideEnable; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& listBtn() const { return _listBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& itemListBtn() const { return _itemListBtn; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& tip() const { return _lab; }
    [[nodiscard]] const std::shared_ptr<BonusHeroSoulView>& soulView() const { return _soulView; }
    [[nodiscard]] const std::shared_ptr<HeroCard>& card() const { return _card; }

private:

    int _type, _id, _count;
    std::shared_ptr<HeroSoulInfo> _exHeroSoul;
    std::optional<std::string> _exHeroSoulList;
    std::string _forceTitle;
    std::string _titleText;
    int _frameH;
    std::shared_ptr<LabBtn> _listBtn, _itemListBtn;
    std::shared_ptr<engine::Sprite> _lab;
    std::shared_ptr<engine::Sprite> _titlePlate;
    std::shared_ptr<engine::MovieClip> _mc;
    std::shared_ptr<GameLab> _nameLab;
    std::shared_ptr<HeroCard> _card;
    std::shared_ptr<BonusHeroSoulView> _soulView;
    detail::RaisedMask _mask;
};

}  // namespace varnholt
