#pragma once
// What four heroes' special skills do to the battle beyond their cast type,
// as model code on the battle stream and the battle juggler. A caster's view
// step runs it for every skill row whose special-animation key is one of
// these, before the animation itself (which only draws, from the record of
// the cast below), so a battle without views plays the same:
//  - "诸葛亮": draws the element 0 fire, 1 ice, 2 lightning (Random::battle()
//    .integer(3)) at each cast; one value shared by every cast of either
//    side, 0 before the first, kept between battles. Cast type 99 gives each
//    target the hit debuff of that index.
//  - "黄月英": takes the areaHCount most crowded rows at the cast (the gates)
//    and again 11/24 s later, when the oxen set off from x 170 and run to x
//    960 in 2 s; at every advance of the battle juggler while they run, for
//    the player's side, every monster of an ox row standing left of the
//    oxen's front (their x + half the ox view's width, by the view factory's
//    size query) is set at the front (charmed ones never; bosses never, but
//    for skill 300220, which spares only raid bosses), and every monster of
//    those rows is held on land and at x ≤ 925. The enemy side pushes nothing.
//  - "陆逊": a sweep of fire traps, each at 0.1 · (column − 3) s (at once when
//    that is not positive): rows 1 and 5 columns 4–7, rows 2 and 4 columns
//    5–8, rows 0, 3 and 6 columns 6–9 (28 traps); for skill 300217 columns
//    2–8, 3–9 and 4–10 (49). The enemy side mirrors each column to 10 − c.
//  - "于吉": 1, 2 or 3 centres (skills 300053, 300153, 300253; none for any
//    other id) drawn independently among the cells on which no filed hero
//    stands; at 13/24 s a trap on every cell of their crosses but the centres.
// Traps carry the cast's damage and, for the enemy side, isFromBoss.
//
// Each cast keeps a record of what it chose and did, readable by caster and
// cast for as long as its effects last (to the last trap's end, the oxen's
// end, the element rain's end); the battle's end drops them all.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class DisplayObject;
}

namespace varnholt {

class ARole;
class SkillSDS;

// The record of one cast of an acting special skill.
struct SpecSkillCast {
    // One trap the cast lays: its cell and its time after the cast (s).
    struct TrapCell {
        int column = 0;
        int row = 0;
        double time = 0;
        bool operator==(const TrapCell&) const = default;
    };

    std::string key;
    int skillId = 0;
    int side = 1;
    // The caster's acting casts so far, this one included (from 1).
    int serial = 0;
    // The battle time of the cast (ms).
    int startMs = 0;

    // "诸葛亮": the element drawn by this cast.
    int element = 0;
    // "黄月英": the rows of the gates (at the cast) and of the oxen (taken when
    // they set off; empty before), the oxen's x and half width, and whether
    // they run. The oxen's front is oxX + oxHalfWidth.
    std::vector<int> gateRows;
    std::vector<int> oxRows;
    double oxX = 170;
    double oxHalfWidth = 0;
    bool oxRunning = false;
    [[nodiscard]] double oxFront() const { return oxX + oxHalfWidth; }
    // "于吉": the centres as (column, row), in draw order.
    std::vector<std::pair<int, int>> centres;
    // "陆逊", "于吉": every trap of the cast in laying order, and how many of
    // them are laid so far.
    std::vector<TrapCell> traps;
    int trapsLaid = 0;
    // The cast's effects have all ended.
    bool ended = false;
};

class SpecSkillLogic {
public:
    SpecSkillLogic() = delete;

    static constexpr double OX_START = 11.0 / 24;
    static constexpr double OX_RUN = 2;
    static constexpr double OX_FROM_X = 170;
    static constexpr double OX_TO_X = 960;
    static constexpr double YUJI_TRAP_TIME = 13.0 / 24;
    // How long the element rain of "诸葛亮" lasts after the cast (s).
    static constexpr double RAIN_END = 36.0 / 24 + 83.0 / 84;

    // The four keys.
    [[nodiscard]] static bool acts(const std::string& key);
    // Runs the effects of the row's key for one cast (nothing for another
    // key); damage is the caster's skill damage, side 1 the player's side and
    // −1 the enemy's. Returns the cast's record (null for another key).
    static std::shared_ptr<const SpecSkillCast> run(const ARole& caster, const SkillSDS& skill, int damage,
                                                    int side = 1);

    // The element of "诸葛亮" drawn last (0 before the first cast).
    [[nodiscard]] static int zhugeliangRandomInt() { return _randomInt; }
    // The records of the caster's casts whose effects still last, oldest first.
    [[nodiscard]] static std::vector<std::shared_ptr<const SpecSkillCast>> casts(const ARole& caster);
    // The record of the caster's cast of that serial; null once it ended.
    [[nodiscard]] static std::shared_ptr<const SpecSkillCast> cast(const ARole& caster, int serial);
    // The record of the cast run last (the one whose animation is called next).
    [[nodiscard]] static std::shared_ptr<const SpecSkillCast> last();

    // The view of one trap cell of a skill: the armature of res's name (looping,
    // kept) when skeletal, else the view factory's trap clip of res on the
    // battle juggler; null without a factory or a name.
    [[nodiscard]] static std::shared_ptr<engine::DisplayObject> trapView(const std::vector<std::string>& res,
                                                                       bool skeletal);

    // Yu Ji's centre count by skill id.
    [[nodiscard]] static int yuJiCentres(int skillId);
    // Lu Xun's trap cells in laying order (player's side).
    [[nodiscard]] static std::vector<SpecSkillCast::TrapCell> luxunTraps(int skillId);

private:
    static inline int _randomInt = 0;
};

}  // namespace varnholt
