/*
 * Builds the whole card in the constructor, where the order of adding children is the order of
 * drawing. The quality, worked out first from hero and grade, picks the frame, the corner and the
 * number of stars, and from 6 up the ornate layout. A clickable card uses a button as its frame
 * and passes the button's trigger on as its own bubbling event; setSelected then adds or removes
 * the glow. A hero that isn't found counts as region 0 and type 0 with an empty name.
 */
#include "ui/HeroCard.h"

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroEvolutionSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "managers/TextureManager.h"
#include "toolkit/asset/LocalImage.h"
#include "toolkit/asset/SimpleSkeletonMC.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/Scale9ImageBtn.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/icon/Icons.h"

namespace varnholt {

namespace {
using TM = TextureManager;

// Null for a region outside 1 to 4, in which case the card gets no background.
const char* background(int region) {
    switch (region) {
        case 1: return "卡片背景_蜀";
        case 2: return "卡片背景_魏";
        case 3: return "卡片背景_吴";
        case 4: return "卡片背景_群";
        default: return nullptr;
    }
}
}  // namespace

HeroCard::HeroCard(int heroId, bool clickable, int grade)
    : _heroId(heroId), _clickable(clickable), _quality(heroQualityAtGrade(heroId, grade)) {
    auto hero = StaticData::getHero(heroId);
    const bool ornate = _quality >= 6;
    if (const char* bg = background(hero ? hero->region() : 0)) addChild(TM::createImage(TM::ATLAS_MAIN_UI, bg));

    // The frame: a button with the frame's look when clickable.
    const int grow = ornate ? 10 : 0;
    // The button is 236 by 318 and the plain frame 240 by 322. Ornate adds 10 each way, giving 246
    // by 328 and 250 by 332.
    if (clickable) {
        auto look = Scale9ImageFactory::getHeroFrame(_quality, W, H);
        _button = std::make_shared<Scale9ImageBtn>(W + grow, H + grow, look->textures());
        _button->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event& e) {
            // Stops the button's own event, so listeners above get one trigger, with the card as
            // its source.
            e.stopPropagation();
            dispatchEventWith(engine::DisplayEvent::TRIGGERED, true);
        });
        _frame = _button;
        // The glow is 256 by 338 and reaches 10 beyond W by H on each side. It stays off the card
        // until setSelected adds it.
        auto glow = Scale9ImageFactory::getHeroCardSelectedFrame();
        glow->setWidth(W + 20);
        glow->setHeight(H + 20);
        glow->setPos(-10, -10);
        _glow = glow;
    } else {
        _frame = Scale9ImageFactory::getHeroFrame(_quality, 240 + grow, 322 + grow);
    }
    if (ornate) _frame->setPos(-7, -7);
    addChild(_frame);

    // The type corner, in the frame's corner.
    _corner = std::make_shared<engine::Sprite>();
    _corner->setTouchable(false);
    // The right and bottom edges of the frame before any ornate growth; corner picture and plate
    // are both aligned to this point.
    const double cornerX = clickable ? W : W + 4;
    const double cornerY = clickable ? H : H + 4;
    auto cornerImage = TM::createImage(TM::ATLAS_MAIN_UI, "cardCorner" + std::to_string(_quality));
    cornerImage->setPos(cornerX - cornerImage->width(), cornerY - cornerImage->height());
    _corner->addChild(cornerImage);
    auto plate = TM::createImage(TM::ATLAS_MAIN_UI, "卡牌武器底图");
    plate->setPos(cornerX - plate->width(), cornerY - plate->height());
    _corner->addChild(plate);
    const int type = hero ? hero->type() : 0;
    if (type >= 1 && type <= 3) {
        auto typeImage = TM::createImage(TM::ATLAS_MAIN_UI, "heroType_" + std::to_string(type));
        typeImage->setPos(plate->x() + (plate->width() - typeImage->width()) / 2,
                          plate->y() + (plate->height() - typeImage->height()) / 2);
        _corner->addChild(typeImage);
    }
    // An ornate corner goes beneath the frame. With a background and the frame in place, index 1
    // lies between them; with the frame alone, index 0 puts the corner under it.
    if (ornate) addChildAt(_corner, numChildren() > 1 ? 1 : 0);
    else addChild(_corner);

    // The portrait and the name.
    if (ornate) {
        auto effect = std::make_shared<SimpleSkeletonMC>("res/sheet/effect/sjxg", "sjxg");
        // width() covers what has been added so far, so moving this step would shift the effect.
        effect->setPos(width() / 2 - 20, 275);
        effect->setTouchable(false);
        _effect = effect;
        addChild(effect);
    }
    auto avatar = std::make_shared<LocalImage>(StaticData::getHeroAvatarPath(heroId), 0, 0,
                                               engine::Texture::empty(512, 512));
    // The portrait lies above the frame, so it must let taps through to the button.
    avatar->setTouchable(false);
    addChild(avatar);
    _avatar = avatar;
    auto name = TM::createCommonLab(40, 126, 30, hero && hero->name() ? *hero->name() : "", 6);
    name->setVAlign(engine::VAlign::TOP);
    name->setAutoSize(engine::TextFieldAutoSize::Vertical);
    name->setPos(185, 15);
    name->setTouchable(false);
    addChild(name);
    if (grade != 0) {
        if (auto evo = StaticData::getHeroEvoSDSByGrade(grade); evo && !evo->icon().empty()) {
            auto badge = TM::createImage(TM::ATLAS_ICONS, "hero/" + evo->icon());
            // Read after the name has its text, since its height grows with it: a name 90 high at
            // y 15 puts the badge at 111.
            badge->setPos(name->x() + (name->width() - badge->width()) / 2, name->y() + name->height() + 6);
            addChild(badge);
        }
    }

    auto flag = TM::createRegionFlag(hero ? hero->region() : 0);
    addChild(flag);

    auto stars = std::make_shared<HBox>();
    stars->setSpacing(4);
    for (int i = 0; i < _quality; ++i) stars->add(TM::createImage(TM::ATLAS_MAIN_UI, "星"));
    _stars = _quality;
    // Centred once the row is filled: a row 136 wide starts at x 50.
    stars->setPos((W - stars->width()) / 2, 274);
    stars->setTouchable(false);
    addChild(stars);
}

void HeroCard::setSelected(bool chosen) {
    // A card that isn't clickable has neither button nor glow, so the lines below would use null
    // pointers.
    if (!_clickable) return;
    _button->setSelected(chosen);
    if (chosen) {
        if (!_glow->parent()) addChildAt(_glow, 0);
    } else {
        _glow->removeFromParent();
    }
}

void HeroCard::dispose() {
    if (_button) _button->removeEventListeners();
    // A glow that is off the card is not among its children, so it is disposed here separately.
    if (_glow && !_glow->parent()) _glow->dispose();
    engine::Sprite::dispose();
}

}  // namespace varnholt
