/*
 * Turns the player list of a server reply into the PlayerInfo objects the friend screens draw, and
 * makes the hidden label they show when there are none.
 */
#include "panelModules/friends/FriendLists.h"

#include <nlohmann/json.hpp>

#include "data/info/PlayerInfo.h"
#include "data/info/detail/RecordFields.h"
#include "engine/core/Trace.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"

namespace varnholt::friends {

// The request layer keeps the entries the lists show, no more.
static_assert(MAX_SHOWN <= UrlLoaderService::LIST_ENTRIES_KEPT);

std::vector<std::shared_ptr<PlayerInfo>> playersOf(const nlohmann::json& list, const std::string& who) {
    std::vector<std::shared_ptr<PlayerInfo>> players;
    if (!list.is_array()) {
        // A null value is passed over silently; only a value of another wrong type leaves a trace.
        if (!list.is_null()) engine::trace("[" + who + "] the player list is not a list; none is shown");
        return players;
    }
    for (const auto& record : detail::shownEntries(list, MAX_SHOWN, "[" + who + "] the players")) {
        // Skipped entries are not made up for: if 3 of the first 100 have no main hero, 97 players
        // come back, even when the list is longer.
        if (!detail::recordField(record, "mHero").is_object()) {
            engine::trace("[" + who + "] a player without a main hero is left out (uid " +
                          std::to_string(detail::recordInt(record, "uid")) + ")");
            continue;
        }
        auto player = std::make_shared<PlayerInfo>();
        player->loadInfo(record);
        players.push_back(player);
    }
    return players;
}

// Stands at y = 100 (60 + 40) and starts hidden; the caller shows it once the list is known to be
// empty.
std::shared_ptr<GameLab> emptyListLab(const std::string& text) {
    auto lab =
        std::make_shared<GameLab>(LIST_W, 80, text, TextureManager::DEFAULT_FONT, 22, TextureManager::COLOR_BROWN);
    lab->setPos(LIST_X, LIST_Y + 40);
    lab->setVisible(false);
    return lab;
}

}  // namespace varnholt::friends
