#pragma once
// The hero part of the player state: the owned heroes, their hero souls, the
// line-up with its slots, the main hero (always working, at slot 0) and the
// arena team. Every line-up change rebuilds, through updateMyAttrByHeros, the
// crossbow and wall values of the chain's earlier parts, the hero sets the
// line-up completes and the skills the battle offers.
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/info/myInfos/MyWallInfo.h"

namespace varnholt {

class HeroInfo;
class HeroSoulInfo;
class MSkillSDS;
class SkillInfo;

class MyHerosInfo : public MyWallInfo {
public:
    // The portrait of a player without heroes.
    static constexpr int DEFAULT_HEAD_HERO_ID = 10001;

    MyHerosInfo() = default;
    ~MyHerosInfo() override;

    // The main hero: always working, at slot 0; none before a line-up exists.
    // Chosen through setMainHero.
    std::shared_ptr<HeroInfo> mainHero;

    // Owned heroes, in the order added.
    [[nodiscard]] const std::vector<std::shared_ptr<HeroInfo>>& heroList() const { return _heroList; }
    // Hero-soul entries, at most one per hero id, in the order added.
    [[nodiscard]] const std::vector<std::shared_ptr<HeroSoulInfo>>& heroSoulList() const { return _heroSoulList; }
    // The arena defence team, first entry first.
    [[nodiscard]] const std::vector<std::shared_ptr<HeroInfo>>& pvpWorkingHeroList() const { return _pvpWorkingHeroList; }
    // Other working heroes whose lord skill is the main hero's.
    [[nodiscard]] int mainHeroSkillMulityCount() const { return _mainHeroSkillMulityCount; }
    // The hero sets the line-up completes, rebuilt by the recompute.
    [[nodiscard]] const std::vector<int>& heroSetIDList() const { return _heroSetIDList; }
    // The working heroes' skills in line-up order (heroes without one left
    // out): one skill button each in the battle.
    [[nodiscard]] const std::vector<std::shared_ptr<SkillInfo>>& curSkillList() const { return _curSkillList; }

    // Appends the hero; when asked and the line-up has room, puts it to work at
    // the next slot. Relays its LEVEL_CHANGE as HERO_LEVEL_CHANGE, recomputes on
    // its GRADE_CHANGE, then HERO_LIST_CHANGE.
    void addHero(const std::shared_ptr<HeroInfo>& hero, bool putToWork = true);
    // Souls of an owned hero id join its entry; a new id is appended with
    // HERO_SOUL_LIST_CHANGE.
    void addHeroSoul(const std::shared_ptr<HeroSoulInfo>& soul);
    // The entry loses n souls; at 0 or below it leaves the list with
    // HERO_SOUL_LIST_CHANGE.
    void removeHeroSoul(int heroId, int n);

    // Puts the hero to work at the slot (-1: no slot) or takes it off work, then
    // recomputes, fires HERO_WORKING_CHANGED when notify is set and recounts the
    // lord-skill duplicates. False, with the tip "上阵武将已满", when putting to
    // work into a full line-up (a hero already working counts too); false for
    // an unknown server id.
    bool setHeroWorking(int sid, bool working, bool notify = true, int slot = -1);
    // Makes the hero the main hero at slot 0. A working hero swaps slots with
    // the former main hero. A hero off work is put to work; the former main
    // hero leaves the line-up only when it is full, and otherwise stays at
    // slot 0 beside the new one. Then the recompute, HERO_WORKING_CHANGED and
    // MAIN_HERO_CHANGE (also when a full line-up without a main hero refuses).
    // An unknown server id writes a trace line and nothing else.
    void setMainHero(int sid);
    void updateMSkillMulityCount();
    // The arena team: the owned heroes named by the entries' "heroSid", in list
    // order; entries naming no owned hero are left out.
    void setPvpWorkingHeroList(const nlohmann::json& list);
    // The arena team as the hero picker changed it (or put it back), first
    // hero first; heroes the player does not own are left out.
    void setPvpWorkingHeroes(std::vector<std::shared_ptr<HeroInfo>> heroes);

    // The recompute of the crossbow and wall values from the line-up's hero
    // sets, and of the hero-set and skill lists. Percentage bonuses are
    // truncated per set before they are summed.
    void updateMyAttrByHeros() override;

    [[nodiscard]] std::shared_ptr<HeroInfo> getHeroBySID(int sid) const;
    [[nodiscard]] bool hasHeroBySID(int sid) const { return getHeroBySID(sid) != nullptr; }
    [[nodiscard]] std::shared_ptr<HeroInfo> getHero(int heroId) const;
    [[nodiscard]] std::shared_ptr<HeroSoulInfo> getHeroSoul(int heroId) const;
    // Owned heroes of grade 1 or more.
    [[nodiscard]] int getGradeHeroCount() const;
    // The main hero's id, else the first owned hero's, else DEFAULT_HEAD_HERO_ID.
    [[nodiscard]] int headHeroID() const;
    // The main hero's lord-skill row; none without a main hero.
    [[nodiscard]] std::shared_ptr<const MSkillSDS> mSkillSDS() const;

    // A new list: the main hero, then every other working hero in roster order,
    // sorted by slot; heroes sharing a slot keep that order.
    [[nodiscard]] std::vector<std::shared_ptr<HeroInfo>> workingHeroList() const;
    [[nodiscard]] std::vector<int> workingHeroIDList() const;

    // Line-up size: 1 up to level 2, 2 up to 9, then one more every ten levels
    // up to 5 from level 30.
    [[nodiscard]] static int getMaxWorkingHeroCountByLevel(int level);
    [[nodiscard]] int maxWorkingHeroCount() const { return getMaxWorkingHeroCountByLevel(level()); }
    // The level written on the next locked slot: the next multiple of ten
    // (also past the largest line-up).
    [[nodiscard]] int getNextAddWorkingHeroCountLv() const;
    // The player level that opens the n-th line-up place.
    [[nodiscard]] static int getUnlockHeroLevelByCount(int count);

protected:
    // Empties the roster and the hero-soul list without an event (a new fill).
    void clearHeros();

private:
    struct Watch {
        std::shared_ptr<HeroInfo> hero;
        engine::ListenerHandle level;
        engine::ListenerHandle grade;
    };

    std::vector<std::shared_ptr<HeroInfo>> _heroList;
    std::vector<std::shared_ptr<HeroSoulInfo>> _heroSoulList;
    std::vector<std::shared_ptr<HeroInfo>> _pvpWorkingHeroList;
    std::vector<int> _heroSetIDList;
    std::vector<std::shared_ptr<SkillInfo>> _curSkillList;
    int _mainHeroSkillMulityCount = 0;
    std::vector<Watch> _watches;
};

}  // namespace varnholt
