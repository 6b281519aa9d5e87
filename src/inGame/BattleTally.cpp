/*
 * Keeps the running score of a battle in one process-wide state: a list of entries, a map from
 * live objects to entry indexes, and the index now acting. Enrolling a role makes its entry;
 * adopting gives an object the acting entry, so its later deeds land there. Blows and casts reach
 * an entry through the map, while dealt HP goes to the acting index. Entries are not removed
 * before reset, which keeps the stored indexes valid.
 */
#include "inGame/BattleTally.h"

#include <unordered_map>

#include "data/staticData/sds/HeroSDS.h"
#include "inGame/model/role/ABaseHeroRole.h"
#include "inGame/model/role/ShadowLvBu.h"

namespace varnholt {

namespace {

struct State {
    std::vector<BattleTally::Entry> entries;
    // The entry each live object acts for.
    std::unordered_map<const GameObject*, int> owners;
    // The entry of the role acting, -1 for none.
    int acting = -1;
};

State& state() {
    static State s;
    return s;
}

int ownerOf(const GameObject& object) {
    const auto& owners = state().owners;
    const auto found = owners.find(&object);
    return found == owners.end() ? -1 : found->second;
}

// The shadow test comes first because a shadow's side hangs on isFromBoss alone.
bool onPlayerSide(const ARole& role) {
    if (const auto* shadow = dynamic_cast<const ShadowLvBu*>(&role)) return !shadow->isFromBoss;
    return dynamic_cast<const ABaseHeroRole*>(&role) != nullptr;
}

// The pointer holds only until the next enrol, whose push_back may move the entries.
BattleTally::Entry* entryOf(const ARole& role) {
    auto& s = state();
    const int index = ownerOf(role);
    return index < 0 ? nullptr : &s.entries[static_cast<std::size_t>(index)];
}

}  // namespace

void BattleTally::enrol(const ARole& role) {
    auto& s = state();
    Entry entry;
    entry.heroId = role.heroSds() ? role.heroSds()->id() : 0;
    entry.playerSide = onPlayerSide(role);
    s.entries.push_back(entry);
    s.owners[&role] = static_cast<int>(s.entries.size()) - 1;
}

void BattleTally::adopt(const GameObject& object) {
    auto& s = state();
    if (s.acting >= 0) s.owners[&object] = s.acting;
}

// Without this, a new object made at the same address would inherit the old owner.
void BattleTally::forget(const GameObject& object) { state().owners.erase(&object); }

void BattleTally::attacked(const ARole& role) {
    if (auto* entry = entryOf(role)) ++entry->attacks;
}

void BattleTally::cast(const ARole& role) {
    if (auto* entry = entryOf(role)) ++entry->casts;
}

void BattleTally::hpLost(const ARole& role, double amount) {
    auto& s = state();
    const int victim = ownerOf(role);
    if (victim >= 0) s.entries[static_cast<std::size_t>(victim)].taken += amount;
    // With entry 0 acting, 50 HP lost by entry 2 adds 50 to both; a self-inflicted loss counts
    // only as taken.
    if (s.acting >= 0 && s.acting != victim) s.entries[static_cast<std::size_t>(s.acting)].dealt += amount;
}

void BattleTally::wallLost(double amount) {
    auto& s = state();
    if (s.acting >= 0) s.entries[static_cast<std::size_t>(s.acting)].dealt += amount;
}

BattleTally::Acting::Acting(const GameObject& object) : _previous(state().acting) {
    const int owner = ownerOf(object);
    if (owner >= 0) state().acting = owner;
}

BattleTally::Acting::~Acting() { state().acting = _previous; }

const std::vector<BattleTally::Entry>& BattleTally::entries() { return state().entries; }

void BattleTally::reset() {
    auto& s = state();
    s.entries.clear();
    s.owners.clear();
    s.acting = -1;
}

}  // namespace varnholt
