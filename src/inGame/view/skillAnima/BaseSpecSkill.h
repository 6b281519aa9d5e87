#pragma once
// The base of every special skill animation. A member overrides show(), which
// call() reaches with the caster's position cut to whole pixels; show() runs
// the base step first (baseStep: the container made and put on the battle's
// top layer at the first cast, emptied, mirrored about the stage for an arena
// opponent's cast, direction −1) and then draws.
//
// Everything after the first moment runs on the battle clocks: delays are
// calls on the battle juggler (bound to the battle, so the teardown drops
// them), moves linear tweens on it, sheet clips on it, armatures on the battle
// skeleton clock. A timed step holds the container weakly and runs only while
// the container lives: after dispose() or the teardown it draws nothing.
// Finished casts leave their empty container on the top layer until the
// battle's teardown clears the field.
//
// Graphics come from the skill row as triples [name, pivot x, pivot y]; an
// empty name or a sheet or skeleton set that is not loaded draws nothing of
// that graphic, and the rest of the show goes on.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "inGame/view/skillAnima/ISpecSkillAnima.h"
#include "inGame/view/skillAnima/SimpleDBSkillMC.h"

namespace varnholt {

class SkillSDS;

class BaseSpecSkill : public ISpecSkillAnima {
public:
    // One graphic of a skill row: a name and the point of it placed at the
    // drawing position.
    struct Res {
        std::string name;
        double pivotX = 0;
        double pivotY = 0;
    };
    // How a sheet clip plays: once on the battle juggler and then removed and
    // released, looping on it, or on no clock (it shows its first frame).
    enum class Play { Once, Loop, Still };

    void call(int skillId, double x, double y, double damage = 0, int direction = 1) final;
    // Removes the container from the top layer and releases it with
    // everything in it; the steps still pending then draw nothing.
    void dispose() override;
    // No timed step of the show is left and its container holds nothing.
    [[nodiscard]] bool finished() const override;

    // The drawing container (null before the first cast) and the direction of
    // the last cast.
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& container() const { return _container; }
    [[nodiscard]] int scaleX() const { return _scaleX; }

    // A row's graphic as a triple; an absent field reads ["", 0, 0].
    [[nodiscard]] static Res res(const std::vector<std::string>& triple);
    // Triple k of a plain list read in groups of three (an empty one when short).
    [[nodiscard]] static Res resAt(const std::vector<std::string>& list, std::size_t k);

    // A clip of the skill sheet of that name with the frames name + suffix
    // (null when the name is empty or the sheet is not loaded), at the
    // position with the graphic's pivot.
    [[nodiscard]] static std::shared_ptr<engine::MovieClip> sheetClip(const Res& graphic, double fps, Play play,
                                                                      double x, double y,
                                                                      const std::string& suffix = "_view_");
    // A skeletal effect of the set of that name at the position (null for an
    // empty name); the flags are SimpleDBSkillMC's.
    [[nodiscard]] static std::shared_ptr<SimpleDBSkillMC> armature(const std::string& name, double x, double y,
                                                                    bool disposeWhenEnd = true,
                                                                    bool stopAtEnd = false, int plays = -1);

    // Centres the pivot of the graphic on its own picture.
    static void centrePivot(engine::DisplayObject& graphic);

protected:
    virtual void show(int skillId, int casterX, int casterY, int damage, int dir) = 0;

    // The base step: keeps the direction, makes the container on the first
    // cast (on top of the battle's top layer), empties it and mirrors it for
    // direction −1 (scale −1 at x = STAGE_WIDTH), else scale 1 at x 0.
    void baseStep(int dir);
    // For a member that draws by the caster's place: the caster's x as the
    // mirrored container has it (STAGE_WIDTH − x for direction −1), after the
    // base step.
    [[nodiscard]] int flip(int casterX, int dir);
    // The same, then the container set back to scale 1 at x 0 (members that
    // draw at role positions or fixed field points).
    void baseStepUnmirrored(int dir);

    // The field in the members' terms: row r's line, column c's centre, the
    // caster's row L (clamped to 0 … 6) and column G (clamped to 0 … 9) from
    // its position, the area column A(k) of a row's areaHCount (unclamped),
    // and whether a cell lies on the field (columns 0 … 10, rows 0 … 6).
    // Rounding takes halves up.
    [[nodiscard]] static int rowY(int row) { return 160 + 70 * row; }
    [[nodiscard]] static int cellX(int column) { return 205 + 70 * column; }
    [[nodiscard]] static int roundHalfUp(double value);
    [[nodiscard]] static int casterRow(int y);
    [[nodiscard]] static int casterColumn(int x);
    [[nodiscard]] static int areaColumn(int x, int areaHCount, int k);
    [[nodiscard]] static bool onField(int column, int row) {
        return column >= 0 && column <= 10 && row >= 0 && row <= 6;
    }
    // The row count of a row's bulletVCount: 16 for a negative one.
    [[nodiscard]] static int rowCount(const SkillSDS& skill);
    // Of the rowCount rows centred on the caster's (the first at L − int(n/2)),
    // the indexes 0 … n − 1 of those on the field.
    [[nodiscard]] static std::vector<int> fieldRowsAround(const SkillSDS& skill, int casterY);
    // A(k), L and G of the caster.
    struct Place {
        int a;
        int l;
        int g;
    };
    [[nodiscard]] static Place place(int casterX, int casterY, int areaHCount, int k) {
        return {areaColumn(casterX, areaHCount, k), casterRow(casterY), casterColumn(casterX)};
    }
    // The areaHCount held within 1 … 7 for a choice of rows (one trace line
    // when it lies outside).
    [[nodiscard]] static int heldRowCount(const SkillSDS& skill);
    // The most crowded rows with the caster's row first: by monsters for the
    // player's side, by the player's heroes for direction −1.
    [[nodiscard]] static std::vector<int> crowdedRows(const SkillSDS& skill, int casterRow, int dir);

    // The strikes of the members that hit the enemies nearest the wall: one
    // for each of the row's randomHitCount (six at most), at the times of the
    // strike rhythm (12, 20, 26, 27, 29 and 31 24ths of a second), on the up
    // to four spread-out monsters nearest the wall (for direction other than
    // 1 the player's heroes), then on random points of the field. Targets and
    // points are fixed here, at the cast.
    struct Strike {
        double delay = 0;
        int x = 0;
        int y = 0;
    };
    [[nodiscard]] static std::vector<Strike> strikePoints(const SkillSDS& skill, int dir);
    // Up to n marked roles: the nearest live bosses (topped up with live
    // monsters) for a direction above 0, else the player's foremost live
    // heroes; positions cut to whole pixels.
    struct Mark {
        int x = 0;
        int y = 0;
    };
    [[nodiscard]] static std::vector<Mark> markTargets(int n, int dir);
    // The show of a member the heroes' data gives no more than a graphic: the
    // row's resShow at the caster (flipped), an armature when the row's
    // graphics are skeletal, else a sheet clip at 24 frames a second, played
    // once.
    void showAtCaster(int skillId, int casterX, int casterY, int dir);

    // The row of the skill (the table's fall-back row for an unknown id).
    [[nodiscard]] static std::shared_ptr<const SkillSDS> row(int skillId);

    // Runs the step after that many seconds of battle time, with the
    // container, while the container lives.
    void after(double seconds, std::function<void(engine::Sprite&)> step) const;
    // Adds the graphic on top of the container (nothing for null).
    static void put(engine::Sprite& box, const std::shared_ptr<engine::DisplayObject>& graphic);
    // Adds it beneath everything the container holds.
    static void putUnder(engine::Sprite& box, const std::shared_ptr<engine::DisplayObject>& graphic);
    // A linear move on the battle juggler to (x, y); at its end the graphic
    // leaves its parent and is released.
    static void moveAndRelease(const std::shared_ptr<engine::DisplayObject>& graphic, double seconds, double x,
                               double y);

    std::shared_ptr<engine::Sprite> _container;
    int _scaleX = 1;

private:
    // Held by every pending timed step (after): more than one owner while
    // one waits.
    std::shared_ptr<int> _pendingSteps = std::make_shared<int>(0);
};

}  // namespace varnholt
