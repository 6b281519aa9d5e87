#pragma once
// One buff instance: its row, its remaining time and its effect graphics. So
// far the construction and the timing that the wall's invisibility needs; the
// effects on roles and the crossbow bonus getters join with the roles.
#include <climits>
#include <memory>
#include <vector>

namespace engine {
class DisplayObject;
}

namespace varnholt {

class BuffSDS;

class BuffModel {
public:
    // The duration is the row's lastTime (negative: for ever, 2^31 − 1 ms);
    // a forcedTime other than 0 replaces it.
    explicit BuffModel(int buffId, std::vector<std::shared_ptr<engine::DisplayObject>> effects = {}, int damage = 0,
                       int forcedTime = 0);

    [[nodiscard]] int buffId() const { return _buffId; }
    [[nodiscard]] const std::shared_ptr<const BuffSDS>& sds() const { return _sds; }
    [[nodiscard]] int type() const { return _type; }
    [[nodiscard]] int damage() const { return _damage; }
    [[nodiscard]] int timeLeft() const { return _timeLeft; }
    [[nodiscard]] int maxTime() const { return _maxTime; }
    // Kept whole: int(timeLeft − dt).
    void setTimeLeft(int ms) { _timeLeft = ms; }
    // Releases the effect graphics.
    void dispose();

    static constexpr int FOREVER = INT_MAX;

private:
    int _buffId;
    std::shared_ptr<const BuffSDS> _sds;
    int _type = 0;
    int _damage;
    int _timeLeft = 0;
    int _maxTime = 0;
    std::vector<std::shared_ptr<engine::DisplayObject>> _effects;
};

}  // namespace varnholt
