/*
 * Supplies the field table of a timed instance row, built on the first call and shared by all rows
 * of the class.
 */
#include "data/staticData/sds/ActivitySceneSDS.h"

namespace varnholt {

const SdsFieldTable& ActivitySceneSDS::fields() const {
    static const SdsFieldTable table(
        "ActivitySceneSDS",
        {
          SDS_FIELD(ActivitySceneSDS, name), SDS_FIELD(ActivitySceneSDS, enable),
          SDS_FIELD(ActivitySceneSDS, sceneLevel), SDS_FIELD(ActivitySceneSDS, openDays)});
    return table;
}

}  // namespace varnholt
