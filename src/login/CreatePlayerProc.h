#pragma once
// The opening movie and the new player. showSwfMovie plays one of the two
// opening movies over the whole game display, reports its start and its end
// to the game server ("/User/setBeginStep" 1 and 2 for the first, 3 and 4 for
// the second) and then runs createPlayer(), which sets the new-player state
// and opens the nickname screen. A movie ends once: at its last frame or at a
// tap of its skip button, whichever comes first; one that cannot be loaded
// ends at once (with a trace line), so that the player creation still follows.
#include <memory>
#include <string>

namespace engine {
class MoviePlayer;
}

namespace varnholt {

class CreatePlayerProc {
public:
    CreatePlayerProc() = delete;

    // The hero level of the offline test roster.
    static constexpr int OFFLINE_HERO_LEVEL = 80;
    // The movies are authored this wide (the 16:9 width of the design height).
    static constexpr int MOVIE_WIDTH = 1138;
    // The movie folders (settings: a build may ship others).
    static inline std::string MOVIE_1 = "res/tutorial1.movie";
    static inline std::string MOVIE_2 = "res/tutorial2.movie";
    static inline const std::string MOVIE_MUSIC = "tutorial.mp3";

    // Plays opening movie 1 (step 1) or 2 (any other step), then createPlayer().
    static void showSwfMovie(int step);

    // The new-player defaults; offline the state is then seeded with test
    // data: high experience, every equipment piece and consumable of the data
    // set, every role met, the campaign far advanced, and the configuration's
    // offline roster ("offlineHeros" with "offlineHeroGrade") at hero level 80,
    // its first hero the main hero. Then the nickname screen's state.
    static void createPlayer();

    // The movie being played, null when none is.
    [[nodiscard]] static std::shared_ptr<engine::MoviePlayer> movie();
    // The movie being played (1 or 2).
    [[nodiscard]] static int step();
    // Drops a movie being played without ending it (tests).
    static void reset();

private:
    static void onMovieEnd();
};

}  // namespace varnholt
