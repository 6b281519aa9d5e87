#pragma once
// The badge at the head of a ranking row. Its box is fixed at construction and
// kept whatever it shows; every picture is scaled, then centred in the box.
// Ranks 1–3 show the gold, silver and bronze medals (when medals are on),
// ranks up to 99 their digits, rank 0 or below the final-blow mark, and ranks
// of 100 and more nothing.
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"

namespace engine {
class Image;
class Quad;
}  // namespace engine

namespace varnholt {

class RankImage : public engine::Sprite {
public:
    RankImage(int width, int height, double scale = 1, bool showMedals = true);

    // Replaces whatever the badge showed by the pictures of this rank.
    void showRank(int rank);

    // The pictures shown now, left to right.
    [[nodiscard]] const std::vector<std::shared_ptr<engine::Image>>& pictures() const { return _pictures; }
    [[nodiscard]] double boxWidth() const { return _boxWidth; }
    [[nodiscard]] double boxHeight() const { return _boxHeight; }

    void dispose() override;

private:
    void clearPictures();
    void place(const std::vector<std::string>& names);

    double _boxWidth;
    double _boxHeight;
    double _scale;
    bool _showImg;
    std::shared_ptr<engine::Quad> _box;
    std::vector<std::shared_ptr<engine::Image>> _pictures;
};

}  // namespace varnholt
