/*
 * Checks the local jade and the connection before an activity's paid request is sent, then books
 * the price when the reply arrives.
 */
#include "panelModules/gameEvent/detail/JadeRequest.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "ui/GamePrompts.h"
#include "ui/LoadingSpinner.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"

namespace varnholt::detail {

bool sendPaidWithJade(int price, const std::function<void(UrlLoaderService::Callback)>& send,
                      UrlLoaderService::Callback then) {
    // Jade equal to the price is enough. This test comes before the offline one, so a poor player
    // sees the shortage prompt even offline.
    if (GameUtils::myInfo().diamond() < price) {
        GamePrompts::showDiamondNotEnough();
        return false;
    }
    if (!ConfigInfo::ISNET) {
        TextAlert::showTextTips(OFFLINE_TEXT);
        return false;
    }
    LoadingSpinner::show();
    send([price, then = std::move(then)](const nlohmann::json& data) {
        LoadingSpinner::hide();
        auto& my = GameUtils::myInfo();
        // Reads the balance anew, so that changes made while the request was under way are kept.
        my.setDiamond(my.diamond() - price);
        if (then) then(data);
    });
    return true;
}

}  // namespace varnholt::detail
