#pragma once
// Prepares the player state for a new player and opens the nickname screen.
// The opening movies and their begin-step reports are not built yet: the movie
// entry goes straight on to the player creation.
namespace varnholt {

class CreatePlayerProc {
public:
    CreatePlayerProc() = delete;

    // The hero level of the offline test roster.
    static constexpr int OFFLINE_HERO_LEVEL = 80;

    // Plays opening movie 1 (step 1) or 2 (any other step), then createPlayer().
    // No movie is built yet: createPlayer() runs at once.
    static void showSwfMovie(int step);

    // The new-player defaults; offline the state is then seeded with test
    // data: high experience, every equipment piece and consumable of the data
    // set, every role met, the campaign far advanced, and the configuration's
    // offline roster ("offlineHeros" with "offlineHeroGrade") at hero level 80,
    // its first hero the main hero. Then the nickname screen's state.
    static void createPlayer();
};

}  // namespace varnholt
