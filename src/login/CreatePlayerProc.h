#pragma once
// Prepares the player state for a new player before the nickname screen. For
// now only the state: the opening movies, their reports and the nickname
// screen's state join with the login screens.
namespace varnholt {

class CreatePlayerProc {
public:
    CreatePlayerProc() = delete;

    // The hero level of the offline test roster.
    static constexpr int OFFLINE_HERO_LEVEL = 80;

    // The new-player defaults; offline the state is then seeded with test
    // data: high experience, every equipment piece and consumable of the data
    // set, every role met, the campaign far advanced, and the configuration's
    // offline roster ("offlineHeros" with "offlineHeroGrade") at hero level 80,
    // its first hero the main hero.
    static void createPlayer();
};

}  // namespace varnholt
