#pragma once
// The victory splash: the ribbon "彩带" and the word "胜利" growing out of the
// middle, four fireworks behind, and the stars the battle earned — the hearts
// left in a training level, else the star grade of the wall's HP. A tap on its
// pictures after the entrance, or 5 s, leads on (through the add-friend offer
// when due) to the result screen of a victory. The battle stays visible.
#include <memory>
#include <vector>

#include "inGame/ui/detail/ResultSplash.h"

namespace engine {
class Image;
class MovieClip;
}

namespace varnholt {

class WinEffectStar;

class GameWinEffect : public detail::ResultSplash {
public:
    static constexpr double TIMEOUT_SECONDS = 5;

    explicit GameWinEffect(int loseReason = 0);
    void dispose() override;

    // The stars the battle earned (1 to 3).
    [[nodiscard]] static int starCount();
    [[nodiscard]] const std::vector<std::shared_ptr<WinEffectStar>>& stars() const { return _stars; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::MovieClip>>& fireworks() const { return _fireworks; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& word() const { return _word; }

protected:
    void play() override;
    void openResult() override;

private:
    void startFireworks();

    int _reason;
    std::shared_ptr<engine::Image> _ribbon, _word;
    std::vector<std::shared_ptr<WinEffectStar>> _stars;
    std::vector<std::shared_ptr<engine::MovieClip>> _fireworks;
};

}  // namespace varnholt
