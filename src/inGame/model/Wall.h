#pragma once
// The city wall on the battle field: one of three looks by the share of HP it
// has left ("wall_1" … "wall_3" of the map atlas), its breaking sound, the
// invisibility buff with its tint, the 30-second re-use window after each
// ordinary invisibility (bosses answer a second one within it by taking it off),
// the effect clips of skills that act on the wall, and the wall-talent samples
// of the battle statistics.
//
// The wall's HP lives in the in-battle player data (MyInGameDataInfo); the
// battle scene owns the wall, switches its look from the HP and updates it once
// per frame outside both pauses, so its timers run on battle time. The sprite
// is also a layer for others (catapult stones put their wall-hit clips on it).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"

namespace engine {
class ColorMatrixFilter;
class Image;
}  // namespace engine

namespace varnholt {

class BuffModel;

class Wall : public engine::Sprite {
public:
    static constexpr int INVI_PERIOD = 30000;
    // The buff of the talent "invisible when broken".
    static constexpr int TALENT_INVI_BUFF = 81030000;

    // Shows look `state` (1–3); a worse look than intact plays the breaking
    // sound and may grant the talent invisibility.
    void setState(int state);
    [[nodiscard]] int wallState() const { return _wallState; }
    // Once per frame outside the object pause.
    void update(double dt);
    // Only the wall invisibility is kept; forced ones (support item, talent)
    // neither start nor test the re-use window.
    void addBuff(int buffId, int timeMs = 0, bool forced = false);
    void removeInvi();
    [[nodiscard]] bool isInvi() const;
    // Plays a skill's effect clip on the wall; nothing for an empty name.
    void addSkillEffectMC(const std::vector<std::string>& res, bool once = true, int removeAfterMs = -1);
    void showWallInviEffect(bool on);
    void dispose() override;

    // Set when an ordinary invisibility came while the window of the last one
    // was still running; bosses read and clear it.
    bool inviBelowPeriod = false;

    [[nodiscard]] int inviTimer() const { return _inviTimer; }
    [[nodiscard]] double tintCount() const { return _count; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& view() const { return _view; }
    [[nodiscard]] const std::vector<std::shared_ptr<BuffModel>>& buffs() const { return _buffs; }

private:
    void removeBuff(const std::shared_ptr<BuffModel>& buff);
    void applyTint();

    double _count = 1;
    std::shared_ptr<engine::ColorMatrixFilter> _filter;
    int _l = 1;
    std::shared_ptr<engine::Image> _view;
    int _wallState = 0;
    int _antiHackCount = 0;
    int _inviTimer = 0;
    std::vector<std::shared_ptr<BuffModel>> _buffs;
};

}  // namespace varnholt
