#pragma once
// The cooldown a hero's skill button counts: its length (the skill's cooldown,
// stretched by the player's arena rank; the hero's lord skill shortens it once,
// when it first begins), the time left, and whether it runs. The button is
// ready while it does not run. The HUD's skill buttons (SkillInGameBtn) and
// the simulator's HUD count it alike.
#include <algorithm>

namespace varnholt {

class Hero;
class SkillInfo;

class SkillCooldown {
public:
    SkillCooldown() = default;
    explicit SkillCooldown(const SkillInfo& info);

    // Starts it from its whole length (the hero's lord skill applied once).
    void begin(const Hero* hero);
    // The HUD's refresh after elapsedMs: the time left drops while it runs on
    // an enabled button; true when it is over (a cooldown of no length, bad
    // skill data, is over at the first refresh).
    [[nodiscard]] bool elapse(int elapsedMs, bool enabled) {
        if (_running && enabled) _remain -= elapsedMs;
        return _remain < 0 || (_running && enabled && _length <= 0);
    }
    void end() {
        _remain = 0;
        _running = false;
    }

    [[nodiscard]] bool running() const { return _running; }
    [[nodiscard]] int length() const { return _length; }
    [[nodiscard]] int remain() const { return _remain; }
    // How far it has come, 0 to 1.
    [[nodiscard]] double progress() const {
        return _length > 0 ? std::clamp(1 - static_cast<double>(_remain) / _length, 0.0, 1.0) : 1;
    }

private:
    int _length = 0;
    int _remain = 0;
    bool _running = false;
    bool _adjusted = false;
};

}  // namespace varnholt
