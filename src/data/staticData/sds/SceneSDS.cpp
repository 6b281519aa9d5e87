/*
 * Lists the columns that a campaign chapter is read from, in one field table that all rows of the
 * class share.
 */
#include "data/staticData/sds/SceneSDS.h"

namespace varnholt {

const SdsFieldTable& SceneSDS::fields() const {
    // A function-local static is built on the first call and lives until the program ends, so the
    // returned reference stays valid.
    static const SdsFieldTable table(
        "SceneSDS",
        {
          SDS_FIELD(SceneSDS, name), SDS_FIELD(SceneSDS, cityName), SDS_FIELD(SceneSDS, mapX),
          SDS_FIELD(SceneSDS, mapY), SDS_FIELD(SceneSDS, enable), SDS_FIELD(SceneSDS, cityIcon),
          SDS_FIELD(SceneSDS, desc), SDS_FIELD(SceneSDS, requireLevel), SDS_FIELD(SceneSDS, titleRes),
          SDS_FIELD(SceneSDS, scenePerfectReward), SDS_FIELD(SceneSDS, hEnable),
          SDS_FIELD(SceneSDS, hScenePerfectReward), SDS_FIELD(SceneSDS, sceneLevel), SDS_FIELD(SceneSDS, hSceneLevel)});
    return table;
}

}  // namespace varnholt
