/*
 * Builds the square icons for items, shop items, equipment slots, heroes and skills by stacking a
 * picture, a frame, badges and, if clickable, a button. Quality is read from static data, 0 when
 * the row is missing, and picks the frame. A tap on the inner button is stopped and sent again as
 * the icon's own TRIGGERED, so listeners need only the icon. The order of children decides what
 * covers what, which is why some parts are inserted by index. Each icon's dispose() removes the
 * button listeners first, because they refer to the icon without owning it.
 */
#include "ui/icon/Icons.h"

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroEvolutionSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Quad.h"
#include "engine/display/Texture.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/Scale9ImageFactory.h"
#include "engine/controls/Scale9Image.h"

namespace varnholt {

namespace {

using TM = TextureManager;

// A missing picture is traced and replaced by an empty texture of w × h, so the icon still has a
// size for its layout.
std::shared_ptr<engine::Texture> iconTexture(const std::string& name, int w, int h) {
    auto texture = TM::getTexture(TM::ATLAS_ICONS, name);
    if (texture) return texture;
    engine::trace("icon " + name + " not found");
    return engine::Texture::empty(w, h);
}

// Sends a tap of the button on as the owner's own TRIGGERED (no data).
void relayTap(engine::DisplayObject& owner, engine::EventDispatcher& button) {
    // The owner is captured by plain reference, so the listener must be gone before the owner is;
    // the dispose() methods see to that.
    button.addEventListener(engine::DisplayEvent::TRIGGERED, [&owner](engine::Event& e) {
        // Without this the button's own event would bubble on to the owner, whose listeners would
        // then hear one tap twice.
        e.stopPropagation();
        owner.dispatchEventWith(engine::DisplayEvent::TRIGGERED, true);
    });
}

// Item icons pass capped and read "M" from ICON_MAX_IMPROVE_LEVEL upwards; equipment slots don't
// and show the number at any level.
std::string improveText(int level, bool capped) {
    if (capped && level >= ICON_MAX_IMPROVE_LEVEL) return "M";
    return std::to_string(level);
}

}  // namespace

// Adds the evolution row's quality to the hero's own: a hero of 3 at a grade worth 1 gives 4. A
// missing hero or grade row counts as 0.
int heroQualityAtGrade(int heroId, int grade) {
    auto hero = StaticData::getHero(heroId);
    int quality = hero ? hero->quality() : 0;
    if (auto evo = StaticData::getHeroEvoSDSByGrade(grade)) quality += evo->quality();
    return quality;
}

IconImage::IconImage(const std::string& textureName, bool touchable, int width, int height)
    : engine::Image(iconTexture(textureName, width, height)), _fallbackW(width), _fallbackH(height) {
    setTouchable(touchable);
}

void IconImage::load(const std::string& textureName) {
    setTexture(iconTexture(textureName, _fallbackW, _fallbackH));
    // The new texture may differ in size from the old one; without this it would be stretched to
    // the old size.
    readjustSize();
}

namespace {
struct BadgeColours {
    std::uint32_t fill, edge;
};
// Only qualities 3 to 5 have colours of their own; any other gives black for both fill and edge.
BadgeColours badgeColours(int quality) {
    switch (quality) {
        case 3: return {0x0F73BE, 0x062E46};
        case 4: return {0xD255CF, 0x3E043D};
        case 5: return {0xFF9700, 0x6A441F};
        default: return {0, 0};
    }
}
}  // namespace

ImproveLevelBadge::ImproveLevelBadge(int quality) {
    const auto colours = badgeColours(quality);
    _fill = colours.fill;
    _fillQuad = TM::createQuad(18, 16, colours.fill);
    _fillQuad->setPos(2, 2);
    // The fill spans x 2 to 20 and y 2 to 18, so the edges start at x 20 and y 18. Each is one
    // pixel longer than the fill's side, and they meet at the corner (20, 18).
    _rightEdge = TM::createQuad(1, 17, colours.edge);
    _rightEdge->setPos(20, 2);
    _bottomEdge = TM::createQuad(19, 1, colours.edge);
    _bottomEdge->setPos(2, 18);
    _lab = std::make_shared<GameLab>(19, 21, "", TM::DEFAULT_FONT, 14, 0xFFFFFF);
    _lab->setPos(2, 0);
    addChild(_fillQuad);
    addChild(_rightEdge);
    addChild(_bottomEdge);
    addChild(_lab);
    setTouchable(false);
}

// Recolours the existing quads, so a badge that is already shown keeps its text and place when the
// quality changes.
void ImproveLevelBadge::setQuality(int quality) {
    const auto colours = badgeColours(quality);
    _fill = colours.fill;
    _fillQuad->setColor(colours.fill);
    _rightEdge->setColor(colours.edge);
    _bottomEdge->setColor(colours.edge);
}

void ImproveLevelBadge::setText(const std::string& text) { _lab->setText(text); }
std::string ImproveLevelBadge::text() const { return _lab->text(); }

// ---- ItemIcon

ItemIcon::ItemIcon(int itemId, bool clickable, int improveLevel) : _id(itemId) {
    auto sds = StaticData::getItem(itemId);
    _quality = sds ? sds->quality() : 0;
    _image = std::make_shared<IconImage>(StaticData::getItemIconPath(itemId));
    _image->setPos(3, 3);
    addChild(_image);
    if (clickable) {
        _tap = TM::createAlphaGameBtn(64, 64);
        relayTap(*this, *_tap);
        addChild(_tap);
    }
    // The frame doesn't exist yet, so the badge is simply appended and the frame then goes over
    // it.
    if (improveLevel != 0) updateImproveLevelLab(improveLevel);
    _frame = TM::getIconFrame(_quality);
    addChild(_frame);
}

void ItemIcon::updateImproveLevelLab(int level) {
    if (!_badge) {
        _badge = std::make_shared<ImproveLevelBadge>(_quality);
        // Taking the frame's index pushes the frame up by one: with the picture at 0, the button
        // at 1 and the frame at 2, the badge becomes 2 and the frame 3.
        if (_frame) addChildAt(_badge, getChildIndex(_frame.get()));
        else addChild(_badge);
    }
    _badge->setText(improveText(level, true));
}

void ItemIcon::hideFrame() { _frame->setVisible(false); }

void ItemIcon::dispose() {
    if (_tap) _tap->removeEventListeners();
    engine::Sprite::dispose();
}

// ---- ShopItemIcon

ShopItemIcon::ShopItemIcon(int shopItemId, bool clickable) : _id(shopItemId) {
    auto sds = StaticData::getShopItem(shopItemId);
    _quality = sds ? sds->quality() : 0;
    auto bg = TM::createImage(TM::ATLAS_MAIN_UI, "装备背景图");
    bg->setPos(3, 3);
    addChild(bg);
    auto image = std::make_shared<IconImage>(StaticData::getShopItemIconPath(shopItemId));
    image->setPos(3, 3);
    addChild(image);
    _frame = TM::getIconFrame(_quality);
    addChild(_frame);
    if (clickable) {
        // Added last, so it lies over the frame and covers the full 70 × 70.
        _tap = TM::createAlphaGameBtn(70, 70);
        relayTap(*this, *_tap);
        addChild(_tap);
    }
}

void ShopItemIcon::hideFrame() { _frame->setVisible(false); }

void ShopItemIcon::dispose() {
    if (_tap) _tap->removeEventListeners();
    engine::Sprite::dispose();
}

// ---- EquipItemIcon

namespace {
std::string typeName(int type) {
    switch (type) {
        case 1: return "武器";
        case 2: return "防具";
        case 3: return "饰品";
        default: return "";
    }
}
}  // namespace

EquipItemIcon::EquipItemIcon(int type, bool clickable, bool showName) : _type(type), _showName(showName) {
    if (clickable) {
        // The background itself is the button here; the frame holder and the type label above it
        // are untouchable so that they don't take its taps.
        auto btn = TM::createGameBtn(TM::ATLAS_MAIN_UI, "装备背景图");
        relayTap(*this, *btn);
        _bg = btn;
    } else {
        _bg = TM::createImage(TM::ATLAS_MAIN_UI, "装备背景图");
    }
    _bg->setPos(3, 3);
    addChild(_bg);
    _frameHolder = std::make_shared<engine::Sprite>();
    _frameHolder->setTouchable(false);
    addChild(_frameHolder);
    setFrame(0);
    // For type 0 _typeLab stays null, which updateView() and empty() test for. A type outside 1 to
    // 3 gets a label without text.
    if (_type != 0) {
        _typeLab = std::make_shared<GameLab>(70, 70, typeName(_type), TM::DEFAULT_FONT, 20, TM::COLOR_FONT);
        _typeLab->setTouchable(false);
        addChild(_typeLab);
    }
}

void EquipItemIcon::setFrame(int quality) {
    _quality = quality;
    if (_badge) _badge->setQuality(quality);
    // Only the holder's content is swapped. The holder keeps its place among the children, so the
    // picture stays below the frame and the labels above it.
    _frameHolder->removeChildren(0, -1, true);
    _frameHolder->addChild(TM::getIconFrame(quality));
}

void EquipItemIcon::updateView(int itemId, int improveLevel) {
    if (itemId == 0) {
        empty();
        return;
    }
    // An unchanged item skips the rebuild, and only its improve level is refreshed below.
    if (itemId != _id) {
        _id = itemId;
        // Taken off but not disposed, because empty() puts the same label back.
        if (_typeLab) _typeLab->removeFromParent();
        if (_image) {
            _image->load(StaticData::getItemIconPath(itemId));
        } else {
            _image = std::make_shared<IconImage>(StaticData::getItemIconPath(itemId));
            _image->setPos(3, 3);
            // Inserted at the holder's index, so the picture lies above the background and below
            // the frame.
            addChildAt(_image, getChildIndex(_frameHolder.get()));
        }
        auto sds = StaticData::getItem(itemId);
        setFrame(sds ? sds->quality() : 0);
        if (_showName) {
            if (!_nameLab) {
                _nameLab = std::make_shared<GameLab>(70, 20, "", TM::DEFAULT_FONT, 14, TM::COLOR_BROWN2, false, 6);
                _nameLab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
                addChild(_nameLab);
            }
            _nameLab->setText(sds && sds->name() ? *sds->name() : "");
            // Centred after the text is set, since the width follows from it: a name 50 wide
            // starts at 10, one 90 wide at -10 and so sticks out equally on both sides.
            _nameLab->setPos((70 - _nameLab->width()) / 2, 72);
        }
    }
    updateImproveLevelLab(improveLevel);
}

void EquipItemIcon::empty() {
    // With the id at 0 the next updateView() rebuilds the view even for the item just removed.
    _id = 0;
    if (_image) {
        _image->removeFromParent(true);
        // The reset makes updateView() create a new picture instead of loading into the disposed
        // one.
        _image.reset();
    }
    setFrame(0);
    if (_typeLab && !_typeLab->parent()) addChild(_typeLab);
    if (_nameLab) {
        _nameLab->removeFromParent(true);
        _nameLab.reset();
    }
    // The badge is kept and only hidden; updateImproveLevelLab() shows it again for a level other
    // than 0.
    if (_badge) _badge->setVisible(false);
}

void EquipItemIcon::updateImproveLevelLab(int level) {
    // The badge is created at the first level other than 0 and takes the current _quality, so
    // updateView() must set the frame before calling this.
    if (!_badge) {
        if (level == 0) return;
        _badge = std::make_shared<ImproveLevelBadge>(_quality);
        addChild(_badge);
    }
    _badge->setText(improveText(level, false));
    _badge->setVisible(level != 0);
}

void EquipItemIcon::hideFrame() {
    _frameHolder->setVisible(false);
    _bg->setVisible(false);
}

void EquipItemIcon::dispose() {
    _bg->removeEventListeners();
    engine::Sprite::dispose();
}

// ---- HeroIcon

HeroIcon::HeroIcon(int heroId, const std::string& size, bool clickable, bool soulMark, bool holdToRepeat, int grade,
                   bool mainHero)
    : _id(heroId), _quality(heroQualityAtGrade(heroId, grade)) {
    // Any size other than SIZE_S is drawn at 70 pixels. The small icon is scaled by 50 / 70, which
    // turns the picture's margin of 3 into about 2.1.
    const bool small = size == SIZE_S;
    const double px = small ? 50 : 70;
    const double scale = px / 70;
    auto head = std::make_shared<IconImage>(StaticData::getHeroIconUrl(heroId));
    head->setPos(3 * scale, 3 * scale);
    head->setScale(scale);
    addChild(head);
    if (clickable) {
        // When clickable, the frame is itself the button, showing the frame picture for the hero's
        // quality at this grade.
        _frameBtn = std::make_shared<GameBtn>(TM::getTexture(TM::ATLAS_ICONS, "frame/frame" + std::to_string(_quality)),
                                              nullptr, false, true, holdToRepeat);
        _frameBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event& e) {
            e.stopPropagation();
            // Unlike relayTap(), this passes on the button event's own bubbling flag and data.
            dispatchEventWith(engine::DisplayEvent::TRIGGERED, e.bubbles(), e.data());
        });
        _frame = _frameBtn;
    } else {
        _frame = TM::getIconFrame(_quality);
    }
    _frame->setScale(scale);
    addChild(_frame);
    // The soul mark takes precedence: with it set no grade badge appears, though the grade still
    // counts in _quality.
    if (soulMark) {
        _soulMark = TM::createImage(TM::ATLAS_ICONS, "hero/魂");
        _soulMark->setScale(small ? 0.7 : 1);
        // Scaled before it is measured: a mark 20 wide is 14 on the small icon and starts at 50 -
        // 2 - 14 = 34.
        _soulMark->setPos(px - 2 - _soulMark->width(), px - 2 - _soulMark->height());
        addChild(_soulMark);
    } else if (grade != 0) {
        // A grade without a row, or whose row names no icon, shows no badge.
        if (auto evo = StaticData::getHeroEvoSDSByGrade(grade); evo && !evo->icon().empty()) {
            _gradeBadge = TM::createImage(TM::ATLAS_ICONS, "hero/" + evo->icon());
            _gradeBadge->setPos(2, 2);
            addChild(_gradeBadge);
        }
    }
    // Shares the bottom right corner with the soul mark and, added last, lies over it if both are
    // set.
    if (mainHero) {
        _mainHeroMark = TM::createImage(TM::ATLAS_ICONS, "hero/主将2");
        if (small) _mainHeroMark->setScale(0.8);
        _mainHeroMark->setPos(px - _mainHeroMark->width(), px - _mainHeroMark->height());
        addChild(_mainHeroMark);
    }
}

void HeroIcon::hideFrame() { _frame->setVisible(false); }

void HeroIcon::setMNeedTriggerWhenHover(bool on) {
    // Has no effect on an icon that isn't clickable, as it has no frame button.
    if (_frameBtn) _frameBtn->setMNeedTriggerWhenHover(on);
}

void HeroIcon::dispose() {
    if (_frameBtn) {
        _frameBtn->removeEventListeners();
        _frameBtn->dispose();
    }
    engine::Sprite::dispose();
}

// ---- SkillIcon

SkillIcon::SkillIcon(int skillId, bool clickable) : _id(skillId) {
    if (clickable) {
        _tap = TM::createAlphaGameBtn(70, 70);
        relayTap(*this, *_tap);
        addChild(_tap);
    }
    auto image = std::make_shared<IconImage>(StaticData::getSkillIconPath(skillId));
    image->setPos(3, 3);
    addChild(image);
    // No quality is looked up for a skill; it has the frame of quality 0.
    addChild(TM::getIconFrame(0));
}

void SkillIcon::dispose() {
    if (_tap) _tap->removeEventListeners();
    engine::Sprite::dispose();
}

// ---- AddHeroIcon

AddHeroIcon::AddHeroIcon() {
    addChild(Scale9ImageFactory::getHeroFrame(0, 70, 70));
    _plus = TM::createGameBtn(TM::ATLAS_MAIN_UI, "加号");
    // Centred in the 70 × 70 frame: a button 30 wide starts at 20.
    _plus->setPos((70 - _plus->width()) / 2, (70 - _plus->height()) / 2);
    relayTap(*this, *_plus);
    addChild(_plus);
}

void AddHeroIcon::dispose() {
    _plus->removeEventListeners();
    engine::Sprite::dispose();
}

}  // namespace varnholt
