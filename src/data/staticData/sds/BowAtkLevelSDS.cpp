/*
 * Names the two columns of an attack level, atk and gold, in a table shared by its rows.
 */
#include "data/staticData/sds/BowAtkLevelSDS.h"

namespace varnholt {

const SdsFieldTable& BowAtkLevelSDS::fields() const {
    static const SdsFieldTable table(
        "BowAtkLevelSDS",
        {
          SDS_FIELD(BowAtkLevelSDS, atk), SDS_FIELD(BowAtkLevelSDS, gold)});
    return table;
}

}  // namespace varnholt
