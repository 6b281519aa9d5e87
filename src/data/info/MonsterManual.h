#pragma once
// The kinds of monster (hero-table ids) the player has met, in the order met.
// The battle announces a kind once, on its first meeting; the list is filled
// from the login record and only grows during a run.
#include <vector>

namespace varnholt {

class MonsterManual {
public:
    MonsterManual() = delete;

    // Appends every id; it does not clear the list.
    static void init(const std::vector<int>& ids);
    [[nodiscard]] static bool containMonster(int id);
    // Appends the id, also when it is there already (callers ask first).
    static void addMonster(int id);

    // For tests: an empty list, as at program start.
    static void clear();

private:
    static std::vector<int>& list();
};

}  // namespace varnholt
