#pragma once
// One buff instance: its row, its remaining time and its effect graphics. The
// roles (ARole), the wall and the crossbow keep lists of them, each with its
// own rules; the crossbow reads its bonus getters when it gains or loses one.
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
    ~BuffModel();
    BuffModel(const BuffModel&) = delete;
    BuffModel& operator=(const BuffModel&) = delete;

    [[nodiscard]] int buffId() const { return _buffId; }
    [[nodiscard]] const std::shared_ptr<const BuffSDS>& sds() const { return _sds; }
    [[nodiscard]] int type() const { return _type; }
    [[nodiscard]] int damage() const { return _damage; }
    [[nodiscard]] int timeLeft() const { return _timeLeft; }
    [[nodiscard]] int maxTime() const { return _maxTime; }
    // Kept whole: int(timeLeft − dt).
    void setTimeLeft(int ms) { _timeLeft = ms; }
    // The effects still alive. The view's layer owns each; the buff only
    // points at it, so an effect the view already released (all buffs off,
    // the view gone) is not released a second time.
    [[nodiscard]] std::vector<std::shared_ptr<engine::DisplayObject>> effects() const;

    // The crossbow's bonuses, from the battle's crossbow values at the moment
    // of reading: attack, hit quality and shot rate by bowAttrPercentAdd per
    // cent, and the critical rate by that many points.
    [[nodiscard]] int bowAtkAdd() const;
    [[nodiscard]] int bowHitQualityAdd() const;
    [[nodiscard]] int bowShotFreqAdd() const;
    [[nodiscard]] int bowCritPercentAdd() const;

    // Releases the effect graphics (clips leave the battle juggler first) and
    // drops the row; a second call does nothing more.
    void dispose();

    static constexpr int FOREVER = INT_MAX;

private:
    int _buffId;
    std::shared_ptr<const BuffSDS> _sds;
    int _type = 0;
    int _damage;
    int _timeLeft = 0;
    int _maxTime = 0;
    std::vector<std::weak_ptr<engine::DisplayObject>> _effects;
};

}  // namespace varnholt
