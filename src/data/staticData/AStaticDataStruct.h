#pragma once
// The base of every row of a design table (the classes ending in SDS). A row is
// filled once from its XML element, by element name: the element "hp" goes to
// the field "_hp", converted by the kind of the field's initial value (see
// StaticData::changeType). Rows are read-only after they are built.
//
// A row class declares each field once, as a member with its initial value, and
// lists it in its field table; the kind comes from the member's type:
//
//   class BowLevelSDS final : public AStaticDataStruct {
//   public:
//       explicit BowLevelSDS(const pugi::xml_node& row = {}) { fill(row); }
//       [[nodiscard]] int cost() const { return _cost; }
//   private:
//       [[nodiscard]] const SdsFieldTable& fields() const override;
//       int _cost = 0;
//       double _speed = std::numeric_limits<double>::quiet_NaN();
//       std::optional<std::string> _desc;          // text that starts unset
//   };
//
//   const SdsFieldTable& BowLevelSDS::fields() const {
//       static const SdsFieldTable table("BowLevelSDS",
//           {SDS_FIELD(BowLevelSDS, cost), SDS_FIELD(BowLevelSDS, speed), SDS_FIELD(BowLevelSDS, desc)});
//       return table;
//   }
//
// The key field "_id" belongs to this base and is in every table already. The
// base itself cannot be built (its constructor is protected), and a row class
// must supply its table (fields() is pure).
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "data/staticData/SdsFieldTable.h"

namespace varnholt {

class AStaticDataStruct {
public:
    virtual ~AStaticDataStruct() = default;
    AStaticDataStruct(const AStaticDataStruct&) = delete;
    AStaticDataStruct& operator=(const AStaticDataStruct&) = delete;

    // Stores one element's value (none for an empty element) into the field of
    // that name; an unknown name writes a "[warning]" trace line and changes
    // nothing. It works from the row class's field table, so that row classes
    // declare fields rather than write this.
    void initProps(std::string_view name, std::optional<std::string_view> value);
    [[nodiscard]] virtual bool isNotInRange(double value, double low, double high) const {
        return value < low || value > high;
    }
    // A hook for reporting a bad value; rows that check their values override it.
    virtual void staError(std::string_view name, std::string_view value) {
        (void)name;
        (void)value;
    }
    [[nodiscard]] virtual int id() const { return _id; }

    // The row's own class name, e.g. "HeroSDS".
    [[nodiscard]] std::string_view className() const { return fields().className(); }

protected:
    AStaticDataStruct() = default;

    // For rows that are also built and written by code (enemy entries).
    void setId(int id) { _id = id; }

    // Fills the fields from the row element's children in document order; with
    // an empty node every field keeps its initial value. Called at the end of
    // each row class's constructor, when its members are in place.
    void fill(const pugi::xml_node& row);

    // The row class's fields, one static table per class.
    [[nodiscard]] virtual const SdsFieldTable& fields() const = 0;

private:
    friend class SdsFieldTable;

    void warnUnknown(std::string_view name) const;

    int _id = 0;
};

}  // namespace varnholt
