/*
 * Holds the values of one activity row, filled during construction and open to callers only
 * through const accessors afterwards.
 */
#pragma once
// An activity of the activity hub ("activity" table), with its period as stored and as shown.
#include <optional>
#include <string>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class ActivitySDS final : public AStaticDataStruct {
public:
    // The fill runs in this constructor's body because the member defaults are set by then and a
    // virtual call already reaches this class's fields(); from the base constructor it would not.
    // Without an argument the row is an empty node handle.
    explicit ActivitySDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] int type() const { return _type; }
    [[nodiscard]] int priority() const { return _priority; }
    [[nodiscard]] const std::optional<std::string>& name() const { return _name; }
    [[nodiscard]] const std::optional<std::string>& desc() const { return _desc; }
    [[nodiscard]] const std::optional<std::string>& startTime() const { return _startTime; }
    [[nodiscard]] const std::optional<std::string>& endTime() const { return _endTime; }
    [[nodiscard]] bool isNew() const { return _isNew; }
    [[nodiscard]] std::string startTimeString() const;
    [[nodiscard]] std::string endTimeString() const;

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    int _type = 0;
    int _priority = 0;
    // Optional, so an unset text can be told from an empty one; the two time string methods drop
    // that difference.
    std::optional<std::string> _name;
    std::optional<std::string> _desc;
    std::optional<std::string> _startTime;
    std::optional<std::string> _endTime;
    bool _isNew = false;
};

}  // namespace varnholt
