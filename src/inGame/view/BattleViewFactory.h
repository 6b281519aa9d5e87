#pragma once
// The product's battle view factory: the real role views by kind, trap and
// effect clips from the loaded art, and sizes read from the displays.
#include "inGame/view/IBattleViewFactory.h"

namespace varnholt {

class BattleViewFactory : public IBattleViewFactory {
public:
    [[nodiscard]] std::shared_ptr<IRoleView> makeRoleView(RoleViewKind kind, int heroId, int level = 1,
                                                          int masterHeroId = 0) override;
    [[nodiscard]] std::shared_ptr<engine::DisplayObject> makeTrapView(const Res& res) override;
    // Effect clips of the in-battle object atlas play at 24 frames a second
    // unless made with a rate of their own.
    static constexpr double EFFECT_FPS = 24;
    [[nodiscard]] std::shared_ptr<engine::DisplayObject> makeEffectView(const Res& res) override;
    [[nodiscard]] std::shared_ptr<engine::DisplayObject> makeEffectClip(const Res& res, double fps) override;
    // A SimpleDBSkillMC of that name.
    [[nodiscard]] std::shared_ptr<engine::MovieClip> makeSkillClip(const std::string& name, double pivotX,
                                                                  double pivotY) override;
    [[nodiscard]] std::shared_ptr<engine::DisplayObject> makeSkillArmature(const std::string& name, bool removeAtEnd,
                                                                           bool stopAtEnd) override;
    [[nodiscard]] Size sizeOf(const engine::DisplayObject& view) const override;
};

}  // namespace varnholt
