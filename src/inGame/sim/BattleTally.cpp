/*
 * Turns the battle's notices into totals per fighter. Things map by address to an entry index, and
 * the inherited acting index says whose turn it is; damage counts as taken for the victim and as
 * dealt for the entry that the actor's blows are credited to. Indices stay valid until the next
 * battle begins, because entries are only appended.
 */
#include "inGame/sim/BattleTally.h"

#include "data/info/event/MyEvent.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/staticData/sds/HeroSDS.h"
#include "inGame/model/Bolt.h"
#include "inGame/model/role/ABaseHeroRole.h"
#include "inGame/model/role/ShadowLvBu.h"

namespace varnholt {

namespace {

// The shadow is tested first: its isFromBoss flag, not its class, decides the side.
bool onPlayerSide(const ARole& role) {
    if (const auto* shadow = dynamic_cast<const ShadowLvBu*>(&role)) return !shadow->isFromBoss;
    return dynamic_cast<const ABaseHeroRole*>(&role) != nullptr;
}

}  // namespace

BattleTally::BattleTally() = default;

BattleTally::~BattleTally() {
    if (installed() == this) install(nullptr);
}

void BattleTally::watchWall(const std::shared_ptr<MyInGameDataInfo>& wall) {
    if (const auto was = _wall.lock()) was->removeEventListener(_wallHandle);
    _wall = wall;
    if (!wall) return;
    _wallHP = wall->curHP();
    // The listener holds only the weak _wall, and _alive ties it to this tally, so neither object
    // keeps the other alive.
    _wallHandle = wall->addEventListener(MyEvent::HP_CHANGE, std::weak_ptr<const void>(_alive), [this](engine::Event&) {
        const auto data = _wall.lock();
        if (!data) return;
        const int now = data->curHP();
        if (now < _wallHP) {
            _wallLost += _wallHP - now;
            credit(_wallHP - now, NOBODY);
        }
        // Rises move the baseline too: 100, 80, 90, 85 counts 20 + 5 = 25 lost.
        _wallHP = now;
    });
}

void BattleTally::syncWall() {
    if (const auto data = _wall.lock()) _wallHP = data->curHP();
}

void BattleTally::onBattleBegins() {
    _entries.clear();
    _creditTo.clear();
    _owners.clear();
    _wallLost = 0;
    acting = NOBODY;
    syncWall();
}

void BattleTally::onMade(const void* thing) {
    if (acting != NOBODY) _owners[thing] = acting;
}

// A later object may get the same address and must not inherit this owner; the entry itself stays.
void BattleTally::onGone(const void* thing) { _owners.erase(thing); }

void BattleTally::onJoined(const GameObject& fighter) {
    Entry entry;
    if (const auto* role = dynamic_cast<const ARole*>(&fighter)) {
        entry.heroId = role->heroSds() ? role->heroSds()->id() : 0;
        entry.playerSide = onPlayerSide(*role);
    } else if (dynamic_cast<const Bolt*>(&fighter)) {
        entry.playerSide = entry.crossbow = true;
    } else {
        return;
    }
    const auto index = static_cast<Actor>(_entries.size());
    _entries.push_back(entry);
    // Made while another acts: its summon, whose blows are the summoner's.
    const auto summoner = _owners.find(&fighter);
    // Reading the summoner's own credit flattens chains: if 0 summons 1 and 1 summons 2, both
    // summons credit 0. This must precede the next line, which replaces the summoner's index with
    // the fighter's own.
    _creditTo.push_back(summoner != _owners.end() ? _creditTo[static_cast<std::size_t>(summoner->second)] : index);
    _owners[&fighter] = index;
}

void BattleTally::onAttack(const ARole& role) {
    if (const Actor a = actorOf(&role); a != NOBODY) ++_entries[static_cast<std::size_t>(a)].attacks;
}

void BattleTally::onCast(const ARole& role) {
    if (const Actor a = actorOf(&role); a != NOBODY) ++_entries[static_cast<std::size_t>(a)].casts;
}

void BattleTally::onHPLost(const ARole& role, double amount) {
    const Actor victim = actorOf(&role);
    if (victim != NOBODY) _entries[static_cast<std::size_t>(victim)].taken += amount;
    credit(amount, victim);
}

// HP a fighter costs itself counts as taken but never as dealt.
void BattleTally::credit(double amount, Actor victim) {
    if (acting == NOBODY || acting == victim) return;
    _entries[static_cast<std::size_t>(_creditTo[static_cast<std::size_t>(acting)])].dealt += amount;
}

BattleObserver::Actor BattleTally::actorOf(const void* thing) const {
    const auto found = _owners.find(thing);
    return found == _owners.end() ? NOBODY : found->second;
}

}  // namespace varnholt
