/*
 * Lists the second raid's fields, which are protected members inherited from RaidSDS; making them
 * private there would stop this table from compiling.
 */
#include "data/staticData/sds/RaidMengSDS.h"

namespace varnholt {

const SdsFieldTable& RaidMengSDS::fields() const {
    static const SdsFieldTable table(
        "RaidMengSDS", {SDS_FIELD(RaidMengSDS, hp), SDS_FIELD(RaidMengSDS, atk), SDS_FIELD(RaidMengSDS, hitDropGroup),
                        SDS_FIELD(RaidMengSDS, killDropGroup), SDS_FIELD(RaidMengSDS, res),
                        SDS_FIELD(RaidMengSDS, rankDropGroup)});
    return table;
}

}  // namespace varnholt
