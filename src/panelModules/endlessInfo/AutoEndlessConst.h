#pragma once
// The two choices of an automatic endless run. The value is also the type the
// server is sent; the target floor and the jade price are the player state's,
// from the floor the last run reached, at the moment they are read.
namespace varnholt {

class AutoEndlessConst {
public:
    AutoEndlessConst() = delete;

    static constexpr int LEFT = 1;   // to half the last run's floor, 2 jade a floor
    static constexpr int RIGHT = 2;  // to four fifths of it, 5 jade a floor

    [[nodiscard]] static int targetLevel(int choice);
    [[nodiscard]] static int cost(int choice);
    // The endless mode while the run goes on.
    [[nodiscard]] static int mode(int choice);
    // The choice of an automatic mode (LEFT for any other mode).
    [[nodiscard]] static int choiceOfMode(int mode);
};

}  // namespace varnholt
