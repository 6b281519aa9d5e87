#pragma once
// The entry of the iOS remote notifications: after each account login the
// login screen hands over the account id and login key, with which the push
// token is registered for that account. The push subscription is not built
// yet, so nothing happens here; the login key is never kept or logged.
#include <string>

namespace varnholt {

class VersionHelpCls {
public:
    VersionHelpCls() = delete;

    static void getNotifyToken(long long aid, const std::string& loginKey) {
        (void)aid;
        (void)loginKey;
    }
};

}  // namespace varnholt
