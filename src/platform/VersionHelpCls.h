#pragma once
// The entry of the iOS remote notifications: after each account login the
// login screen hands over the account id and login key, with which the push
// token is registered for that account.
#include <string>

#include "platform/IOSPushMessage.h"

namespace varnholt {

class VersionHelpCls {
public:
    VersionHelpCls() = delete;

    static void getNotifyToken(long long aid, const std::string& loginKey) {
        IOSPushMessage::getNotifyToken(aid, loginKey);
    }
};

}  // namespace varnholt
