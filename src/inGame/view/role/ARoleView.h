#pragma once
// The view of a battle role on the skeletal runtime: the role's armature (the
// hero row's res, or a given name) on the battle skeleton clock, so it stands
// under the scene pause; each role state plays its animation (walk, rest,
// attack, skill, skill2, dead, rush, born, disp) through
// engine::Animation::gotoAndPlay, looping in MOVE, IDLE and CREATING and once
// otherwise. The view answers on its display object: engine::Event::COMPLETE
// when a non-looping animation ends, RoleEvent::ANIMA_HIT_POINT at the frame
// label "hit" and RoleEvent::ANIM_SKILL_HIT_POINT at "skillHit". An HP bar
// above the figure shows for 500 ms after each HP change.
//
// Effects (skill clips, buff effects, the arrow hit) are one-shot or looping
// clips on the battle juggler, on a back and a front effect layer.
#include <memory>
#include <string>
#include <vector>

#include "inGame/view/role/IRoleView.h"

namespace engine {
class Armature;
class Quad;
class Sprite;
}  // namespace engine

namespace varnholt {

class ARoleView : public IRoleView {
public:
    static constexpr double HP_BAR_WIDTH = 50;
    static constexpr double HP_BAR_HEIGHT = 5;
    static constexpr double HP_BAR_TIME = 500;

    // The armature named by the hero row's res.
    explicit ARoleView(int heroId);
    ARoleView(int heroId, const std::string& armatureName);
    ~ARoleView() override;
    ARoleView(const ARoleView&) = delete;
    ARoleView& operator=(const ARoleView&) = delete;

    // The animation that shows a role state ("" for none).
    [[nodiscard]] static std::string animationOf(const std::string& state, bool useSkill2);

    [[nodiscard]] std::shared_ptr<engine::DisplayObject> displayObject() override;
    bool showAnimation(const std::string& state, bool useSkill2 = false) override;
    void update(double dtMs) override;
    void showHPBar(double cur, double max) override;
    void stop() override;
    void play() override;
    [[nodiscard]] bool checkAtkPf() override { return false; }
    [[nodiscard]] bool checkSkillPf() override { return false; }
    void addSkillEffectMC(const Res& res) override;
    std::shared_ptr<engine::DisplayObject> addBuffView(const Res& res, bool autoDispose, bool onBackgroundLayer,
                                                       double x, double y, bool loop, bool fromSkillSheet,
                                                       bool useArmature) override;
    void removeBuffEffect(const std::shared_ptr<engine::DisplayObject>& effect) override;
    void removeAllBuffEffect() override;
    void addPlayerHitEffect() override;
    void showCritTips() override;
    void showCrit3Tips() override;
    void showOneShotAnima() override {}
    void mirrorAnimation() override;
    void showBeHitBySkill(double) override {}
    void showRevive() override;

    [[nodiscard]] const std::shared_ptr<engine::Armature>& armature() const { return _armature; }
    [[nodiscard]] const std::string& shownState() const { return _state; }
    [[nodiscard]] bool hpBarVisible() const;
    // The HP bar's fill, 0 … 1.
    [[nodiscard]] double hpBarFill() const;

private:
    class Figure;
    void build(const std::string& armatureName);
    void addEffectClip(const std::shared_ptr<engine::DisplayObject>& clip, bool back, double x, double y);
    // A one-shot tip above the HP bar, at 0.6 of its size.
    void showTip(const std::string& prefix);

    int _heroId;
    std::shared_ptr<Figure> _display;
    std::shared_ptr<engine::Armature> _armature;
    std::shared_ptr<engine::Sprite> _backLayer;
    std::shared_ptr<engine::Sprite> _frontLayer;
    std::shared_ptr<engine::Sprite> _hpBar;
    std::shared_ptr<engine::Quad> _hpFill;
    std::vector<std::shared_ptr<engine::DisplayObject>> _effects;
    std::string _state;
    bool _skill2 = false;
    double _hpTimer = 0;
};

}  // namespace varnholt
