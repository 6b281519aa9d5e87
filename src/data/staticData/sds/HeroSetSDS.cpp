/*
 * Builds the field table through which a hero set is loaded from its XML row.
 */
#include "data/staticData/sds/HeroSetSDS.h"

namespace varnholt {

const SdsFieldTable& HeroSetSDS::fields() const {
    // A function-local static is built on the first call, once even if threads race, and is then
    // shared by later HeroSetSDS rows, so it must hold nothing that belongs to a single row.
    static const SdsFieldTable table(
        "HeroSetSDS",
        {
          SDS_FIELD(HeroSetSDS, name), SDS_FIELD(HeroSetSDS, bowAtk), SDS_FIELD(HeroSetSDS, bowSpeed),
          SDS_FIELD(HeroSetSDS, bowCrit), SDS_FIELD(HeroSetSDS, arrowWeight), SDS_FIELD(HeroSetSDS, arrowNum),
          SDS_FIELD(HeroSetSDS, wallHp), SDS_FIELD(HeroSetSDS, totalQuality), SDS_FIELD(HeroSetSDS, desc),
          SDS_FIELD(HeroSetSDS, type), SDS_FIELD(HeroSetSDS, arrowFire), SDS_FIELD(HeroSetSDS, arrowThunder),
          SDS_FIELD(HeroSetSDS, arrowIce), SDS_FIELD(HeroSetSDS, arrowEndAll), SDS_FIELD(HeroSetSDS, critHurt),
          SDS_FIELD(HeroSetSDS, wallReduceAd), SDS_FIELD(HeroSetSDS, wallReduceAdc),
          SDS_FIELD(HeroSetSDS, wallHurtAd), SDS_FIELD(HeroSetSDS, wallInvincible), SDS_FIELD(HeroSetSDS, heros)});
    return table;
}

}  // namespace varnholt
