/*
 * Supplies the shared, once-built field table from which fill() learns which members of a lord
 * skill to load.
 */
#include "data/staticData/sds/MSkillSDS.h"

namespace varnholt {

const SdsFieldTable& MSkillSDS::fields() const {
    static const SdsFieldTable table(
        "MSkillSDS",
        {
          SDS_FIELD(MSkillSDS, name), SDS_FIELD(MSkillSDS, desc), SDS_FIELD(MSkillSDS, quality),
          SDS_FIELD(MSkillSDS, type), SDS_FIELD(MSkillSDS, classType), SDS_FIELD(MSkillSDS, region),
          SDS_FIELD(MSkillSDS, value)});
    return table;
}

}  // namespace varnholt
