/*
 * Supplies the field table through which a boss dialog row is described by member.
 */
#include "data/staticData/sds/BossDialogSDS.h"

namespace varnholt {

const SdsFieldTable& BossDialogSDS::fields() const {
    // Initialised once, even if several threads make the first call together; later calls return
    // the same object, so the reference stays valid after the row is gone.
    static const SdsFieldTable table(
        "BossDialogSDS",
        {
          SDS_FIELD(BossDialogSDS, monsterID), SDS_FIELD(BossDialogSDS, name), SDS_FIELD(BossDialogSDS, sceneID),
          SDS_FIELD(BossDialogSDS, levelID), SDS_FIELD(BossDialogSDS, hello), SDS_FIELD(BossDialogSDS, hitEffect),
          SDS_FIELD(BossDialogSDS, arrowHitted), SDS_FIELD(BossDialogSDS, normalAtk),
          SDS_FIELD(BossDialogSDS, hitWall), SDS_FIELD(BossDialogSDS, castSkill), SDS_FIELD(BossDialogSDS, dead),
          SDS_FIELD(BossDialogSDS, wallHPLow)});
    return table;
}

}  // namespace varnholt
