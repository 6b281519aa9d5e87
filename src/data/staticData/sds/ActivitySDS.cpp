/*
 * Lists the fields of an activity row in one table and turns its two stored times into display
 * text through a common helper.
 */
#include "data/staticData/sds/ActivitySDS.h"

#include "data/staticData/sds/detail/ReadRules.h"

namespace varnholt {

const SdsFieldTable& ActivitySDS::fields() const {
    static const SdsFieldTable table(
        "ActivitySDS",
        {
          SDS_FIELD(ActivitySDS, type), SDS_FIELD(ActivitySDS, priority), SDS_FIELD(ActivitySDS, name),
          SDS_FIELD(ActivitySDS, desc), SDS_FIELD(ActivitySDS, startTime), SDS_FIELD(ActivitySDS, endTime),
          SDS_FIELD(ActivitySDS, isNew)});
    return table;
}

// An unset time goes to the helper as an empty text, so a row without one needs no separate check
// here.
std::string ActivitySDS::startTimeString() const { return sds_detail::activityTimeText(_startTime.value_or("")); }

std::string ActivitySDS::endTimeString() const { return sds_detail::activityTimeText(_endTime.value_or("")); }

}  // namespace varnholt
