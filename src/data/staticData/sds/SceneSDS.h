/*
 * Holds one chapter row as typed private fields behind read-only getters. The constructor hands
 * the XML node to fill(), and the private fields() override supplies the field table for this
 * class.
 */
#pragma once
// A chapter of the campaign ("scene" table) with its normal and hard level lists.
#include <optional>
#include <string>
#include <vector>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class SceneSDS final : public AStaticDataStruct {
public:
    // The call stands in this body because the members have their defaults by then and a virtual
    // call to fields() reaches this class; inside a base constructor neither would hold.
    explicit SceneSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] const std::optional<std::string>& name() const { return _name; }
    [[nodiscard]] const std::optional<std::string>& cityName() const { return _cityName; }
    [[nodiscard]] int mapX() const { return _mapX; }
    [[nodiscard]] int mapY() const { return _mapY; }
    [[nodiscard]] bool enable() const { return _enable; }
    [[nodiscard]] const std::optional<std::string>& cityIcon() const { return _cityIcon; }
    [[nodiscard]] const std::optional<std::string>& desc() const { return _desc; }
    [[nodiscard]] int requireLevel() const { return _requireLevel; }
    [[nodiscard]] const std::optional<std::string>& titleRes() const { return _titleRes; }
    [[nodiscard]] int scenePerfectReward() const { return _scenePerfectReward; }
    [[nodiscard]] bool hEnable() const { return _hEnable; }
    [[nodiscard]] int hScenePerfectReward() const { return _hScenePerfectReward; }
    [[nodiscard]] const std::vector<std::string>& sceneLevel() const { return _sceneLevel; }
    [[nodiscard]] const std::vector<std::string>& hSceneLevel() const { return _hSceneLevel; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    // An optional text can hold no value, which differs from an empty text, so callers test it
    // before use.
    std::optional<std::string> _name;
    std::optional<std::string> _cityName;
    int _mapX = 0;
    int _mapY = 0;
    bool _enable = false;
    std::optional<std::string> _cityIcon;
    std::optional<std::string> _desc;
    int _requireLevel = 0;
    std::optional<std::string> _titleRes;
    int _scenePerfectReward = 0;
    bool _hEnable = false;
    int _hScenePerfectReward = 0;
    // Both level lists keep their entries as text; a caller that needs numbers has to convert
    // them.
    std::vector<std::string> _sceneLevel;
    std::vector<std::string> _hSceneLevel;
};

}  // namespace varnholt
