#pragma once
// The boss of the first raid at one raid level ("raid" table).
#include <string>
#include <vector>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class RaidSDS final : public AStaticDataStruct {
public:
    explicit RaidSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] double hp() const { return _hp; }
    [[nodiscard]] double atk() const { return _atk; }
    [[nodiscard]] int hitDropGroup() const { return _hitDropGroup; }
    [[nodiscard]] int killDropGroup() const { return _killDropGroup; }
    [[nodiscard]] const std::string& res() const { return _res; }
    [[nodiscard]] const std::vector<std::string>& rankDropGroup() const { return _rankDropGroup; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    double _hp = 0;
    double _atk = 0;
    int _hitDropGroup = 0;
    int _killDropGroup = 0;
    std::string _res;
    std::vector<std::string> _rankDropGroup;
};

}  // namespace varnholt
