#pragma once
// The stage and the battle field in pixels of the 960 × 640 design. The stage
// size is set once at start-up by the display root for the screen's shape; all
// else is fixed. The battle grid: GAME_V_MAX rows (lanes 0 to 6) of GAME_H_MAX
// cells of POS_INTER pixels, counted from the wall line at WALL_POS_X; row i
// lies at y = POS_OFFSET_Y + POS_INTER × i.
namespace varnholt {

class GameConstData {
public:
    GameConstData() = delete;

    static inline int STAGE_WIDTH = 960;
    static inline int STAGE_HEIGHT = 640;
    static inline int INGAME_WIDTH = 960;
    static inline int INGAME_HEIGHT = 640;

    static constexpr int WALL_POS_X = 170;
    static constexpr int RANGE_ATK_POS_X = 580;
    static constexpr int BOLT_X = 60;
    static constexpr int BOLT_Y = 320;
    static constexpr int POS_INTER = 70;
    static constexpr int POS_INTER_HALF = POS_INTER / 2;
    static constexpr int GAME_H_MAX = 10;
    static constexpr int GAME_V_MAX = 7;
    static constexpr int POS_OFFSET_Y = 160;
    // Height per width of the design, from the initial stage size.
    static constexpr double ASPECT_RATIO = 640.0 / 960.0;
    // The smallest height per width the display root fills (16 : 9).
    static constexpr double MIN_RATIO = 9.0 / 16.0;
    static constexpr double BOSS_VIEW_SCALE = 1;

    // A touch's global position on the battle field, through the scene
    // container's offset and scale; cut toward zero.
    [[nodiscard]] static int getTouchX(double globalX);
    [[nodiscard]] static int getTouchY(double globalY);
    // The margins of the 960 × 640 design inside a larger stage.
    [[nodiscard]] static int getDetalX() { return (STAGE_WIDTH - 960) / 2; }
    [[nodiscard]] static int getDetalY() { return (STAGE_HEIGHT - 640) / 2; }
    // The offset against a 1138-pixel-wide layout (16 : 9 at a height of 640),
    // negative on narrower stages; the world map places itself by it.
    [[nodiscard]] static int getDetalX2() { return (STAGE_WIDTH - 1138) / 2; }
};

}  // namespace varnholt
