/*
 * Answers, from a view's form, its hero row and the role state, what to play and how fast. formOf
 * gives the starting form; shownState may swap the state before skeletonOf (armatures) or clipOf
 * (frame clips) maps it to an animation, and clipFps and clipPrefixOf complete a clip. The
 * functions keep no state of their own: the form, with its current step, is held by the caller.
 */
#include "inGame/view/role/RoleMotion.h"

#include <algorithm>

#include "data/gameConst/RoleState.h"
#include "data/gameConst/ViewActions.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "inGame/view/IBattleViewFactory.h"

namespace varnholt {

// A fresh form starts at step 1, so a two-stage monster is built in its first form; the heroes and
// the npc keep the defaults.
RoleMotion::Form RoleMotion::formOf(RoleViewKind kind) {
    Form form;
    switch (kind) {
        case RoleViewKind::StepMonster:
            form.twoStage = form.secondAttack = form.monster = true;
            break;
        case RoleViewKind::Tank:
            form.twoStage = form.monster = true;
            break;
        case RoleViewKind::Boss:
        case RoleViewKind::PvpBoss:
            form.boss = form.monster = form.flashes = true;
            break;
        case RoleViewKind::BossMirror:
            form.monster = form.bornBlinks = true;
            break;
        case RoleViewKind::Monster:
        case RoleViewKind::Guard:
        case RoleViewKind::Elephant:
        case RoleViewKind::WoodMan:
        case RoleViewKind::RaidBoss:
            form.monster = true;
            break;
        case RoleViewKind::Stone:
        case RoleViewKind::Iron:
            form.restsAtOnce = true;
            break;
        case RoleViewKind::ShadowLvBu:
            form.armature = SHADOW_ARMATURE;
            break;
        case RoleViewKind::Hero:
        case RoleViewKind::AssistHero:
        case RoleViewKind::Npc:
            break;
    }
    return form;
}

// All four conditions must hold: a monster off its raft, or on one outside a sea battle, still
// walks.
std::string RoleMotion::shownState(const Form& form, const std::string& state, bool onRaft, bool seaBattle) {
    if (form.monster && state == RoleState::MOVE && onRaft && seaBattle) return RoleState::IDLE;
    return state;
}

// The braces fill name, fadeIn, duration and plays in that order, and a field left out keeps −1.
// So {DEAD, 0} starts without a fade but keeps the stored length and play count, while {REST, -1,
// -1, 0} repeats without end.
RoleMotion::SkeletonPlay RoleMotion::skeletonOf(const Form& form, const HeroSDS& row, const std::string& state,
                                                bool useSkill2) {
    // Seconds for one walk cycle: speed 40 gives 80 / 40 = 2 s and speed 160 half a second. A
    // speed of 0 or below takes the stored duration instead of dividing by zero.
    const double walkCycle = row.speed() > 0 ? 80.0 / row.speed() : -1;
    if (form.twoStage) {
        const bool second = form.step >= 2;
        if (state == RoleState::MOVE) return {second ? ViewActions::MOVE2 : ViewActions::MOVE, -1, walkCycle, 0};
        if (state == RoleState::ATK)
            return {second && form.secondAttack ? ViewActions::ATTACK2 : ViewActions::ATTACK};
        if (state == RoleState::DEAD) return {second ? ViewActions::DEAD2 : ViewActions::DEAD};
        if (state == RoleState::IDLE || state == RoleState::CREATING) {
            if (second) return {ViewActions::REST2};
            return {ViewActions::REST, -1, -1, 0};
        }
        if (state == RoleState::SKILL) return {ViewActions::SKILL, 0};
    } else {
        if (state == RoleState::MOVE) return {ViewActions::MOVE, -1, walkCycle, 0};
        if (state == RoleState::ATK) return {ViewActions::ATTACK};
        if (state == RoleState::DEAD) return {ViewActions::DEAD, 0};
        if (state == RoleState::IDLE) return {ViewActions::REST, -1, -1, 0};
        if (state == RoleState::CREATING) return {ViewActions::REST};
        if (state == RoleState::SKILL) return {useSkill2 ? ViewActions::SKILL2 : ViewActions::SKILL, 0, -1, 1};
    }
    // Both kinds of form reach these three states, since neither branch above returns for them; a
    // state that matches nothing yields an empty name.
    if (state == RoleState::RUSH) return {ViewActions::RUSH};
    if (state == RoleState::BORN) return {ViewActions::BORN};
    if (state == RoleState::DISP) return {ViewActions::DISP};
    return {};
}

RoleMotion::Clip RoleMotion::clipOf(const Form& form, const std::string& state) {
    if (form.twoStage) {
        const bool second = form.step >= 2;
        if (state == RoleState::MOVE) return {second ? ViewActions::MOVE2 : ViewActions::MOVE, true, 1};
        if (state == RoleState::ATK)
            return {second && form.secondAttack ? ViewActions::ATTACK2 : ViewActions::ATTACK, false, 1};
        if (state == RoleState::DEAD) return {second ? ViewActions::DEAD2 : ViewActions::DEAD, false, 1};
        if (state == RoleState::IDLE) return {second ? ViewActions::REST2 : ViewActions::REST, true, -1};
        return {};  // no clip of its own for any other state
    }
    // The random start frame (−1) keeps roles of the same kind from walking and resting in step;
    // the one-shot clips start at index 1.
    if (state == RoleState::MOVE) return {ViewActions::MOVE, true, -1};
    if (state == RoleState::IDLE || state == RoleState::CREATING) return {ViewActions::REST, true, -1};
    if (state == RoleState::ATK) return {ViewActions::ATTACK, false, 1};
    if (state == RoleState::DEAD) return {ViewActions::DEAD, false, 1};
    if (state == RoleState::SKILL) return {ViewActions::SKILL, false, 1};
    if (state == RoleState::RUSH) return {ViewActions::RUSH, false, 1};
    if (state == RoleState::BORN) return {ViewActions::BORN, false, 1};
    if (state == RoleState::DISP) return {ViewActions::DISP, false, 1};
    return {};
}

// The cast truncates: speed 40 gives 24 × 40 / 120 = 8, while speed 4 gives 0.8 and so 0, which
// holdsWalk reports as a held walk.
int RoleMotion::walkFps(const HeroSDS& row) { return static_cast<int>(24.0 * row.speed() / 120); }

double RoleMotion::clipFps(const Form& form, const HeroSDS& row, const std::string& action) {
    if (action == ViewActions::MOVE || action == ViewActions::MOVE2) return std::max(1, walkFps(row));
    if (form.boss && action == ViewActions::DEAD) return BOSS_DEAD_FPS;
    return CLIP_FPS;
}

bool RoleMotion::holdsWalk(const HeroSDS& row, const std::string& state) {
    return state == RoleState::MOVE && walkFps(row) < 1;
}

std::string RoleMotion::clipAtlasOf(const HeroSDS& row) {
    return StaticData::getSheetPath("character/" + row.res().value_or("") + ".atf");
}

// The closing underscore keeps the prefix of "attack" from also matching the frames of "attack2".
std::string RoleMotion::clipPrefixOf(const HeroSDS& row, const std::string& action) {
    return row.res().value_or("") + "_" + action + "_";
}

std::vector<std::string> RoleMotion::clipPrefixesPlayed(const HeroSDS& row) {
    const int type = row.classType();
    std::vector<std::string> actions;
    if (type >= 111 && type <= 114) {
        actions = {ViewActions::REST, ViewActions::BORN, ViewActions::DISP, ViewActions::DEAD};
    } else if (type == 115 || type == 116) {
        actions = {ViewActions::REST, ViewActions::DEAD};
    } else {
        actions = {ViewActions::MOVE, ViewActions::ATTACK, ViewActions::DEAD, ViewActions::REST};
        // One nonzero skill of the three is enough, and the skill clip is listed once however many
        // the row has.
        if (row.defaultSkill() != 0 || row.advancedSkill() != 0 || row.ghostSkill() != 0)
            actions.push_back(ViewActions::SKILL);
        if (type == 13)
            for (const auto& second :
                 {ViewActions::MOVE2, ViewActions::ATTACK2, ViewActions::DEAD2, ViewActions::REST2})
                actions.push_back(second);
    }
    std::vector<std::string> prefixes;
    for (const auto& action : actions) prefixes.push_back(clipPrefixOf(row, action));
    return prefixes;
}

// Comparing with >= still catches the hit when the clip jumps past the point frame between two
// polls. With 10 frames and a point of 12 the limit is min(12, 9) = 9, so the last frame counts;
// an empty clip never reaches its point.
bool RoleMotion::pointReached(int currentFrame, int numFrames, int pointFrame) {
    if (numFrames <= 0) return false;
    return currentFrame >= std::min(pointFrame, numFrames - 1);
}

}  // namespace varnholt
