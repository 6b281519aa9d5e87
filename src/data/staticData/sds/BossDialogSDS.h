/*
 * Holds one row of boss lines as read-only data: the constructor hands the XML row to fill(), and
 * from then on the getters give out the members unchanged. Texts and lists come back as references
 * into the row object, so a caller must not keep them longer than the row itself. The draw is left
 * to the caller, who receives the whole list of a situation.
 */
#pragma once
// What a boss says in which situation ("bossDialog" table), found by boss, chapter and level.
// Each situation is a list of lines, one chosen at random; an empty line says nothing.
#include <optional>
#include <string>
#include <vector>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class BossDialogSDS final : public AStaticDataStruct {
public:
    // Filling runs in this constructor's body, not in the base constructor, because only here are
    // the member defaults below already set and a virtual call to fields() reaches this class.
    explicit BossDialogSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] int monsterID() const { return _monsterID; }
    [[nodiscard]] const std::optional<std::string>& name() const { return _name; }
    [[nodiscard]] int sceneID() const { return _sceneID; }
    [[nodiscard]] int levelID() const { return _levelID; }
    [[nodiscard]] const std::vector<std::string>& hello() const { return _hello; }
    [[nodiscard]] const std::vector<std::string>& hitEffect() const { return _hitEffect; }
    [[nodiscard]] const std::vector<std::string>& arrowHitted() const { return _arrowHitted; }
    [[nodiscard]] const std::vector<std::string>& normalAtk() const { return _normalAtk; }
    [[nodiscard]] const std::vector<std::string>& hitWall() const { return _hitWall; }
    [[nodiscard]] const std::vector<std::string>& castSkill() const { return _castSkill; }
    [[nodiscard]] const std::vector<std::string>& dead() const { return _dead; }
    [[nodiscard]] const std::vector<std::string>& wallHPLow() const { return _wallHPLow; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    int _monsterID = 0;
    std::optional<std::string> _name;
    int _sceneID = 0;
    int _levelID = 0;
    // A list starts out empty, so a situation the row does not give has no line at all; test for
    // that before drawing an index.
    std::vector<std::string> _hello;
    std::vector<std::string> _hitEffect;
    std::vector<std::string> _arrowHitted;
    std::vector<std::string> _normalAtk;
    std::vector<std::string> _hitWall;
    std::vector<std::string> _castSkill;
    std::vector<std::string> _dead;
    std::vector<std::string> _wallHPLow;
};

}  // namespace varnholt
