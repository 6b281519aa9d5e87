#pragma once
// One scheduled spawn group of the monster pool: when it enters (−1: only when
// a script brings it in), its monsters built in advance in formation order,
// the level they take on entering, its announcement (0 none, 1 a large wave,
// other values a small one; the scene sets it to 0 once shown), whether it is
// a boss group (always announced) and the arena opponent's hero.
#include <memory>
#include <utility>
#include <vector>


namespace varnholt {

class HeroInfo;
class Monster;

struct MonsterPoolItemData {
    MonsterPoolItemData(int time, std::vector<std::shared_ptr<Monster>> monsters, int level, int warning, bool isBoss,
                        std::shared_ptr<HeroInfo> data = nullptr)
        : time(time),
          monsters(std::move(monsters)),
          level(level),
          warning(isBoss ? 1 : warning),
          isBoss(isBoss),
          data(std::move(data)) {}

    int time;
    std::vector<std::shared_ptr<Monster>> monsters;
    int level;
    int warning;
    bool isBoss;
    std::shared_ptr<HeroInfo> data;

    void dispose() { monsters.clear(); }
};

}  // namespace varnholt
