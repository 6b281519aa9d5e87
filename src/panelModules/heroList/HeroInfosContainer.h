#pragma once
// The hero block of the hero rows, the pill popup and the picker's rows: the
// type icon on its round plate, the name on its strip, the level, and below
// them attack, defence and HP with equipment — or, in main-hero-skill mode,
// the name of the hero's main-hero skill in its quality's colour. Laid out for
// a row 92 high that places the block 28 below its top. It listens to
// nothing: the owner fills it (updateName, updateLv, updateAtkHP) and fills it
// again when the hero changes.
#include <array>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace engine {
class Image;
}

namespace varnholt {

class GameLab;
class HeroInfo;

class HeroInfosContainer : public engine::Sprite {
public:
    explicit HeroInfosContainer(std::shared_ptr<HeroInfo> info, bool showMSkill = false);

    // The type icon's picture: "heroType_1" warrior, "_2" mage, "_3" archer.
    [[nodiscard]] static std::string typeIconName(int type);

    [[nodiscard]] const std::shared_ptr<HeroInfo>& info() const { return _info; }
    [[nodiscard]] bool showMSkill() const { return _showMSkill; }

    void updateName();
    void updateLv();
    void updateAtkHP();
    // The level and the three values stay hidden from now on.
    void hideAtkHPLv();

    [[nodiscard]] const std::shared_ptr<GameLab>& nameLab() const { return _nameLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& lvLab() const { return _lvLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& mSkillLab() const { return _mSkillLab; }
    // Attack, defence, HP.
    [[nodiscard]] const std::array<std::shared_ptr<GameLab>, 3>& valueLabs() const { return _valueLabs; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& typeIcon() const { return _typeIcon; }

private:
    std::shared_ptr<HeroInfo> _info;
    bool _showMSkill;
    bool _atkHPLvHidden = false;
    std::shared_ptr<engine::Image> _circle, _typeIcon;
    std::shared_ptr<GameLab> _nameLab, _lvLab, _mSkillLab;
    std::array<std::shared_ptr<engine::Image>, 3> _valueIcons;
    std::array<std::shared_ptr<GameLab>, 3> _valueLabs;
};

}  // namespace varnholt
