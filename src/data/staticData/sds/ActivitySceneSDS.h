/*
 * Carries the values of one timed instance row, set while it is constructed and read-only to
 * callers from then on.
 */
#pragma once
// The name of a timed instance ("activityScene" table).
#include <string>
#include <vector>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class ActivitySceneSDS final : public AStaticDataStruct {
public:
    // Must stay callable with a single node, as the table builder constructs each row in place
    // from its element.
    explicit ActivitySceneSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] int enable() const { return _enable; }
    [[nodiscard]] const std::vector<std::string>& sceneLevel() const { return _sceneLevel; }
    [[nodiscard]] const std::vector<std::string>& openDays() const { return _openDays; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    // A plain string, so a name that was never set reads the same as an empty one.
    std::string _name;
    int _enable = 0;
    std::vector<std::string> _sceneLevel;
    std::vector<std::string> _openDays;
};

}  // namespace varnholt
