/*
 * Supplies the field table that tells fill() which notification members to load; it is built on
 * the first call and shared by later rows.
 */
#include "data/staticData/sds/LocalNotificationSDS.h"

namespace varnholt {

const SdsFieldTable& LocalNotificationSDS::fields() const {
    static const SdsFieldTable table(
        "LocalNotificationSDS",
        {
          SDS_FIELD(LocalNotificationSDS, tickerText), SDS_FIELD(LocalNotificationSDS, title),
          SDS_FIELD(LocalNotificationSDS, body), SDS_FIELD(LocalNotificationSDS, repeatIntervalType),
          SDS_FIELD(LocalNotificationSDS, startTime)});
    return table;
}

}  // namespace varnholt
