/*
 * Holds the installed notification service and one event dispatcher, each in a function-local
 * static made on first use. The two are independent, so listeners on events() stay registered when
 * install() swaps the service.
 */
#include "engine/native/LocalNotifier.h"

#include <stdexcept>
#include <utility>

namespace engine {

namespace {

std::shared_ptr<LocalNotifier::Service>& installed() {
    static std::shared_ptr<LocalNotifier::Service> s;
    return s;
}

}  // namespace

std::shared_ptr<LocalNotifier::Service> LocalNotifier::install(std::shared_ptr<Service> service) {
    return std::exchange(installed(), std::move(service));
}

bool LocalNotifier::isSupported() { return static_cast<bool>(installed()); }

LocalNotifier::Service& LocalNotifier::service() {
    // Callers check isSupported() first; the reference returned does not keep the service alive
    // past a later install().
    if (!installed()) throw std::logic_error("local notifications are not supported on this device");
    return *installed();
}

EventDispatcher& LocalNotifier::events() {
    static EventDispatcher d;
    return d;
}

void LocalNotifier::shown(int id) {
    LocalNoticeEvent e(LocalNoticeEvent::SHOWN, id);
    events().dispatchEvent(e);
}

void LocalNotifier::selected(int id) {
    LocalNoticeEvent e(LocalNoticeEvent::SELECTED, id);
    events().dispatchEvent(e);
}

}  // namespace engine
