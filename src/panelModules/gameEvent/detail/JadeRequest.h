#pragma once
// A request of an activity that costs jade the reply does not report: with
// too little jade the jade-shortage prompt, offline the offline toast, else the
// busy view and the request; on its reply the busy view goes and the price
// comes off the local jade before `then` runs.
#include <functional>

#include "net/UrlLoaderService.h"

namespace varnholt::detail {

inline constexpr const char* OFFLINE_TEXT = "离线模式无法连接服务器";

// False when nothing was sent.
bool sendPaidWithJade(int price, const std::function<void(UrlLoaderService::Callback)>& send,
                      UrlLoaderService::Callback then);

}  // namespace varnholt::detail
