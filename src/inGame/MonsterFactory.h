#pragma once
// The role factory and the battle grid: 10 columns × 7 rows of 70-px cells in
// front of the wall line x = 170; row r is the line y = 160 + 70r and column c
// has its centre at x = 205 + 70c. So far the grid conversions and the release
// of the spawn pools that the registry's teardown calls; the creation table
// and the monster pool join with the roles.
namespace varnholt {

class MonsterFactory {
public:
    MonsterFactory() = delete;

    [[nodiscard]] static double getPosxByGridX(int column) { return 205 + 70.0 * column; }
    [[nodiscard]] static double getPosyByGridY(int row) { return 160 + 70.0 * row; }

    // Releases and empties the spawn pools; nothing is pooled yet.
    static void clear() {}
};

}  // namespace varnholt
