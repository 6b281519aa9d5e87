#pragma once
// A part of the game that keeps its state in the local record's "record"
// object, registered with RecordInfo.
#include <nlohmann/json.hpp>

namespace varnholt {

class IRecord {
public:
    virtual ~IRecord() = default;

    // Adds this part's members to the record object and returns it.
    [[nodiscard]] virtual nlohmann::json getRecordData(nlohmann::json record) const = 0;
    // Restores this part from the record object; null when there is no record.
    virtual void setRecordData(const nlohmann::json& record) = 0;
};

}  // namespace varnholt
