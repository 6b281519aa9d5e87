/*
 * Turns each method into one call of the native function that QihooFunction names, passing the
 * arguments on through ToolBase::call. That call throws std::logic_error once the context is
 * disposed. No state is kept here.
 */
#include "ane/QihooCont.h"

#include "ane/QihooFunction.h"

namespace varnholt {

engine::NativeValue QihooCont::init(bool isLandScape, const std::string& url) {
    return call(QihooFunction::INIT, {isLandScape, url});
}
engine::NativeValue QihooCont::login() { return call(QihooFunction::LOGIN); }
engine::NativeValue QihooCont::switchAccount() { return call(QihooFunction::SWITCH_ACCOUNT); }
engine::NativeValue QihooCont::payOrder(std::int64_t amount, const std::string& orderId, std::int64_t uid,
                                        const std::string& name, const std::string& productName,
                                        std::int64_t productId, const std::string& notifyUrl,
                                        const std::string& appName) {
    // The list is positional: uid and productId are both 64-bit integers, so swapping them would
    // still compile and send the wrong values to the extension.
    return call(QihooFunction::PAY_ORDER, {amount, orderId, uid, name, productName, productId, notifyUrl, appName});
}
engine::NativeValue QihooCont::destory() { return call(QihooFunction::DESTORY); }
engine::NativeValue QihooCont::registerAccount() { return call(QihooFunction::REGISTER); }
engine::NativeValue QihooCont::antiAddictionQuery() { return call(QihooFunction::ANTI_ADDICTION_QUERY); }
engine::NativeValue QihooCont::exit() { return call(QihooFunction::EXIT); }

}  // namespace varnholt
