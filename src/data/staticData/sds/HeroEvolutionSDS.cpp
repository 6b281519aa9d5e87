/*
 * Names the columns of an evolution grade and offers two shortcuts that reduce its item lists to
 * single numbers.
 */
#include "data/staticData/sds/HeroEvolutionSDS.h"

#include "data/staticData/sds/detail/ReadRules.h"

namespace varnholt {

const SdsFieldTable& HeroEvolutionSDS::fields() const {
    static const SdsFieldTable table(
        "HeroEvolutionSDS",
        {
          SDS_FIELD(HeroEvolutionSDS, evolutionNum), SDS_FIELD(HeroEvolutionSDS, levelLimit),
          SDS_FIELD(HeroEvolutionSDS, attributeK), SDS_FIELD(HeroEvolutionSDS, needSoulCount),
          SDS_FIELD(HeroEvolutionSDS, quality), SDS_FIELD(HeroEvolutionSDS, skillChange),
          SDS_FIELD(HeroEvolutionSDS, icon), SDS_FIELD(HeroEvolutionSDS, needItemCount),
          SDS_FIELD(HeroEvolutionSDS, needItemCountSSR), SDS_FIELD(HeroEvolutionSDS, itemID)});
    return table;
}

// Uses the ordinary counts, not the SSR ones, whatever the hero's quality; needItemCountFor()
// makes that choice.
int HeroEvolutionSDS::getNeedItemCountBelow6() const { return sds_detail::firstAsInt(_needItemCount); }

// Reads _itemID the same way, so this id and the count above belong together.
int HeroEvolutionSDS::getNeedItemIDBelow6() const { return sds_detail::firstAsInt(_itemID); }

}  // namespace varnholt
