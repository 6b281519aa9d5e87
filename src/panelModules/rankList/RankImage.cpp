#include "panelModules/rankList/RankImage.h"

#include <string>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "managers/TextureManager.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr const char* MEDALS[] = {"金", "银", "铜"};
constexpr const char* FINAL_BLOW = "最终击杀图标";
}  // namespace

RankImage::RankImage(int width, int height, double scale, bool showMedals)
    : _boxWidth(width), _boxHeight(height), _scale(scale), _showImg(showMedals) {
    setTouchable(false);
    // An invisible quad holds the box, so the badge's size never follows its pictures.
    _box = std::make_shared<engine::Quad>(_boxWidth, _boxHeight, 0xFFFFFF);
    _box->setAlpha(0);
    _box->setTouchable(false);
    addChild(_box);
}

void RankImage::showRank(int rank) {
    clearPictures();
    if (rank <= 0) {
        place({FINAL_BLOW});
    } else if (rank <= 3 && _showImg) {
        place({MEDALS[rank - 1]});
    } else if (rank < 10) {
        place({std::to_string(rank)});
    } else if (rank < 100) {
        place({std::to_string(rank / 10), std::to_string(rank % 10)});
    }
}

void RankImage::place(const std::vector<std::string>& names) {
    double total = 0;
    for (const auto& name : names) {
        auto image = TM::createImage(TM::ATLAS_MAIN_UI, name);
        image->setScale(_scale);
        total += image->width();
        _pictures.push_back(std::move(image));
    }
    // The pictures stand side by side without a gap; the row is centred as a
    // whole, each picture on its own height.
    double x = (_boxWidth - total) / 2;
    for (const auto& image : _pictures) {
        image->setX(x);
        image->setY((_boxHeight - image->height()) / 2);
        x += image->width();
        addChild(image);
    }
}

void RankImage::clearPictures() {
    for (const auto& image : _pictures) {
        image->removeFromParent();
        image->dispose();
    }
    _pictures.clear();
}

void RankImage::dispose() {
    clearPictures();
    _box = nullptr;
    engine::Sprite::dispose();
}

}  // namespace varnholt
