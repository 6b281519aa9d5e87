#pragma once
// The 91 platform's record of the logged-in user.
#include <string>

namespace varnholt {

struct NdMyUserInfo {
    std::string uin;
    std::string nickName;
    std::string checkSum;
};

}  // namespace varnholt
