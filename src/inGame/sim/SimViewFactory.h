#pragma once
// The simulator's battle view factory: SimRoleViews timed as the product's
// views time the same role (or, for tests' fixture roles, by a script: one
// for every role, or one per hero row), plain sprites for traps and effects,
// and sizes from a table (40 × 40 by default). It keeps every role view it
// made, so tests can read their logs.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "inGame/sim/SimRoleView.h"
#include "inGame/view/IBattleViewFactory.h"

namespace varnholt {

class SimViewFactory : public IBattleViewFactory {
public:
    SimViewFactory() = default;

    // The product's timing for every role without a script of its own (the
    // battle driver's battles); off, the fixture script for every role.
    void setProductTiming(bool on) { _productTiming = on; }
    // A script for every role view made from now on, and for one hero row.
    void setTable(SimRoleView::Table table) { _table = std::move(table); }
    void setTable(int heroId, SimRoleView::Table table) { _tables[heroId] = std::move(table); }
    // Off, no skill clip is made (nothing drawn, no sheet asked for); on, the
    // product's clip of the skill sheet.
    void setSkillArt(bool on) { _skillArt = on; }
    [[nodiscard]] std::shared_ptr<engine::MovieClip> makeSkillClip(const std::string& name, double pivotX,
                                                                  double pivotY) override;
    // The size sizeOf answers for every view.
    void setSize(Size size) { _size = size; }

    [[nodiscard]] std::shared_ptr<IRoleView> makeRoleView(RoleViewKind kind, int heroId, int level = 1,
                                                          int masterHeroId = 0) override;
    [[nodiscard]] std::shared_ptr<engine::DisplayObject> makeTrapView(const Res& res) override;
    [[nodiscard]] std::shared_ptr<engine::DisplayObject> makeEffectView(const Res& res) override;
    // A plain sprite standing for the armature (none for an empty name).
    [[nodiscard]] std::shared_ptr<engine::DisplayObject> makeSkillArmature(const std::string& name, bool removeAtEnd,
                                                                           bool stopAtEnd) override;
    [[nodiscard]] Size sizeOf(const engine::DisplayObject& view) const override;

    // The role views made so far, in order (held weakly: a disposed role's view goes).
    [[nodiscard]] std::vector<std::shared_ptr<SimRoleView>> views() const;
    [[nodiscard]] std::shared_ptr<SimRoleView> lastView() const;

private:
    std::optional<SimRoleView::Table> _table;
    bool _productTiming = false;
    bool _skillArt = true;
    std::map<int, SimRoleView::Table> _tables;
    Size _size{40, 40};
    std::vector<std::weak_ptr<SimRoleView>> _made;
};

}  // namespace varnholt
