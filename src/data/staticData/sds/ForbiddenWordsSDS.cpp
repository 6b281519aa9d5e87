/*
 * Ties the word list to its single column, words, in a table built once.
 */
#include "data/staticData/sds/ForbiddenWordsSDS.h"

namespace varnholt {

const SdsFieldTable& ForbiddenWordsSDS::fields() const {
    static const SdsFieldTable table(
        "ForbiddenWordsSDS",
        {
          SDS_FIELD(ForbiddenWordsSDS, words)});
    return table;
}

}  // namespace varnholt
