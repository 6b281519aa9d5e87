#pragma once
// The item shop's live list of offers, as the game server last sent it, kept
// for the whole run: `arr` is empty (none) until the first list arrives, is
// replaced whole by every later list and changed in place by the shop itself
// (purchases raise `buyNum`, the tiles' countdowns lower `endLeft`, an offer
// that ran out or sold out leaves it). Changes are announced on `dispather`.
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "engine/core/EventDispatcher.h"

namespace varnholt {

// One offer: the shopItem row, the purchases allowed (0 = no limit) and made,
// and for a time-limited offer (timeLimit non-zero) the seconds before it ends.
struct ItemShopEntry {
    int itemId = 0;
    int buyLimit = 0;
    int buyNum = 0;
    int timeLimit = 0;
    int endLeft = 0;
};

class ItemShopDataEvent : public engine::Event {
public:
    // A time-limited offer ran out and was taken out of the list.
    static constexpr const char* TIME_END = "TIME_END";
    // A purchase raised an offer's count (a sold-out offer is already gone).
    static constexpr const char* COUNT_CHANGE = "COUNT_CHANGE";

    using engine::Event::Event;
};

class ItemShopData {
public:
    ItemShopData() = delete;

    static inline std::optional<std::vector<ItemShopEntry>> arr;
    static inline engine::EventDispatcher dispather;

    // The offers of a "/Store/getShopItemList" reply, in the server's order;
    // a field that is missing or not a number reads 0, a reply that is not a
    // list gives no offers.
    [[nodiscard]] static std::vector<ItemShopEntry> fromJson(const nlohmann::json& data);
    // The offline list: every row of the shopItem table, without limits.
    [[nodiscard]] static std::vector<ItemShopEntry> localList();
    // The first offer of that row, or null.
    [[nodiscard]] static ItemShopEntry* find(int itemId);
    // Takes the first offer of that row out; false when there is none.
    static bool removeFirst(int itemId);
    // A purchase of count units: the first offer of the row counts them and
    // leaves the list when its limit is used up; COUNT_CHANGE then. Nothing
    // without such an offer.
    static void addBuyNum(int itemId, int count);

    // For tests: no list, no listeners.
    static void reset();
};

}  // namespace varnholt
