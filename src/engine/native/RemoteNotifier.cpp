/*
 * Passes the answers of the one installed service on to subscriber objects. A subscriber enters a
 * shared list of raw pointers when it is constructed and leaves it when destroyed. An answer goes
 * to that whole list, whether or not a subscriber has called subscribe().
 */
#include "engine/native/RemoteNotifier.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/native/NativeExtension.h"

namespace engine {

namespace {

std::shared_ptr<RemoteNotifier::Service>& installed() {
    static std::shared_ptr<RemoteNotifier::Service> s;
    return s;
}

std::vector<RemoteNotifier::Subscriber*>& live() {
    static std::vector<RemoteNotifier::Subscriber*> v;
    return v;
}

// Delivers to the subscribers alive now; one that a listener drops is skipped.
template <class Make>
void deliver(Make make) {
    // A copy is walked because listeners may create or destroy subscribers meanwhile. One created
    // during the pass gets nothing from it.
    const auto now = live();
    for (auto* s : now) {
        if (std::find(live().begin(), live().end(), s) == live().end()) continue;
        auto event = make();
        s->dispatchEvent(event);
    }
}

}  // namespace

RemoteNotifier::Subscriber::Subscriber() { live().push_back(this); }

RemoteNotifier::Subscriber::~Subscriber() { std::erase(live(), this); }

void RemoteNotifier::Subscriber::subscribe(int styles) {
    if (installed()) installed()->subscribe(styles);
}

std::shared_ptr<RemoteNotifier::Service> RemoteNotifier::install(std::shared_ptr<Service> service) {
    return std::exchange(installed(), std::move(service));
}

int RemoteNotifier::supportedStyles() { return installed() ? installed()->supportedStyles() : 0; }

void RemoteNotifier::deliverToken(const std::string& token) {
    deliver([&] { return RemoteTokenEvent(token); });
}

void RemoteNotifier::deliverFailure(const std::string& message) {
    deliver([&] { return StatusEvent(REGISTRATION_FAILED, message); });
}

}  // namespace engine
