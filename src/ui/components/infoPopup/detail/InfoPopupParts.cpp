/*
 * Builds the display pieces from which item popups and bag rows are put together, and the text
 * that says who wears an item. The labels, the star row and the frame have touch switched off, so
 * they don't take taps meant for the view around them. infoLab does the basic label set-up and
 * fitLab adds automatic sizing to it.
 */
#include "ui/components/infoPopup/detail/InfoPopupParts.h"

#include "data/info/HeroInfo.h"
#include "data/info/ItemInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt::detail {

using TM = TextureManager;

std::shared_ptr<GameLab> infoLab(int width, int height, const std::string& text, int size, std::uint32_t color,
                                 int leading) {
    auto lab = std::make_shared<GameLab>(width, height, text, TM::DEFAULT_FONT, size, color, false, leading);
    lab->setHAlign(engine::HAlign::LEFT);
    lab->setVAlign(engine::VAlign::TOP);
    lab->setTouchable(false);
    return lab;
}

std::shared_ptr<GameLab> fitLab(const std::string& text, int size, std::uint32_t color) {
    // The width 10 is only a starting value that automatic sizing replaces; size 20 starts at 10 ×
    // 26.
    auto lab = infoLab(10, size + 6, text, size, color);
    lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    return lab;
}

std::shared_ptr<engine::Sprite> starsView(int quality) {
    auto stars = std::make_shared<engine::Sprite>();
    double x = 0;
    for (int i = 0; i < quality; ++i) {
        auto star = TM::createImage(TM::ATLAS_MAIN_UI, "星0");
        star->setX(x);
        // Advances by the star just placed: stars 20 wide stand at 0, 20 and 40 for quality 3.
        x += star->width();
        stars->addChild(star);
    }
    stars->setTouchable(false);
    return stars;
}

std::shared_ptr<engine::DisplayObject> halfFrame(int width, int height) {
    auto frame = Scale9ImageFactory::getAlphaLabBG(width, height);
    frame->setAlpha(0.2);  // a shade of the paper: the brown texts on it stay readable
    frame->setTouchable(false);
    return frame;
}

std::string wearerText(const ItemInfo& item) {
    const auto hero = item.equipedHero();
    if (!hero) return "";
    const auto row = StaticData::getHero(hero->id());
    // If the row or its name is missing, the suffix stands alone, so a worn item still differs
    // from a free one.
    return (row && row->name() ? *row->name() : "") + "装备中";
}

}  // namespace varnholt::detail
