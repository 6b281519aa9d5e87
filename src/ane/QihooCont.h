#pragma once
// The controller of the Qihoo 360 extension: one method per native function
// the game may call. Each returns the extension's result, which no caller reads.
#include <cstdint>
#include <memory>
#include <string>

#include "ane/ToolBase.h"

namespace varnholt {

class QihooCont : public ToolBase {
public:
    using ToolBase::ToolBase;

    engine::NativeValue init(bool isLandScape, const std::string& url);
    engine::NativeValue login();
    engine::NativeValue switchAccount();
    engine::NativeValue payOrder(std::int64_t amount, const std::string& orderId, std::int64_t uid,
                                 const std::string& name, const std::string& productName, std::int64_t productId,
                                 const std::string& notifyUrl, const std::string& appName);
    engine::NativeValue destory();
    // The extension's "REGISTER" ("register" is taken by the language).
    engine::NativeValue registerAccount();
    engine::NativeValue antiAddictionQuery();
    engine::NativeValue exit();
};

}  // namespace varnholt
