// The local notifications of the background: each row's delay by its kind,
// the five spaced copies of the repeating rows on Android, the ids that keep
// counting, the badge of shown and selected notifications, the cancelling on
// return, and a service that refuses one notification.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/info/myInfos/MyAccountInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/core/SystemClock.h"
#include "engine/native/LocalNotifier.h"
#include "platform/LocalNotification.h"
#include "support/HeadlessStage.h"
#include "support/ShellReset.h"
#include "support/ShippedTables.h"
#include "support/TraceCapture.h"
#include "toolkit/platform/Platform.h"
#include "utils/GameUtils.h"

using namespace varnholt;
using engine::LocalNotice;
using engine::LocalNotifier;
using LN = LocalNotification;

namespace {

// Stands in for the system's notification service and checks what the game asks of it.
// Deactivation walks the shipped table and each row becomes one notice, several or none;
// activation cancels them and clears the badge. The results depend on the platform type, the
// player's stamina and the clock, so the fixture pins all three before each test. Handlers work
// only after initNotifications, and the id counter runs on through later deactivations.
struct Recorder : LocalNotifier::Service {
    std::vector<LocalNotice> scheduled;
    std::vector<int> cancelled;
    int cancelAlls = 0;
    // Starts at -1 so that a badge set to 0 can be told from one never set.
    int badge = -1;
    std::set<int> refuse;  // ids the service fails

    void start() override {}
    // The refusal comes before the recording, so a refused notice never shows up in scheduled.
    void notify(const LocalNotice& n) override {
        if (refuse.contains(n.id)) throw std::runtime_error("no room for notification " + std::to_string(n.id));
        scheduled.push_back(n);
    }
    void cancel(int id) override { cancelled.push_back(id); }
    void cancelAll() override { ++cancelAlls; }
    void setBadge(int number) override { badge = number; }
};

// 12:10 local time at UTC+8.
constexpr std::int64_t kNoonTenUtcSeconds = 1798431000;

class LocalNotifications : public testing::Test {
protected:
    void SetUp() override {
        vtest::loadShippedTable("localNotification");
        Platform::type = Platform::TYPE_IOS;
        // The clock takes milliseconds and an offset in minutes, while initDate takes seconds;
        // both are given the same instant so that device and server time agree.
        engine::SystemClock::fix(kNoonTenUtcSeconds * 1000, 8 * 60);
        MyAccountInfo::initDate(static_cast<double>(kNoonTenUtcSeconds));
        auto& me = GameUtils::myInfo();
        me.setMaxAP(60);
        // Stamina is full by default, so the stamina row schedules nothing unless a test lowers
        // it.
        me.setCurAP(60);
        LocalNotifier::install(service);
    }
    void TearDown() override {
        engine::SystemClock::unfix();
        GameUtils::resetMyInfo();
    }
    // Calls the handler directly; only the last test sends the events through the runtime and so
    // covers the listener registration.
    void deactivate() {
        engine::Event e(engine::Event::DEACTIVATE);
        LN::onDeactivate(e);
    }
    void activate() {
        engine::Event e(engine::Event::ACTIVATE);
        LN::onActivate(e);
    }
    // Delay of each scheduled notice by the table row it came from (its ticker text).
    [[nodiscard]] std::vector<double> delays() const {
        std::vector<double> out;
        for (const auto& n : service->scheduled) out.push_back(n.delaySeconds);
        return out;
    }

    vtest::ShellReset reset;
    vtest::HeadlessStage stage{960, 640};
    std::shared_ptr<Recorder> service = std::make_shared<Recorder>();
};

TEST_F(LocalNotifications, NothingBeforeTheServiceStartsAndOneStartPerRun) {
    deactivate();
    LN::notifyUser(5);
    EXPECT_TRUE(service->scheduled.empty());
    EXPECT_EQ(LN::idCount(), 0);
    LN::initNotifications();
    EXPECT_EQ(service->cancelAlls, 1) << "what an earlier run left is cancelled";
    LN::initNotifications();
    EXPECT_EQ(service->cancelAlls, 1);
}

TEST_F(LocalNotifications, TheDesktopHasNoService) {
    // Replaces the Recorder from SetUp, which stays alive in the fixture and shows that nothing
    // reached it.
    LocalNotifier::install(nullptr);
    vtest::TraceCapture traces;
    LN::initNotifications();
    EXPECT_FALSE(LN::isInited());
    deactivate();
    EXPECT_TRUE(service->scheduled.empty());
}

TEST_F(LocalNotifications, StaminaRowByMissingPoints) {
    LN::initNotifications();
    struct Case {
        int maxAP;
        int curAP;
        bool scheduled;
        double delay;
    };
    // Each missing point takes 1800 seconds: 57 of 60 lacks 3, which gives 5400. Full stamina,
    // stamina above the maximum and a maximum of 0 lack nothing and schedule nothing.
    for (const auto& c : std::vector<Case>{{60, 57, true, 5400}, {60, 60, false, 0}, {60, 70, false, 0}, {0, 0, false, 0}}) {
        SCOPED_TRACE(std::to_string(c.curAP) + "/" + std::to_string(c.maxAP));
        service->scheduled.clear();
        GameUtils::myInfo().setMaxAP(c.maxAP);
        GameUtils::myInfo().setCurAP(c.curAP);
        LN::notifyUser(1);
        ASSERT_EQ(service->scheduled.size(), c.scheduled ? 1U : 0U);
        if (c.scheduled) {
            EXPECT_EQ(service->scheduled[0].delaySeconds, c.delay);
        }
    }
    EXPECT_EQ(LN::idCount(), 4) << "rows without a notification take their id too";
}

TEST_F(LocalNotifications, TimesOfDayByTheServerClocksLocalTimeOnIos) {
    GameUtils::myInfo().setCurAP(57);
    LN::initNotifications();
    deactivate();
    // Measured from 12:10, 12:00 has passed and falls on the next day, 23 h 50 min away; 21:00 is
    // 8 h 50 min away and 12:30 is 20 minutes away.
    ASSERT_EQ(service->scheduled.size(), 5U);
    // Rows 1 to 5 in key order: stamina, 12:00, 21:00, 12:30, a week.
    EXPECT_EQ(delays(), (std::vector<double>{5400, 23 * 3600 + 50 * 60, 8 * 3600 + 50 * 60, 20 * 60, 604800}));
    const auto& n = service->scheduled[3];
    EXPECT_EQ(n.id, 4);
    EXPECT_EQ(n.title, n.body) << "iOS shows the body as the title";
    EXPECT_EQ(n.repeatInterval, LocalNotifier::REPEAT_DAILY);
    EXPECT_EQ(n.count, 0);
    EXPECT_FALSE(n.vibrate);
    EXPECT_TRUE(n.playSound);
    EXPECT_EQ(n.data, "Some notification data to attach 4");
    EXPECT_EQ(service->scheduled[0].repeatInterval, LocalNotifier::REPEAT_NONE) << "kind 10 repeats nothing";
}

TEST_F(LocalNotifications, AndroidSchedulesRepeatingRowsFiveTimesSpacedAndIdsKeepGrowing) {
    Platform::type = Platform::TYPE_ANDROID;
    GameUtils::myInfo().setCurAP(59);
    LN::initNotifications();
    deactivate();
    // One stamina notice, three daily rows with five copies each and the weekly row with five make
    // 21.
    ASSERT_EQ(service->scheduled.size(), 1U + 3 * 5 + 5);
    EXPECT_EQ(service->scheduled[0].delaySeconds, 1800);
    EXPECT_EQ(service->scheduled[0].title, "Varnholt");
    // Index 0 is stamina and 1 to 5 are the 12:00 row, each copy a day later. The two other daily
    // rows fill 6 to 15, so the weekly copies begin at 16.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(service->scheduled[1 + k].delaySeconds, 23 * 3600 + 50 * 60 + k * 86400);
        EXPECT_EQ(service->scheduled[16 + k].delaySeconds, 604800 + k * 604800);
    }
    EXPECT_EQ(service->scheduled.back().id, 21);

    activate();
    // One cancelling came from initNotifications, the other from this activation.
    EXPECT_EQ(service->cancelAlls, 2);
    GameUtils::myInfo().setCurAP(60);  // the stamina row gives nothing now, but takes its id
    service->scheduled.clear();
    deactivate();
    ASSERT_EQ(service->scheduled.size(), 20U);
    // The first round used ids 1 to 21 and the silent stamina row takes 22, so the 20 notices get
    // 23 to 42.
    EXPECT_EQ(service->scheduled.front().id, 23);
    EXPECT_EQ(service->scheduled.back().id, 42);
}

TEST_F(LocalNotifications, TheBadgeCountsShownAndSelectedAndActivationZeroesIt) {
    LN::initNotifications();
    LocalNotifier::shown(3);
    LocalNotifier::shown(4);
    EXPECT_EQ(service->badge, 2);
    LocalNotifier::selected(4);
    EXPECT_EQ(service->badge, 1);
    EXPECT_EQ(service->cancelled, std::vector<int>{4});
    activate();
    EXPECT_EQ(LN::count(), 0);
    // The activation already set the count to 0, so this selection neither cancels anything nor
    // pushes the count below zero, and the next notice shown counts as 1.
    LocalNotifier::selected(3);
    EXPECT_EQ(service->cancelled, std::vector<int>{4}) << "nothing to take off at 0";
    LocalNotifier::shown(5);
    EXPECT_EQ(service->badge, 1);
}

TEST_F(LocalNotifications, AFailingNotificationIsTracedAndTheRestAreScheduled) {
    service->refuse = {2};
    LN::initNotifications();
    vtest::TraceCapture traces;
    deactivate();
    EXPECT_TRUE(traces.contains("ERROR:no room for notification 2"));
    ASSERT_EQ(service->scheduled.size(), 3U);  // stamina is full; 2 refused
    // The refused notice keeps id 2 and the following rows are not renumbered.
    EXPECT_EQ(service->scheduled.front().id, 3);
}

TEST_F(LocalNotifications, TheApplicationsDeactivationSchedules) {
    LN::initNotifications();
    engine::Event e(engine::Event::DEACTIVATE);
    stage.runtime().dispatchEvent(e);
    // With full stamina only rows 2 to 5 schedule, one notice each on iOS.
    EXPECT_EQ(service->scheduled.size(), 4U);
    engine::Event a(engine::Event::ACTIVATE);
    stage.runtime().dispatchEvent(a);
    EXPECT_EQ(service->cancelAlls, 2);
}

}  // namespace
