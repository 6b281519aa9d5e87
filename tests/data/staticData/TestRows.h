/*
 * Defines two row classes whose constructors fill their fields from an XML row by way of the base
 * class. The fields() override supplies the class name and field list, kept in a static table
 * shared by the rows of that class. Fields that the XML does not set keep their declared values.
 */
#pragma once
// Small row classes for the registry and loader tests, one field of each kind.
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/staticData/AStaticDataStruct.h"

namespace vtest {

class UnitRowSDS final : public varnholt::AStaticDataStruct {
public:
    // fill has to run in this constructor, not in the base constructor: only here do the members
    // hold their initial values and does the virtual fields() reach this class.
    explicit UnitRowSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] int hp() const { return _hp; }
    [[nodiscard]] double atkM() const { return _atkM; }
    [[nodiscard]] double speed() const { return _speed; }
    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] const std::optional<std::string>& desc() const { return _desc; }
    [[nodiscard]] bool boss() const { return _boss; }
    [[nodiscard]] const std::vector<std::string>& drops() const { return _drops; }

private:
    [[nodiscard]] const varnholt::SdsFieldTable& fields() const override {
        static const varnholt::SdsFieldTable table(
            "UnitRowSDS", {SDS_FIELD(UnitRowSDS, hp), SDS_FIELD(UnitRowSDS, atkM), SDS_FIELD(UnitRowSDS, speed),
                           SDS_FIELD(UnitRowSDS, name), SDS_FIELD(UnitRowSDS, desc), SDS_FIELD(UnitRowSDS, boss),
                           SDS_FIELD(UnitRowSDS, drops)});
        return table;
    }

    int _hp = 0;
    double _atkM = 1;
    double _speed = std::numeric_limits<double>::quiet_NaN();
    std::string _name;
    std::optional<std::string> _desc;
    bool _boss = false;
    std::vector<std::string> _drops;
};

// A row class that fails on the text "boom", as a broken row class would.
class FragileRowSDS final : public varnholt::AStaticDataStruct {
public:
    explicit FragileRowSDS(const pugi::xml_node& row = {}) {
        fill(row);
        // Throwing from the constructor leaves no half-built row behind, so the failure surfaces
        // in the load itself.
        if (_name == "boom") throw std::runtime_error("cannot build row");
    }
    [[nodiscard]] const std::string& name() const { return _name; }

private:
    [[nodiscard]] const varnholt::SdsFieldTable& fields() const override {
        static const varnholt::SdsFieldTable table("FragileRowSDS", {SDS_FIELD(FragileRowSDS, name)});
        return table;
    }
    std::string _name;
};

}  // namespace vtest
