#pragma once
// The small square pictures with which screens show an item, a consumable, a
// hero, a skill or an empty slot: a 64 × 64 picture of the icon atlas at (3, 3)
// under a 70 × 70 quality frame ("frame/frame" + quality) at (0, 0), with small
// marks and an optional tap (TRIGGERED, bubbling). Owners place and dispose them;
// none listens to the player state.
#include <any>
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace engine {
class Quad;
}  // namespace engine

namespace varnholt {

class AlphaGameBtn;
class GameBtn;
class GameLab;

// A picture of the icon atlas; a name the atlas lacks shows an empty transparent
// texture of the fall-back size with the trace line "icon <name> not found".
class IconImage : public engine::Image {
public:
    explicit IconImage(const std::string& textureName, bool touchable = false, int width = 64, int height = 64);
    void load(const std::string& textureName);

private:
    int _fallbackW, _fallbackH;
};

// The strengthening badge of item icons: a filled box with a darker edge and
// the level on it, coloured by the item's quality.
class ImproveLevelBadge : public engine::Sprite {
public:
    explicit ImproveLevelBadge(int quality);
    void setText(const std::string& text);
    [[nodiscard]] std::string text() const;
    // The colours of an item's quality (a slot that shows another item).
    void setQuality(int quality);
    [[nodiscard]] std::uint32_t fillColor() const { return _fill; }

private:
    std::uint32_t _fill = 0;
    std::shared_ptr<engine::Quad> _fillQuad, _rightEdge, _bottomEdge;
    std::shared_ptr<GameLab> _lab;
};

// Strengthening levels shown as "M" from this one up.
constexpr int ICON_MAX_IMPROVE_LEVEL = 10;

class ItemIcon : public engine::Sprite {
public:
    explicit ItemIcon(int itemId, bool clickable = false, int improveLevel = 0);
    void updateImproveLevelLab(int level);
    void hideFrame();
    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] int frameQuality() const { return _quality; }
    [[nodiscard]] const std::shared_ptr<ImproveLevelBadge>& badge() const { return _badge; }
    void dispose() override;

private:
    int _id, _quality;
    std::shared_ptr<IconImage> _image;
    std::shared_ptr<AlphaGameBtn> _tap;
    std::shared_ptr<ImproveLevelBadge> _badge;
    std::shared_ptr<engine::Image> _frame;
};

class ShopItemIcon : public engine::Sprite {
public:
    explicit ShopItemIcon(int shopItemId, bool clickable = false);
    void hideFrame();
    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] int frameQuality() const { return _quality; }
    void dispose() override;

private:
    int _id, _quality;
    std::shared_ptr<engine::Image> _frame;
    std::shared_ptr<AlphaGameBtn> _tap;
};

// An equipment slot of one item type (1 weapon, 2 armour, 3 ring; 0 none) that
// may be empty.
class EquipItemIcon : public engine::Sprite {
public:
    explicit EquipItemIcon(int type, bool clickable = false, bool showName = false);
    void updateView(int itemId, int improveLevel);
    void updateImproveLevelLab(int level);
    // Hides the frame holder and the background.
    void hideFrame();
    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] int type() const { return _type; }
    [[nodiscard]] int frameQuality() const { return _quality; }
    [[nodiscard]] const std::shared_ptr<ImproveLevelBadge>& badge() const { return _badge; }
    [[nodiscard]] const std::shared_ptr<GameLab>& typeLab() const { return _typeLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    void dispose() override;

private:
    void empty();
    void setFrame(int quality);

    int _type;
    bool _showName;
    int _id = 0;
    int _quality = 0;
    std::shared_ptr<engine::DisplayObject> _bg;
    std::shared_ptr<engine::Sprite> _frameHolder;
    std::shared_ptr<IconImage> _image;
    std::shared_ptr<GameLab> _typeLab;
    std::shared_ptr<GameLab> _nameLab;
    std::shared_ptr<ImproveLevelBadge> _badge;
};

class HeroIcon : public engine::Sprite {
public:
    static inline const std::string SIZE_L = "SIZE_L";
    static inline const std::string SIZE_S = "SIZE_S";

    explicit HeroIcon(int heroId, const std::string& size = SIZE_L, bool clickable = false, bool soulMark = false,
                      bool holdToRepeat = false, int grade = 0, bool mainHero = false);
    void hideFrame();
    // Hold-to-repeat; clickable icons only.
    void setMNeedTriggerWhenHover(bool on);
    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] int frameQuality() const { return _quality; }
    [[nodiscard]] bool hasGradeBadge() const { return _gradeBadge != nullptr; }
    [[nodiscard]] bool hasSoulMark() const { return _soulMark != nullptr; }
    [[nodiscard]] bool hasMainHeroMark() const { return _mainHeroMark != nullptr; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& frameBtn() const { return _frameBtn; }
    void dispose() override;

    std::any data;
    int soulCount = 0;

private:
    int _id, _quality;
    std::shared_ptr<engine::DisplayObject> _frame;
    std::shared_ptr<GameBtn> _frameBtn;
    std::shared_ptr<engine::Image> _gradeBadge;
    std::shared_ptr<engine::Image> _soulMark;
    std::shared_ptr<engine::Image> _mainHeroMark;
};

class SkillIcon : public engine::Sprite {
public:
    explicit SkillIcon(int skillId, bool clickable = true);
    [[nodiscard]] int id() const { return _id; }
    void dispose() override;

private:
    int _id;
    std::shared_ptr<AlphaGameBtn> _tap;
};

// An empty hero slot: the quality-0 hero frame with the "加号" button on it.
class AddHeroIcon : public engine::Sprite {
public:
    AddHeroIcon();
    void dispose() override;

private:
    std::shared_ptr<GameBtn> _plus;
};

// The quality of a hero at an evolution grade: its row's quality plus the
// grade's (the hero-evolution row of that evolution number; none adds 0).
[[nodiscard]] int heroQualityAtGrade(int heroId, int grade);

}  // namespace varnholt
