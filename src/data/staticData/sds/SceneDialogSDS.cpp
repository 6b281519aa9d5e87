/*
 * Ties a dialogue line's speaker, position and text to its XML row.
 */
#include "data/staticData/sds/SceneDialogSDS.h"

namespace varnholt {

const SdsFieldTable& SceneDialogSDS::fields() const {
    static const SdsFieldTable table(
        "SceneDialogSDS",
        {
          SDS_FIELD(SceneDialogSDS, heroId), SDS_FIELD(SceneDialogSDS, pos), SDS_FIELD(SceneDialogSDS, content)});
    return table;
}

}  // namespace varnholt
