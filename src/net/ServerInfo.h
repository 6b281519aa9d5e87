#pragma once
// One game server of the server list, as the account server describes it.
#include <string>

namespace varnholt {

struct ServerInfo {
    static constexpr int STATUS_RECOMMEND = 1;
    static constexpr int STATUS_NORMAL = 2;
    static constexpr int STATUS_HOT = 3;
    static constexpr int STATUS_SERVER_DOWN = 4;  // under maintenance: no login
    static constexpr int STATUS_NEW = 5;

    int id = 0;
    std::string name;
    int status = 0;
    std::string url;  // the game server's base address
};

}  // namespace varnholt
