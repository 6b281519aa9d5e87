/*
 * Schedules reminders when the app goes to the background and withdraws them when it returns.
 * initNotifications hooks the notifier and the runtime once; from then on each deactivation walks
 * the localNotification table and passes every key to notifyUser, which asks delayOf for the wait
 * and hands the notice to the service. Activation on Android or iOS cancels what was scheduled.
 * The shared state holds the badge count, which shown and tapped notices move up and down, and the
 * last notice id. Before initNotifications has run, notifyUser does nothing.
 */
#include "platform/LocalNotification.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "data/info/myInfos/MyAccountInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/LocalNotificationSDS.h"
#include "engine/core/Runtime.h"
#include "engine/core/SystemClock.h"
#include "engine/core/Trace.h"
#include "engine/native/LocalNotifier.h"
#include "toolkit/platform/Platform.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using engine::LocalNotifier;

struct State {
    bool isInited = false;
    int count = 0;
    int idCount = 0;
    std::vector<engine::ListenerHandle> serviceListeners;
    engine::ListenerHandle deactivate;
    engine::ListenerHandle activate;
    engine::Runtime* runtime = nullptr;  // the one listened to
};

State& st() {
    static State s;
    return s;
}

void setBadge() {
    try {
        LocalNotifier::service().setBadge(st().count);
    } catch (const std::exception& e) {
        engine::trace(std::string("ERROR:") + e.what());
    }
}

std::vector<int> tableKeys() {
    std::vector<int> keys;
    for (const auto& [key, row] : StaticData::getMapByKey("localNotification")) keys.push_back(key);
    // Sorted so that notices get their ids in the same order whatever order the map yields.
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace

std::optional<long long> LocalNotification::delayOf(const LocalNotificationSDS& row) {
    switch (row.repeatIntervalType()) {
        case TYPE_STAMINA: {
            const auto& me = GameUtils::myInfo();
            if (me.maxAP() <= 0 || me.curAP() >= me.maxAP()) return std::nullopt;
            // Seconds until the stamina is full: 40 of 100 points leaves 60 * MIN_PER_AP minutes,
            // times 60. Widened first so the product is not computed in int.
            return static_cast<long long>(me.maxAP() - me.curAP()) * MyAccountInfo::MIN_PER_AP * 60;
        }
        case TYPE_TIME_OF_DAY: {
            const auto nowMs = MyAccountInfo::date();
            auto at = engine::SystemClock::localDate(nowMs);
            const double start = row.startTime();
            at.hours = static_cast<int>(std::floor(start));
            // Any fraction means half past: 12.5 gives 12:30, and so would 12.25.
            at.minutes = start == std::floor(start) ? 0 : 30;
            at.seconds = 0;
            auto atMs = engine::SystemClock::epochMsOf(at);
            if (atMs < nowMs) {
                auto next = engine::SystemClock::localDate(atMs + 24LL * 3600 * 1000);  // a day on, at the same hour
                // The wall clock is set again because 24 hours later is not the same local hour
                // when daylight saving changes in between. With a start of 12.5 and the time now
                // 13:00, the wait on an ordinary day is 23.5 hours, 84600 seconds.
                next.hours = at.hours;
                next.minutes = at.minutes;
                next.seconds = 0;
                atMs = engine::SystemClock::epochMsOf(next);
            }
            return (atMs - nowMs) / 1000;
        }
        case TYPE_LONG_ABSENCE: return LONG_ABSENCE_SECONDS;
        default: return std::nullopt;
    }
}

void LocalNotification::initNotifications() {
    auto& s = st();
    if (s.isInited) return;
    if (!LocalNotifier::isSupported()) {
        engine::trace("local notifications are not supported on this device");
        return;
    }
    // Set before the service starts: if start throws, the error is traced, the listeners below are
    // still added and later calls return at the top.
    s.isInited = true;
    s.count = 0;
    try {
        auto& service = LocalNotifier::service();
        service.start();
        service.cancelAll();
    } catch (const std::exception& e) {
        engine::trace(std::string("ERROR:") + e.what());
    }
    auto& events = LocalNotifier::events();
    s.serviceListeners.push_back(events.addEventListener(engine::LocalNoticeEvent::SHOWN, [](engine::Event&) {
        ++st().count;
        setBadge();
    }));
    s.serviceListeners.push_back(events.addEventListener(engine::LocalNoticeEvent::SELECTED, [](engine::Event& e) {
        auto& state = st();
        // Activation zeroes the count, so a tap handled after it stops here and the count never
        // drops below zero.
        if (state.count <= 0) return;
        --state.count;
        try {
            if (const auto* notice = dynamic_cast<const engine::LocalNoticeEvent*>(&e))
                LocalNotifier::service().cancel(notice->id());
            LocalNotifier::service().setBadge(state.count);
        } catch (const std::exception&) {
        }
    }));
    if (engine::Runtime::exists()) {
        auto& runtime = engine::Runtime::instance();
        s.deactivate = runtime.addEventListener(engine::Event::DEACTIVATE, &LocalNotification::onDeactivate);
        s.activate = runtime.addEventListener(engine::Event::ACTIVATE, &LocalNotification::onActivate);
        s.runtime = &runtime;
    }
}

void LocalNotification::notifyUser(int id, int detalTime) {
    auto& s = st();
    if (!s.isInited) return;
    // Counted up before the checks, so a key that yields no notice still uses up an id and the ids
    // can have gaps. They keep rising across activations.
    ++s.idCount;
    const auto row = StaticData::getLocalNotification(id);
    if (!row) return;
    const auto delay = delayOf(*row);
    // No delay means no notice, for example when the stamina is already full.
    if (!delay) return;
    engine::LocalNotice notice;
    notice.id = s.idCount;
    notice.tickerText = row->tickerText();
    notice.title = Platform::type == Platform::TYPE_IOS ? row->body() : row->title();
    notice.body = row->body();
    notice.count = 0;
    notice.vibrate = false;
    notice.playSound = true;
    notice.delaySeconds = static_cast<double>(*delay + detalTime);
    notice.repeatInterval =
        row->repeatIntervalType() <= 8 ? row->repeatIntervalType() : LocalNotifier::REPEAT_NONE;
    notice.data = "Some notification data to attach " + std::to_string(notice.id);
    try {
        LocalNotifier::service().notify(notice);
    } catch (const std::exception& e) {
        engine::trace(std::string("ERROR:") + e.what());
    }
}

void LocalNotification::onDeactivate(engine::Event&) {
    if (!st().isInited) return;
    const bool ios = Platform::type == Platform::TYPE_IOS;
    for (const int key : tableKeys()) {
        if (ios) {
            notifyUser(key);
            continue;
        }
        const auto row = StaticData::getLocalNotification(key);
        const int kind = row ? row->repeatIntervalType() : 0;
        int spacing = 0;
        // Off iOS a daily row is asked for five times, with 0, 86400, 172800, 259200 and 345600
        // seconds on top of its own delay.
        if (kind == LocalNotifier::REPEAT_DAILY) spacing = 24 * 3600;
        if (kind == LocalNotifier::REPEAT_WEEKLY) spacing = LONG_ABSENCE_SECONDS;
        if (spacing > 0)
            for (int k = 0; k < 5; ++k) notifyUser(key, k * spacing);
        else
            notifyUser(key);
    }
}

void LocalNotification::onActivate(engine::Event&) {
    auto& s = st();
    if (!s.isInited) return;
    if (Platform::type != Platform::TYPE_ANDROID && Platform::type != Platform::TYPE_IOS) return;
    s.count = 0;
    try {
        LocalNotifier::service().cancelAll();
    } catch (const std::exception& e) {
        engine::trace(std::string("ERROR:") + e.what());
    }
}

bool LocalNotification::isInited() { return st().isInited; }
int LocalNotification::count() { return st().count; }
int LocalNotification::idCount() { return st().idCount; }

void LocalNotification::reset() {
    auto& s = st();
    for (auto h : s.serviceListeners) LocalNotifier::events().removeEventListener(h);
    // The stored pointer is compared before it is used, since the runtime listened to may be gone
    // or replaced by another.
    if (s.runtime && engine::Runtime::exists() && &engine::Runtime::instance() == s.runtime) {
        s.runtime->removeEventListener(s.deactivate);
        s.runtime->removeEventListener(s.activate);
    }
    s = State{};
}

}  // namespace varnholt
