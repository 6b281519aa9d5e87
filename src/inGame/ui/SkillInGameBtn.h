#pragma once
// One hero's button in the HUD's skill row: a tap casts the hero's skill, the
// mask shows its cooldown, the bar the hero's HP; it greys out while the hero
// is stunned or frozen and, once the hero has fallen, becomes the revive button
// with a gold price that doubles with every revive of the battle.
//
// The skill icon, the portrait and the name label live in the HUD's shared
// icon and text layers (one batch for the whole row); SharedLayerPart's
// position setters move them along.
// The cooldown advances only through update(), which the HUD calls every 5th
// battle frame with those frames' milliseconds: a cooldown ends at the first
// refresh at which it has run out, and stands still while the hero is frozen
// or dead and while the battle is paused. The flash and the glow run on the
// global clock.
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "inGame/ui/SharedLayerPart.h"
#include "inGame/ui/SkillCooldown.h"
#include "inGame/ui/SkillTap.h"

namespace engine {
class Image;
class MovieClip;
}  // namespace engine

namespace varnholt {

class GameBtn;
class GameLab;
class HpBar;
class Hero;
class IconImage;
class SkillInfo;

class SkillInGameBtn : public SharedLayerPart, public SkillTap::Button {
public:
    static constexpr const char* COOLDOWN_BEGIN = "COOLDOWN_BEGIN";
    // The 68-px square of the icon and of the cooldown mask, 2 px inside.
    static constexpr double ICON_SIZE = 68;
    static constexpr double ICON_INSET = 2;

    SkillInGameBtn(std::shared_ptr<SkillInfo> info, std::shared_ptr<engine::Sprite> iconLayer,
                   std::shared_ptr<engine::Sprite> textLayer);
    ~SkillInGameBtn() override;


    void update(int elapsedMs);
    void initListeners();
    void coolDownBegin() override;
    void coolDownEnd();
    void updateHPBar(double hp, double maxHP);
    void updateRebornLab();
    void setEnable(bool on);
    // The hero on the field with the button's server id, or null.
    [[nodiscard]] std::shared_ptr<Hero> getHero() const override;

    [[nodiscard]] const std::shared_ptr<SkillInfo>& info() const { return _info; }
    [[nodiscard]] bool isInCooldown() const override { return _cd.running(); }
    [[nodiscard]] bool enabled() const override { return _enabled; }
    [[nodiscard]] bool isDeadBtn() const override { return _isDead; }
    [[nodiscard]] int cdLength() const { return _cd.length(); }
    [[nodiscard]] int cdRemain() const { return _cd.remain(); }

    // Parts, for the HUD and for looking at.
    [[nodiscard]] const std::shared_ptr<GameBtn>& frame() const { return _frame; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& cdMask() const { return _cdMask; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& disabledMask() const { return _disabledMask; }
    [[nodiscard]] const std::shared_ptr<IconImage>& skillIcon() const { return _skillIcon; }
    [[nodiscard]] const std::shared_ptr<IconImage>& portrait() const { return _portrait; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    [[nodiscard]] const std::shared_ptr<engine::MovieClip>& cdEndFlash() const { return _cdEndMC; }
    [[nodiscard]] const std::shared_ptr<engine::MovieClip>& castableGlow() const { return _castableMC; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& effectLayer() const { return _effectLayer; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& coin() const { return _coin; }
    [[nodiscard]] const std::shared_ptr<HpBar>& hpBar() const { return _hpBar; }

    void dispose() override;

protected:
    void placeSharedParts() override;

private:
    void onTap();
    void onDead();
    void onRevive();
    void onFrozenChange();
    void onFlashComplete();
    // The portrait with the hero's name, or the skill icon with the skill's.
    void showPortrait(bool portrait);
    void setProgress(double progress);
    [[nodiscard]] std::string heroName() const;
    [[nodiscard]] std::string skillName() const;
    void forgetHero();
    void releaseListeners();

    std::shared_ptr<SkillInfo> _info;
    std::weak_ptr<engine::Sprite> _iconLayer;
    std::weak_ptr<engine::Sprite> _textLayer;

    SkillCooldown _cd;
    bool _enabled = true;
    bool _isDead = false;

    std::shared_ptr<IconImage> _skillIcon;
    std::shared_ptr<IconImage> _portrait;
    std::shared_ptr<engine::Image> _disabledMask;
    std::shared_ptr<GameBtn> _frame;
    std::shared_ptr<engine::Image> _cdMask;
    std::shared_ptr<HpBar> _hpBar;
    std::shared_ptr<engine::Image> _coin;
    std::shared_ptr<engine::Sprite> _effectLayer;
    std::shared_ptr<engine::MovieClip> _cdEndMC;
    std::shared_ptr<engine::MovieClip> _castableMC;
    std::shared_ptr<GameLab> _nameLab;

    engine::ListenerHandle _tapHandle;
    engine::ListenerHandle _flashHandle;
    std::weak_ptr<Hero> _hero;
    engine::ListenerHandle _deadHandle, _reviveHandle, _frozenHandle;
};

}  // namespace varnholt
