#pragma once
// The boss of the first raid at one raid level ("raid" table). The second raid's
// table has the same fields; its row class RaidMengSDS derives from this one, so
// the battle reads either boss through a RaidSDS.
#include <string>
#include <vector>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class RaidSDS : public AStaticDataStruct {
public:
    explicit RaidSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] double hp() const { return _hp; }
    [[nodiscard]] double atk() const { return _atk; }
    [[nodiscard]] int hitDropGroup() const { return _hitDropGroup; }
    [[nodiscard]] int killDropGroup() const { return _killDropGroup; }
    [[nodiscard]] const std::string& res() const { return _res; }
    [[nodiscard]] const std::vector<std::string>& rankDropGroup() const { return _rankDropGroup; }

protected:
    // For a derived row class, which fills the row once its own table is in place.
    struct Unfilled {};
    explicit RaidSDS(Unfilled) {}

    double _hp = 0;
    double _atk = 0;
    int _hitDropGroup = 0;
    int _killDropGroup = 0;
    std::string _res;
    std::vector<std::string> _rankDropGroup;

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;
};

}  // namespace varnholt
