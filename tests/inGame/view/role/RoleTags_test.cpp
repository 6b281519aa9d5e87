// The roles' HP bars and name labels on the battle field: drawn with their
// roles in their rows' layers, so that a role one row lower, drawn later,
// covers the name hanging at the foot of the role above, as it covers the
// rest of that role. Keeps battle-names.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "data/gameConst/LevelConst.h"
#include "engine/display/Pixels.h"
#include "engine/display/Sprite.h"
#include "inGame/GameFactory.h"
#include "inGame/model/role/Hero.h"
#include "inGame/ui/PlacementFixture.h"
#include "inGame/ui/SettingGamePanel.h"
#include "inGame/view/role/ARoleView.h"
#include "inGame/view/role/HpBar.h"
#include "toolkit/slComponent/GameLab.h"

using namespace varnholt;

namespace {

using RoleTags = vtest::PlacementFixture;

bool samePixel(const engine::Pixels& a, const engine::Pixels& b, int x, int y) {
    const std::size_t i = (std::size_t(y) * std::size_t(a.width) + std::size_t(x)) * 4;
    return std::memcmp(&a.rgba[i], &b.rgba[i], 4) == 0;
}

bool nearWhite(const engine::Pixels& p, int x, int y) {
    const std::size_t i = (std::size_t(y) * std::size_t(p.width) + std::size_t(x)) * 4;
    return p.rgba[i] >= 240 && p.rgba[i + 1] >= 240 && p.rgba[i + 2] >= 240;
}

// Within the rectangle (stage space), the pixels that the tag draws (those
// that differ between `shown` and `hidden`; with `whiteOnly` only the white
// glyph cores, since the glow's soft edge blends with what lies behind): how
// many there are, and how many of them `field` draws differently.
struct Covered {
    int drawn = 0, differing = 0;
};
Covered coveredIn(const engine::Pixels& shown, const engine::Pixels& hidden, const engine::Pixels& field,
                  const engine::Rectangle& r, bool whiteOnly = false) {
    Covered c;
    const int x0 = std::max(0, int(std::floor(r.x))), y0 = std::max(0, int(std::floor(r.y)));
    const int x1 = std::min(shown.width, int(std::ceil(r.right()))), y1 = std::min(shown.height, int(std::ceil(r.bottom())));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (samePixel(shown, hidden, x, y) || (whiteOnly && !nearWhite(shown, x, y))) continue;
            ++c.drawn;
            if (!samePixel(shown, field, x, y)) ++c.differing;
        }
    return c;
}

}  // namespace

// Three heroes down one column, each 70 px below the one before: each one's
// name and bar are drawn in its own row's layer; the body of the hero below
// reaches over the foot line of the one above and covers its name there,
// while nothing covers the tags of the lowest.
TEST_F(RoleTags, ALowerRowsBodyCoversTheNameOfTheRowAbove) {
    start(LevelConst::TYPE_NORMAL, 1003, {{10001, 2, 2}, {10002, 2, 3}, {10003, 2, 4}});
    SettingGamePanel::open()->playTheGame();
    battle->frames(2);
    GameFactory::pause();
    ASSERT_EQ(GameFactory::heros.size(), 3u);

    std::vector<std::shared_ptr<ARoleView>> views;
    for (const auto& hero : GameFactory::heros) {
        auto view = std::dynamic_pointer_cast<ARoleView>(hero->roleView);
        ASSERT_TRUE(view && view->nameLabel() && view->hpBar());
        const auto& row = GameFactory::lineContainer(hero->vIndex());
        EXPECT_TRUE(row->contains(view->nameLabel().get())) << "the name in its row's layer";
        EXPECT_TRUE(row->contains(view->hpBar().get())) << "the bar in its row's layer";
        views.push_back(view);
    }
    std::sort(views.begin(), views.end(),
              [](const auto& a, const auto& b) { return a->displayObject()->y() < b->displayObject()->y(); });

    const auto all = battle->headless().frame();
    battle->headless().keep("battle-names");
    for (std::size_t i = 0; i < views.size(); ++i) {
        SCOPED_TRACE(views[i]->nameLabel()->text());
        const bool lowest = i + 1 == views.size();
        for (std::size_t j = 0; j < views.size(); ++j) views[j]->animationLayer()->setVisible(j == i);
        const auto alone = battle->headless().frame();
        for (const std::shared_ptr<engine::DisplayObject>& tag :
             {std::static_pointer_cast<engine::DisplayObject>(views[i]->nameLabel()),
              std::static_pointer_cast<engine::DisplayObject>(views[i]->hpBar())}) {
            tag->setVisible(false);
            const auto without = battle->headless().frame();
            tag->setVisible(true);
            const bool label = tag == views[i]->nameLabel();
            const auto c = coveredIn(alone, without, all, tag->getBounds(nullptr), label);
            EXPECT_GT(c.drawn, 20) << "the tag shows";
            if (lowest) {
                EXPECT_EQ(c.differing, 0) << "nothing over the lowest row's tags";
            } else if (label) {
                EXPECT_GT(c.differing, 0) << "the body below covers the name";
            }
        }
        for (const auto& view : views) view->animationLayer()->setVisible(true);
    }
}
