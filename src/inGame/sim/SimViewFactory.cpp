#include "inGame/sim/SimViewFactory.h"

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "utils/GameUtils.h"

namespace varnholt {

// The most specific source wins: this hero's script, then the general script, then the product's
// timing if switched on, and last the stock script. The view gets its own copy of the table, so a
// later setTable() does not reach it.
std::shared_ptr<IRoleView> SimViewFactory::makeRoleView(RoleViewKind kind, int heroId, int, int) {
    auto it = _tables.find(heroId);
    auto view = it != _tables.end() ? std::make_shared<SimRoleView>(heroId, it->second)
                : _table            ? std::make_shared<SimRoleView>(heroId, *_table)
                : _productTiming    ? std::make_shared<SimRoleView>(kind, heroId)
                                    : std::make_shared<SimRoleView>(heroId, SimRoleView::scriptedTable());
    view->init();
    _made.push_back(view);
    return view;
}

std::shared_ptr<engine::DisplayObject> SimViewFactory::makeTrapView(const Res&) {
    auto view = std::make_shared<engine::Sprite>();
    view->setTouchable(false);
    return view;
}

std::shared_ptr<engine::DisplayObject> SimViewFactory::makeEffectView(const Res& res) { return makeTrapView(res); }

std::shared_ptr<engine::DisplayObject> SimViewFactory::makeSkillArmature(const std::string& name, bool, bool) {
    return name.empty() ? nullptr : makeTrapView({name});
}

std::shared_ptr<engine::MovieClip> SimViewFactory::makeSkillClip(const std::string& name, double pivotX,
                                                                double pivotY) {
    return _skillArt ? GameUtils::createSkillMC(name, pivotX, pivotY, false, true) : nullptr;
}

IBattleViewFactory::Size SimViewFactory::sizeOf(const engine::DisplayObject&) const { return _size; }

std::vector<std::shared_ptr<SimRoleView>> SimViewFactory::views() const {
    std::vector<std::shared_ptr<SimRoleView>> alive;
    // Expired entries are skipped and not erased, so the rest keep the order of their making.
    for (const auto& weak : _made)
        if (auto view = weak.lock()) alive.push_back(std::move(view));
    return alive;
}

// Searches from the newest back and gives null when no view is left alive.
std::shared_ptr<SimRoleView> SimViewFactory::lastView() const {
    for (auto it = _made.rbegin(); it != _made.rend(); ++it)
        if (auto view = it->lock()) return view;
    return nullptr;
}

}  // namespace varnholt
