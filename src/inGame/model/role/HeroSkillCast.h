#pragma once
// The cast of a hero's skill, one flow for both sides: the player's heroes
// (ABaseHeroRole and its kinds) and the arena opponent's heroes (PvpBoss).
// The casting role keeps the cast's state (its pause, jumps and borrowed
// skill) and its own start and pause end; from the hit point on it runs:
//  - hitPoint: the view step and, for a skill without a pause, the logic at
//    once; a clone cast's borrowed skill has its view at once and its logic
//    after the difference of the two pauses (global juggler, which runs while
//    the battle is paused); a Wushuang cast makes its next jump 0.2 s later
//    (battle juggler). Both delayed steps act only while the caster is still
//    in the battle;
//  - view: the effects of the acting special skills (SpecSkillLogic, with the
//    side), the special animation, else the cast type's picture;
//  - logic: the buff lists, then the cast-type table.
//
// What an arena opponent does otherwise is a short list of differences, each
// below under its own name, with both sides' answer in one function: whom it
// strikes (the live heroes, not the monsters), whom it heals and buffs (its
// team-mates), the way its areas, traps and boulders face, the wall its
// strikes reach, whose cooldowns it resets, and what it does without (the
// wall's and the crossbow's buffs, the wall heal, the pushes of the oxen).
#include <memory>
#include <utility>
#include <vector>

namespace varnholt {

class ABaseHeroRole;
class ARole;
class PvpBoss;
class SkillSDS;

class HeroSkillCast {
public:
    HeroSkillCast() = delete;

    // The hit point of a cast of the caster's own skill.
    static void hitPoint(ABaseHeroRole& caster, int ownSkillId);
    static void hitPoint(PvpBoss& caster, int ownSkillId);
    // The view step of one skill.
    static void view(ABaseHeroRole& caster, const SkillSDS& skill);
    static void view(PvpBoss& caster, const SkillSDS& skill);
    // The logic step of one skill: the buff lists and the cast type's branch.
    static void logic(ABaseHeroRole& caster, const SkillSDS& skill);
    static void logic(PvpBoss& caster, const SkillSDS& skill);

    // The two rows of Lü Bu's shadows for a caster in that row: rows 0, 3 and
    // 6 by themselves; any other by the least crowded of them (monsters for
    // the player's side, heroes, dead ones too, for an opponent's; ties to the
    // lower row).
    [[nodiscard]] static std::pair<int, int> shadowRows(int casterRow, bool opponent);
    // The target of Lü Bu's strike (and of a hero's dash): the first hittable
    // Boss in registry order, else the first hittable monster; for an
    // opponent the first hittable hero. Null when none.
    [[nodiscard]] static std::shared_ptr<ARole> lvBuTarget(const ABaseHeroRole&);
    [[nodiscard]] static std::shared_ptr<ARole> lvBuTarget(const PvpBoss&);

private:
    template <class Role>
    static void castOne(Role& caster, const SkillSDS& skill, bool own);
    template <class Role>
    static void viewOf(Role& caster, const SkillSDS& skill);
    template <class Role>
    static void logicOf(Role& caster, const SkillSDS& skill);
    template <class Role>
    static void table(Role& caster, const SkillSDS& skill);

    // ---- the branches, the same for both sides ----
    template <class Role>
    static void everyFoe(Role& caster, const SkillSDS& skill, bool oneDebuff);
    template <class Role>
    static void randomAreas(Role& caster, const SkillSDS& skill);
    template <class Role>
    static void around(Role& caster, const SkillSDS& skill, bool wings);
    template <class Role>
    static void star(Role& caster, const SkillSDS& skill, bool square);
    template <class Role>
    static void crowdedRowsHit(Role& caster, const SkillSDS& skill);
    template <class Role>
    static void lineTraps(Role& caster, const SkillSDS& skill);
    template <class Role>
    static void roundTraps(Role& caster, const SkillSDS& skill);
    template <class Role>
    static void boulders(Role& caster, const SkillSDS& skill);
    template <class Role>
    static void shadows(Role& caster);
    template <class Role>
    static void lvBuStrike(Role& caster, const SkillSDS& skill);
    template <class Role>
    static void caoPiStrike(Role& caster, const SkillSDS& skill);
    template <class Role>
    static void caoJieStrike(Role& caster, const SkillSDS& skill);
    static void heal(ARole& role, const SkillSDS& skill);

    // ---- what an arena opponent does otherwise ----
    using Roles = std::vector<std::shared_ptr<ARole>>;
    // Its pictures and effects face the other way (side −1) and what it lays
    // is the enemy's (isFromBoss).
    static int sideOf(const ABaseHeroRole&) { return 1; }
    static int sideOf(const PvpBoss&) { return -1; }
    // Whom it strikes: every hero (Hero roles that may be hit), not the
    // monsters that may be hit; and those of one row.
    static Roles foes(const ABaseHeroRole&);
    static Roles foes(const PvpBoss&);
    static Roles foesOfRow(const ABaseHeroRole&, int row);
    static Roles foesOfRow(const PvpBoss&, int row);
    static bool mayStrike(const ABaseHeroRole&, const ARole& foe);
    static bool mayStrike(const PvpBoss&, const ARole& foe);
    // Whom its buffs and heals reach: the live opponent heroes, not the live
    // heroes (and protected allies).
    static Roles mates(const ABaseHeroRole&, bool npcs);
    static Roles mates(const PvpBoss&, bool npcs);
    static std::shared_ptr<ARole> lowestMate(const ABaseHeroRole&, bool npcs);
    static std::shared_ptr<ARole> lowestMate(const PvpBoss&, bool npcs);
    static Roles randomMates(const ABaseHeroRole&, int n);
    static Roles randomMates(const PvpBoss&, int n);
    // The rows with the most heroes, not monsters.
    static std::vector<int> crowdedRows(const ABaseHeroRole&, int row, int n, bool own);
    static std::vector<int> crowdedRows(const PvpBoss&, int row, int n, bool own);
    // The centres of the random areas: the four heroes nearest the wall, not
    // randomHitCount monsters; each hero inside is struck once, where a
    // monster is struck once for each centre near it.
    static Roles randomAreaCentres(const ABaseHeroRole&, const SkillSDS& skill);
    static Roles randomAreaCentres(const PvpBoss&, const SkillSDS& skill);
    static bool struckOncePerCentre(const ABaseHeroRole&) { return true; }
    static bool struckOncePerCentre(const PvpBoss&) { return false; }
    // The area in front: toward the wall, from the boss-side front column.
    static void frontArea(ABaseHeroRole& caster, const SkillSDS& skill, double x, double y, bool jump);
    static void frontArea(PvpBoss& caster, const SkillSDS& skill, double x, double y, bool jump);
    // A block of cells: the boss-side area hit on the player's roles
    // (columns left of 0 as column 0, no one-shot), not the heroes' grid hit.
    static void areaHit(ABaseHeroRole& caster, const SkillSDS& skill, int column, int row, int width, int height,
                        bool strict, bool noDebuffs);
    static void areaHit(PvpBoss& caster, const SkillSDS& skill, int column, int row, int width, int height,
                        bool strict, bool noDebuffs);
    // A strike that reaches the wall's column hurts the wall (the heroes'
    // strikes never do).
    static void wallHit(ABaseHeroRole&, const SkillSDS&, bool) {}
    static void wallHit(PvpBoss& caster, const SkillSDS& skill, bool reaches);
    // The random strikes: on the player's roles, not on the monsters.
    static void randomStrikes(ABaseHeroRole& caster, const SkillSDS& skill);
    static void randomStrikes(PvpBoss& caster, const SkillSDS& skill);
    // Traps from its column down to column 0, not up to column 10.
    static std::vector<int> trapColumns(const ABaseHeroRole&, int column);
    static std::vector<int> trapColumns(const PvpBoss&, int column);
    // A boulder the column before its own, not two ahead.
    static int boulderColumn(const ABaseHeroRole&, int column) { return column + 2; }
    static int boulderColumn(const PvpBoss&, int column) { return column - 1; }
    // Its shadows start in column 4, 5 or 6, not 2, 3 or 4.
    static int shadowStartColumn(const ABaseHeroRole&);
    static int shadowStartColumn(const PvpBoss&);
    // Cao Pi's and Cao Jie's marks: the heroes nearest the wall, not the
    // bosses (topped up with monsters).
    static Roles nearestMarks(const ABaseHeroRole&, int n);
    static Roles nearestMarks(const PvpBoss&, int n);
    // Cooldown resets: its team-mates' cooldown slots, not the HUD's buttons.
    static void resetCooldowns(ABaseHeroRole& caster, const SkillSDS& skill, int n);
    static void resetCooldowns(PvpBoss& caster, const SkillSDS& skill, int n);
    static void cloneResets(ABaseHeroRole& caster, const SkillSDS& skill);
    static void cloneResets(PvpBoss& caster, const SkillSDS& skill);
    // Not used on its side: the wall's and the crossbow's buffs (and their
    // pictures) and the wall heal.
    static void wallAndCrossbowBuffs(ABaseHeroRole& caster, const SkillSDS& skill, bool pictures);
    static void wallAndCrossbowBuffs(PvpBoss&, const SkillSDS&, bool) {}
    static void wallHeal(ABaseHeroRole& caster, const SkillSDS& skill);
    static void wallHeal(PvpBoss&, const SkillSDS&) {}
    // Its own: the pictures of an area strike, the full-screen strike on the
    // player's side, the end of the wall's invisibility.
    static void areaPicture(ABaseHeroRole& caster, const SkillSDS& skill);
    static void areaPicture(PvpBoss& caster, const SkillSDS& skill);
    static void fullScreen(ABaseHeroRole& caster, const SkillSDS& skill, int damage);
    static void fullScreen(PvpBoss& caster, const SkillSDS& skill, int damage);
    static void bossSkillView(ABaseHeroRole&, const SkillSDS&) {}
    static void bossSkillView(PvpBoss& caster, const SkillSDS& skill);
    static void bossSkillLogic(ABaseHeroRole&, const SkillSDS&) {}
    static void bossSkillLogic(PvpBoss& caster, const SkillSDS& skill);
};

}  // namespace varnholt
