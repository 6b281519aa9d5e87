/*
 * Keeps one QihooCont in a function-local static, made on first access and emptied by reset().
 */
#include "ane/QihooKit.h"

#include <memory>
#include <stdexcept>

#include "ane/ANEContext.h"
#include "ane/QihooCont.h"
#include "engine/native/NativeExtension.h"
#include "toolkit/platform/Platform.h"

namespace varnholt {

namespace {

std::unique_ptr<QihooCont>& controller() {
    static std::unique_ptr<QihooCont> c;
    return c;
}

}  // namespace

// The operating system itself decides: a desktop on Linux is no Android.
bool QihooKit::isSupported() { return Platform::type == Platform::TYPE_ANDROID; }

QihooCont& QihooKit::qihoo() {
    auto& c = controller();
    if (c) return *c;
    if (!isSupported()) throw std::invalid_argument(UNSUPPORTED);
    auto context = engine::NativeExtension::create(EXT_ID, ANEContext::QIHOO);
    if (!context) throw std::invalid_argument(UNSUPPORTED);
    // The slot is filled only after both checks pass, so a failed attempt leaves it empty and the
    // next call tries again.
    c = std::make_unique<QihooCont>(std::move(context));
    return *c;
}

// References obtained earlier from qihoo() dangle after this.
void QihooKit::reset() { controller().reset(); }

}  // namespace varnholt
