#pragma once
// The account part of the player state. For now only the two ids the login
// requests send and the remembered account of the own account system;
// currencies, stamina and the rest of the account join it with the player
// state.
#include <string>

namespace varnholt {

class MyAccountInfo {
public:
    virtual ~MyAccountInfo() = default;

    int uid = 0;        // user id on the game server
    int accountID = 0;  // account id on the account server
    // The remembered account name (an e-mail address) of the own account system.
    std::string accountName;
    // The remembered credential: the hex MD5 digest of the account password.
    // Kept in the credential store between runs, never in the local record.
    std::string accountPsw;
};

}  // namespace varnholt
