#pragma once
// Synthetic battle objects for the registry and frame-loop tests: an object
// that counts its updates, and a monster with a chosen row and hit height.
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"
#include "inGame/model/base/GameObject.h"
#include "inGame/sim/SimRoleView.h"
#include "inGame/model/role/monsters/Monster.h"

namespace vtest {

// Counts its updates and the dt they were given.
class UpdateProbe : public varnholt::GameObject {
public:
    explicit UpdateProbe(ViewPtr view = nullptr, bool join = true) : GameObject(std::move(view), join) {}
    void update(double dt) override {
        ++updates;
        lastDt = dt;
    }
    int updates = 0;
    double lastDt = 0;
};

class TestMonster : public varnholt::Monster {
public:
    TestMonster(int row, int height)
        : Monster(0, std::make_shared<varnholt::SimRoleView>(0, varnholt::SimRoleView::scriptedTable()), row) {
        areaHeightCount = height;
    }
    void update(double) override { ++updates; }
    int updates = 0;
};

inline std::shared_ptr<TestMonster> makeMonster(int row, int height = 1) {
    auto m = varnholt::GameObject::create<TestMonster>(row, height);
    m->addToScene();
    return m;
}

// True when the list holds the object.
template <class List, class T>
bool holds(const List& list, const std::shared_ptr<T>& object) {
    for (const auto& p : list)
        if (p.get() == object.get()) return true;
    return false;
}

}  // namespace vtest
