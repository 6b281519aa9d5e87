#pragma once
// A lord skill of the "mSkill" table: the skill an owned hero lends to the line-up it leads.
#include <string>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class MSkillSDS final : public AStaticDataStruct {
public:
    explicit MSkillSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] const std::string& desc() const { return _desc; }
    [[nodiscard]] int quality() const { return _quality; }
    [[nodiscard]] int type() const { return _type; }
    [[nodiscard]] int classType() const { return _classType; }
    [[nodiscard]] int region() const { return _region; }
    [[nodiscard]] double value() const { return _value; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    std::string _name;
    std::string _desc;
    int _quality = 0;
    int _type = 0;
    int _classType = 0;
    int _region = 0;
    double _value = 0;
};

}  // namespace varnholt
