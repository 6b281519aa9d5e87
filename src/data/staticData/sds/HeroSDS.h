/*
 * Gathers what the table says about one role and hands it out through getters. The constructor
 * fills the members once; after that a getter returns the stored value, or applies its rule to it
 * on the way out. Code that needs usable values must therefore go through the getters, since a raw
 * member may still hold the 0 that stands for a missing entry. Texts and lists returned by
 * reference live as long as the row object.
 */
#pragma once
// One role of the "hero" table: a hero the player can own (class type 0), or a monster,
// siege engine, boat, obstacle, training dummy or boss. Some fields are read through a rule
// (a clamp, a default, a texture name); bulletOffsetY stores its default on the first read.
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class HeroSDS final : public AStaticDataStruct {
public:
    // Called without a node, this gives a role with the defaults below, which the getters still
    // turn into usable values: type 1, quality 1, hit frame 1.
    explicit HeroSDS(const pugi::xml_node& row = {}) { fill(row); }

    // The optional lets a caller tell a role without a name from one whose name is empty.
    [[nodiscard]] const std::optional<std::string>& name() const { return _name; }
    [[nodiscard]] const std::optional<std::string>& desc() const { return _desc; }
    [[nodiscard]] int region() const { return _region; }
    // Lies from 1 to 4 whatever the row holds, so it can pick one of four cases directly.
    [[nodiscard]] int type() const;
    [[nodiscard]] int enable() const { return _enable; }
    [[nodiscard]] int classType() const { return _classType; }
    // Lies from 1 to 5; a missing quality counts as the lowest.
    [[nodiscard]] int quality() const;
    [[nodiscard]] int str() const { return _str; }
    [[nodiscard]] int inte() const { return _inte; }
    [[nodiscard]] int range() const { return _range; }
    [[nodiscard]] double kAtk() const { return _kAtk; }
    [[nodiscard]] int kHP() const { return _kHP; }
    [[nodiscard]] int kDef() const { return _kDef; }
    [[nodiscard]] int atk() const { return _atk; }
    [[nodiscard]] int HP() const { return _HP; }
    [[nodiscard]] int def() const { return _def; }
    [[nodiscard]] double atkIncr() const { return _atkIncr; }
    [[nodiscard]] double HPIncr() const { return _HPIncr; }
    [[nodiscard]] double defIncr() const { return _defIncr; }
    [[nodiscard]] int weight() const { return _weight; }
    [[nodiscard]] int speed() const { return _speed; }
    [[nodiscard]] int defaultSkill() const { return _defaultSkill; }
    [[nodiscard]] int advancedSkill() const { return _advancedSkill; }
    [[nodiscard]] int ghostSkill() const { return _ghostSkill; }
    [[nodiscard]] const std::optional<std::string>& res() const { return _res; }
    [[nodiscard]] const std::optional<std::string>& bulletRes() const { return _bulletRes; }
    [[nodiscard]] int pivotX() const { return _pivotX; }
    [[nodiscard]] int bulletOffsetY() const;
    [[nodiscard]] int pivotY() const { return _pivotY; }
    [[nodiscard]] int hitAreaHeight() const { return _hitAreaHeight; }
    [[nodiscard]] int hitAreaWidth() const { return _hitAreaWidth; }
    [[nodiscard]] int hpHeight() const { return _hpHeight; }
    // Zero and negative frames both become 1.
    [[nodiscard]] int hitPointFrame() const { return _hitPointFrame <= 0 ? 1 : _hitPointFrame; }
    // Here only 0 is replaced: a missing value reads as 5, while -1 comes back as -1, unlike in
    // hitPointFrame().
    [[nodiscard]] int skillPointFrame() const { return _skillPointFrame == 0 ? 5 : _skillPointFrame; }
    // Builds a new string on each call, as icon() does, so keep the result when it is needed
    // often.
    [[nodiscard]] std::string avatar() const;
    [[nodiscard]] std::string icon() const;
    // Never 0 or less: a row without a period gets 2000, so a timer built on it does not fire
    // without pause.
    [[nodiscard]] int thinkPeriod() const { return _thinkPeriod <= 0 ? 2000 : _thinkPeriod; }
    [[nodiscard]] int defaultMSkill() const { return _defaultMSkill; }
    [[nodiscard]] bool canRecruit() const { return _canRecruit; }
    [[nodiscard]] bool useBones() const { return _useBones; }
    [[nodiscard]] bool isBaseMonster() const { return _isBaseMonster; }
    [[nodiscard]] int setInsteadHeroID() const { return _setInsteadHeroID; }
    [[nodiscard]] bool canAwaken() const { return _canAwaken; }
    [[nodiscard]] const std::vector<std::string>& bossSkill() const { return _bossSkill; }
    [[nodiscard]] const std::vector<std::string>& boatMonsters() const { return _boatMonsters; }
    [[nodiscard]] const std::vector<std::string>& boatMonstersCount() const { return _boatMonstersCount; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    std::optional<std::string> _name;
    std::optional<std::string> _desc;
    int _region = 0;
    int _type = 0;
    int _enable = 0;
    int _classType = 0;
    int _quality = 0;
    int _str = 0;
    int _inte = 0;
    int _range = 0;
    // Starts as NaN, not 0, so a missing factor shows up in each sum or product that uses it. Test
    // with std::isnan, because comparing NaN with == is false even against itself. kHP and kDef
    // are whole numbers and start at 0.
    double _kAtk = std::numeric_limits<double>::quiet_NaN();
    int _kHP = 0;
    int _kDef = 0;
    int _atk = 0;
    int _HP = 0;
    int _def = 0;
    // The three growth values follow the same rule: one left out of the row makes the attribute
    // computed from it NaN.
    double _atkIncr = std::numeric_limits<double>::quiet_NaN();
    double _HPIncr = std::numeric_limits<double>::quiet_NaN();
    double _defIncr = std::numeric_limits<double>::quiet_NaN();
    int _weight = 0;
    int _speed = 0;
    int _defaultSkill = 0;
    int _advancedSkill = 0;
    int _ghostSkill = 0;
    std::optional<std::string> _res;
    std::optional<std::string> _bulletRes;
    int _pivotX = 0;
    // Mutable because the const getter replaces a value of 0 or less with 30 here; later reads
    // find the 30 and change nothing.
    mutable int _bulletOffsetY = 0;
    int _pivotY = 0;
    int _hitAreaHeight = 0;
    int _hitAreaWidth = 0;
    int _hpHeight = 0;
    int _hitPointFrame = 0;
    int _skillPointFrame = 0;
    // Holds the raw text; avatar() and icon() derive the texture names from these two members.
    std::optional<std::string> _avatar;
    std::optional<std::string> _icon;
    int _thinkPeriod = 0;
    int _defaultMSkill = 0;
    bool _canRecruit = false;
    bool _useBones = false;
    bool _isBaseMonster = false;
    int _setInsteadHeroID = 0;
    bool _canAwaken = false;
    std::vector<std::string> _bossSkill;
    // Monsters and their counts are two separate lists of texts, so check both lengths before
    // pairing entries by index.
    std::vector<std::string> _boatMonsters;
    std::vector<std::string> _boatMonstersCount;
};

}  // namespace varnholt
