#pragma once
// The nine plank layouts (boards) of sea battles. A board is 7 rows (the battle
// rows 0–6) of 12 cells from the wall outwards; cell c of row r covers x from
// 170 + 70·c to 240 + 70·c. 0 is water, 2, 3 and 4 are three looks of plank
// ("board_2" … "board_4" of the map atlas). In every row the planks form one
// run from the wall, followed only by water. A scene level's `seaBattle` value
// (1–9) numbers its board.
#include <array>
#include <memory>

namespace engine {
class DisplayObjectContainer;
}

namespace varnholt {

class SeaBattleUtil {
public:
    SeaBattleUtil() = delete;

    using Board = std::array<std::array<int, 12>, 7>;

    // Board n is entry n − 1.
    static const std::array<Board, 9> types;

    // The x of a row's land edge: 170 + 70 × the planks before the first water
    // cell. 170 (the wall line) means the row has no land; 1010 lies beyond the
    // field (land all the way). Board numbers outside 1–9 give 170.
    [[nodiscard]] static int landEdge(int board, int row);

    // Draws board n into the battle scene, from the battle's map atlas: ten
    // looping water clips ("anima_1_view", 24 a second, on the battle juggler,
    // each from a start frame of the presentation stream) straight on the
    // scene, then a "board_" + value image for every plank cell, on top of
    // its row's bottom layer. Board numbers outside 1–9 draw nothing.
    static void addBoard(const std::shared_ptr<engine::DisplayObjectContainer>& scene, int n);
};

}  // namespace varnholt
