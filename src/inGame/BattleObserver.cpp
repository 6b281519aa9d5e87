/*
 * Wraps a callback so that it later runs with the actor that was acting when it was wrapped.
 */
#include "inGame/BattleObserver.h"

#include <utility>

namespace varnholt {

std::function<void()> BattleObserver::carry(std::function<void()> call) {
    if (!_installed || _installed->acting == NOBODY) return call;
    return [observer = _installed, actor = _installed->acting, call = std::move(call)] {
        if (observer != _installed) return call();
        struct Restore {
            BattleObserver* observer;
            Actor previous;
            ~Restore() {
                // The call may have changed the installed observer, so the pointer is compared
                // before it is used.
                if (observer == _installed) observer->acting = previous;
            }
        } restore{observer, observer->acting};
        observer->acting = actor;
        call();
    };
}

}  // namespace varnholt
