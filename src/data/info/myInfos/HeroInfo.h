#pragma once
// A hero as the client knows it. For now only what the line-up and the local
// record use: its ids, its line-up state and its remembered battle cell;
// experience, grade, equipment and skills join with the owned heroes.
namespace varnholt {

class HeroInfo {
public:
    HeroInfo(int id, int sid) : id(id), sid(sid) {}
    virtual ~HeroInfo() = default;

    int id = 0;   // row id in the hero table
    int sid = 0;  // server id of this hero; 0 for a hero the player does not own
    // Line-up slot: -1 not in the line-up, 0 the main hero, 1 and up the others.
    int loc = -1;
    // Remembered battle-grid cell: column 0..9, row 0..6.
    int inGamePosX = 0;
    int inGamePosY = 0;

    [[nodiscard]] bool isWorking() const { return _isWorking; }
    // A change of the working state puts the hero back on column 0, row 0.
    void setIsWorking(bool value) {
        if (value == _isWorking) return;
        _isWorking = value;
        inGamePosX = 0;
        inGamePosY = 0;
    }

private:
    bool _isWorking = false;
};

}  // namespace varnholt
