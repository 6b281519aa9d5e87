/*
 * Names the columns of a buff and, for its three graphic lists, passes the stored texts through
 * readGraphic() on each call instead of handing them out as they are.
 */
#include "data/staticData/sds/BuffSDS.h"

#include "data/staticData/sds/detail/ReadRules.h"

namespace varnholt {

const SdsFieldTable& BuffSDS::fields() const {
    static const SdsFieldTable table(
        "BuffSDS",
        {
          SDS_FIELD(BuffSDS, name), SDS_FIELD(BuffSDS, type), SDS_FIELD(BuffSDS, lastTime),
          SDS_FIELD(BuffSDS, arrowHitBuff), SDS_FIELD(BuffSDS, heroAttrPercentChange),
          SDS_FIELD(BuffSDS, bowAttrPercentAdd), SDS_FIELD(BuffSDS, bowAttrCountAdd), SDS_FIELD(BuffSDS, hpExaHeroID),
          SDS_FIELD(BuffSDS, icon), SDS_FIELD(BuffSDS, useSkeleton), SDS_FIELD(BuffSDS, buffRes),
          SDS_FIELD(BuffSDS, buffRes2), SDS_FIELD(BuffSDS, arrowRes)});
    return table;
}

// The method is const, yet readGraphic() gets a modifiable vector, because _buffRes is mutable;
// the caller receives a vector of its own.
std::vector<std::string> BuffSDS::buffRes() const { return sds_detail::readGraphic(_buffRes); }

std::vector<std::string> BuffSDS::buffRes2() const { return sds_detail::readGraphic(_buffRes2); }

std::vector<std::string> BuffSDS::arrowRes() const { return sds_detail::readGraphic(_arrowRes); }

}  // namespace varnholt
