#pragma once
// Who fought in a battle: for every fighter that joined it, in the order they
// joined, its hero id and side, the blows it landed at its attacks' hit points,
// the skills it began, the HP it took from the other side and from the wall,
// and the HP it lost. The crossbow is a fighter of the player's side (hero id
// 0) whose arrows are its blows.
//
// A blow is its striker's: what a role does in its own frame or at its view's
// hit point, what the objects and buffs made while it acts (shots, traps,
// boulders, burns) do, and what the timed calls it scheduled (a volley after
// the cast, queued random strikes) deliver later. A role summoned while
// another acts (a shadow, a clone) has an entry of its own for what it takes,
// and its blows are credited to its summoner. The wall's losses are credited
// as the roles' are.
//
// An observer of the battle (BattleObserver): the battle driver installs one
// for its run and reads it after; nothing in the battle reads it. Each battle's
// set-up starts it afresh.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "inGame/BattleObserver.h"

namespace varnholt {

class MyInGameDataInfo;

class BattleTally final : public BattleObserver {
public:
    struct Entry {
        int heroId = 0;
        bool playerSide = false;
        bool crossbow = false;
        int attacks = 0;
        int casts = 0;
        double dealt = 0;
        double taken = 0;
    };

    BattleTally();
    ~BattleTally() override;
    BattleTally(const BattleTally&) = delete;
    BattleTally& operator=(const BattleTally&) = delete;

    // Follows the wall's HP of the battle's data: every decrease is the
    // actor's of the moment.
    void watchWall(const std::shared_ptr<MyInGameDataInfo>& wall);
    // Takes the wall's HP as it stands: the battle's start sets it without a
    // word (MyInGameDataInfo::resetHPMP), so the driver calls this before
    // each frame.
    void syncWall();

    [[nodiscard]] const std::vector<Entry>& entries() const { return _entries; }
    // The HP the wall lost so far.
    [[nodiscard]] double wallLost() const { return _wallLost; }

    void onBattleBegins() override;
    void onMade(const void* thing) override;
    void onGone(const void* thing) override;
    void onJoined(const GameObject& fighter) override;
    void onAttack(const ARole& role) override;
    void onCast(const ARole& role) override;
    void onHPLost(const ARole& role, double amount) override;
    [[nodiscard]] Actor actorOf(const void* thing) const override;

private:
    void credit(double amount, Actor victim);

    std::vector<Entry> _entries;
    // The entry each entry's blows are credited to (a summon's: its summoner's).
    std::vector<Actor> _creditTo;
    // The entry each live thing acts for.
    std::unordered_map<const void*, Actor> _owners;
    double _wallLost = 0;
    std::weak_ptr<MyInGameDataInfo> _wall;
    int _wallHP = 0;
    engine::ListenerHandle _wallHandle;
    // Ends the wall's listener with the tally.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
