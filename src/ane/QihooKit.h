#pragma once
// The Qihoo 360 extension's accessor: the first use makes the extension
// context and its controller, every later use gives the same controller, for
// the whole run. The extension exists on Android only; elsewhere the accessor
// throws std::invalid_argument with UNSUPPORTED and makes no context.
#include <string>

namespace varnholt {

class QihooCont;

class QihooKit {
public:
    QihooKit() = delete;

    static inline const std::string EXT_ID = "org.marvo.ane.QihooKit";
    static inline const std::string UNSUPPORTED = "The native extension is not supported on this device!";

    [[nodiscard]] static QihooCont& qihoo();
    // Forgets the controller (disposing its context): the start of a new run, tests.
    static void reset();

protected:
    [[nodiscard]] static bool isSupported();
};

}  // namespace varnholt
