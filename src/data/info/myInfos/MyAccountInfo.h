#pragma once
// The account part of the player state. For now only the two ids the login
// requests send; currencies, stamina and the rest of the account join it with
// the player state.
namespace varnholt {

class MyAccountInfo {
public:
    virtual ~MyAccountInfo() = default;

    int uid = 0;        // user id on the game server
    int accountID = 0;  // account id on the account server
};

}  // namespace varnholt
