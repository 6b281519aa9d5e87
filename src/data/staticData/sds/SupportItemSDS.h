/*
 * Holds one support item row in private fields that the constructor fills through fill(). The
 * skill is kept as an id, so a caller looks the skill row up itself.
 */
#pragma once
// An in-battle support item ("supportItem" table) and the skill it casts.
#include <optional>
#include <string>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class SupportItemSDS final : public AStaticDataStruct {
public:
    explicit SupportItemSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] const std::optional<std::string>& name() const { return _name; }
    [[nodiscard]] const std::optional<std::string>& desc() const { return _desc; }
    [[nodiscard]] int diamond() const { return _diamond; }
    [[nodiscard]] int gold() const { return _gold; }
    // Built on each call, hence a value and not a reference.
    [[nodiscard]] std::string icon() const;
    [[nodiscard]] const std::optional<std::string>& res() const { return _res; }
    [[nodiscard]] int skillId() const { return _skillId; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    // These texts may be unset, and callers have to test them before reading.
    std::optional<std::string> _name;
    std::optional<std::string> _desc;
    int _diamond = 0;
    int _gold = 0;
    std::string _icon;
    std::optional<std::string> _res;
    int _skillId = 0;
};

}  // namespace varnholt
