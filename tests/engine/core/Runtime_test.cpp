/*
 * Drives the main loop on injected time and checks the order and timing of timers, queued calls
 * and frame phases. Most tests construct a Runtime, register callbacks that write to a log, move
 * the clock with advance or step, and compare the log. The order matters because only one Runtime
 * may exist at a time and timers and phase handlers work against it, so each test creates it first
 * and lets it end with its scope. Other tests cover errors thrown by callbacks, activation,
 * quitting through the real loop, and telling software renderers by name.
 */
#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Timer.h"
#include "support/TraceCapture.h"

using engine::Event;
using engine::FramePhase;
using engine::Runtime;
using engine::RuntimeOptions;
using engine::Timer;

namespace {

// A rate of 0 gives a runtime without frames, which leaves timers and queued calls to be tested on
// their own.
RuntimeOptions at(double fps) {
    RuntimeOptions o;
    o.frameRate = fps;
    return o;
}

}  // namespace

TEST(Runtime, OnlyOneAtATime) {
    Runtime rt;
    EXPECT_TRUE(Runtime::exists());
    EXPECT_EQ(&Runtime::instance(), &rt);
    // The throw depends on rt still being alive at this point.
    EXPECT_THROW(Runtime second, std::logic_error);
}

TEST(Runtime, TimersFireAtTheirDueTimesAndTiesKeepStartOrder) {
    Runtime rt(at(0));
    std::vector<std::string> log;
    // The arguments are the delay in ms and the number of repeats, where 0 repeats without end.
    // The third timer fires once and then completes.
    Timer a(100, 0);
    Timer b(100, 0);
    Timer c(250, 1);
    a.addEventListener(Timer::TIMER, [&](Event&) { log.push_back("a@" + std::to_string(rt.getTimer())); });
    b.addEventListener(Timer::TIMER, [&](Event&) { log.push_back("b@" + std::to_string(rt.getTimer())); });
    c.addEventListener(Timer::TIMER, [&](Event&) { log.push_back("c@" + std::to_string(rt.getTimer())); });
    c.addEventListener(Timer::TIMER_COMPLETE, [&](Event&) { log.push_back("c done"); });
    a.start();
    b.start();
    c.start();
    // One long advance still stops at every due time in between: the listeners read 100, 200, 250
    // and 300 from the clock, not 300 each time. A timer due exactly at the end of the advance
    // fires as well.
    rt.advance(300);
    EXPECT_EQ(log, (std::vector<std::string>{"a@100", "b@100", "a@200", "b@200", "c@250", "c done", "a@300", "b@300"}));
    EXPECT_FALSE(c.running());
    EXPECT_EQ(c.currentCount(), 1);
    EXPECT_EQ(a.currentCount(), 3);
}

TEST(Runtime, TimerStopResetAndDestructionInsideItsListener) {
    Runtime rt(at(0));
    int ticks = 0;
    Timer stopper(10);
    stopper.addEventListener(Timer::TIMER, [&](Event&) {
        // The second tick comes at 20 ms, and the 80 ms left in the advance must bring no more.
        // Stopping keeps the count at 2; only reset clears it.
        if (++ticks == 2) stopper.stop();
    });
    stopper.start();
    rt.advance(100);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(stopper.currentCount(), 2);
    stopper.reset();
    EXPECT_EQ(stopper.currentCount(), 0);

    auto doomed = std::make_unique<Timer>(10);
    int doomedTicks = 0;
    doomed->addEventListener(Timer::TIMER, [&](Event&) {
        ++doomedTicks;
        // Nine more due times fall within the advance, and none may reach the destroyed timer. The
        // counter is raised before the reset, so the listener does nothing after its timer is
        // gone.
        doomed.reset();  // the timer ends inside its own tick
    });
    doomed->start();
    rt.advance(100);
    EXPECT_EQ(doomedTicks, 1);
}

TEST(Runtime, LaterCallsRunOnAFollowingTurnInOrder) {
    Runtime rt(at(0));
    std::vector<int> log;
    rt.callLater([&] {
        log.push_back(1);
        rt.callLater([&] { log.push_back(3); });  // queued during a drain: the next turn
    });
    rt.callLater([&] { log.push_back(2); });
    EXPECT_TRUE(log.empty());
    // A step runs the calls that were queued when it began. Call 3 is queued while call 1 runs, so
    // it waits for the next step, which keeps a call that queues itself from holding up the loop
    // forever.
    rt.step();
    EXPECT_EQ(log, (std::vector<int>{1, 2}));
    rt.step();
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3}));
}

TEST(Runtime, LaterCallWithADeadOwnerIsSkipped) {
    Runtime rt(at(0));
    int calls = 0;
    auto owner = std::make_shared<int>(0);
    rt.callLater(owner, [&] { ++calls; });
    owner.reset();
    rt.step();
    EXPECT_EQ(calls, 0);
}

TEST(Runtime, FramesRunAtTheFrameRateWithElapsedTimeInPhaseOrder) {
    Runtime rt(at(30));
    std::vector<std::string> log;
    std::vector<double> elapsed;
    // The handlers are registered out of phase order on purpose: the log shows that the phase, not
    // the time of registration, decides who runs first.
    auto h1 = rt.addPhaseHandler(FramePhase::Render, [&](double) { log.push_back("render"); });
    auto h2 = rt.addPhaseHandler(FramePhase::Clock, [&](double ms) {
        log.push_back("clock");
        elapsed.push_back(ms);
    });
    rt.addPhaseHandler(FramePhase::EnterFrame, [&](double) { log.push_back("enterFrame"); });
    rt.addPhaseHandler(FramePhase::DeferredRemovals, [&](double) { log.push_back("removals"); });
    rt.addEventListener(Event::ENTER_FRAME, [&](Event&) { log.push_back("event"); });
    // At 30 frames a second a period is about 33.3 ms, so 100 ms holds three frames, the last one
    // right at the end.
    rt.advance(100);
    EXPECT_EQ(rt.frameCount(), 3u);
    ASSERT_EQ(elapsed.size(), 3u);
    for (double ms : elapsed) EXPECT_NEAR(ms, 1000.0 / 30, 1e-6);
    // The first five entries make up one whole frame. The ENTER_FRAME event goes out after the
    // clock phase and before the handlers of the EnterFrame phase.
    EXPECT_EQ((std::vector<std::string>(log.begin(), log.begin() + 5)),
              (std::vector<std::string>{"clock", "event", "enterFrame", "removals", "render"}));
    rt.removePhaseHandler(h1);
    rt.removePhaseHandler(h2);
    log.clear();
    // 34 ms is just over one period, so exactly one more frame runs, without the two removed
    // handlers.
    rt.advance(34);
    EXPECT_EQ(log, (std::vector<std::string>{"event", "enterFrame", "removals"}));
}

TEST(Runtime, FrameRateZeroStopsFramesButNotTimersAndResumesWithoutAJump) {
    Runtime rt(at(30));
    int timerTicks = 0;
    Timer t(100);
    t.addEventListener(Timer::TIMER, [&](Event&) { ++timerTicks; });
    t.start();
    std::vector<double> elapsed;
    rt.addPhaseHandler(FramePhase::Clock, [&](double ms) { elapsed.push_back(ms); });

    rt.setFrameRate(0);
    rt.advance(1000);
    EXPECT_TRUE(elapsed.empty());
    EXPECT_EQ(timerTicks, 10);

    rt.setFrameRate(30);
    // The next period starts when the rate is set again: 40 ms holds one frame at about 33.3 ms,
    // and a second would need 66.7.
    rt.advance(40);
    ASSERT_EQ(elapsed.size(), 1u);
    EXPECT_NEAR(elapsed[0], 1000.0 / 30, 1e-6);  // not the second spent without frames
}

TEST(Runtime, TimersBeforeFrameAtOneInstant) {
    Runtime rt(at(10));  // frames every 100 ms
    std::vector<std::string> log;
    Timer t(100, 1);
    t.addEventListener(Timer::TIMER, [&](Event&) { log.push_back("timer"); });
    rt.addPhaseHandler(FramePhase::Clock, [&](double) { log.push_back("frame"); });
    rt.callLater([&] { log.push_back("later"); });
    t.start();
    // The timer and the frame are both due at 100 ms, so their order comes from the loop's own
    // rule. The queued call does not wait for a due time and runs before both.
    rt.advance(100);
    EXPECT_EQ(log, (std::vector<std::string>{"later", "timer", "frame"}));
}

TEST(Runtime, AnExceptionInACallbackIsReportedAndTheLoopGoesOn) {
    Runtime rt(at(30));
    vtest::TraceCapture traces;
    std::vector<std::string> reports;
    rt.setErrorHook([&](const std::string& where, const std::string& what) { reports.push_back(where + "|" + what); });
    int after = 0;
    rt.callLater([] { throw std::runtime_error("boom"); });
    rt.callLater([&] { ++after; });
    Timer t(10, 1);
    t.addEventListener(Timer::TIMER, [](Event&) { throw std::runtime_error("tick failed"); });
    t.start();
    // An int carries no message, so the report can only say "unknown exception".
    rt.addPhaseHandler(FramePhase::EnterFrame, [](double) { throw 42; });
    // 40 ms covers the queued calls, the timer at 10 ms and one frame at about 33.3 ms, which
    // gives the reports their order. The second queued call still runs after the first one throws,
    // and the frame still counts although its handler failed.
    rt.advance(40);
    EXPECT_EQ(after, 1);
    ASSERT_GE(reports.size(), 3u);
    EXPECT_EQ(reports[0], "later call|boom");
    EXPECT_EQ(reports[1], "timer|tick failed");
    EXPECT_EQ(reports[2], "frame phase|unknown exception");
    EXPECT_TRUE(traces.contains("Uncaught error in later call: boom"));
    EXPECT_EQ(rt.frameCount(), 1u);
}

TEST(Runtime, ActivationChangesDispatchOnce) {
    Runtime rt;
    std::vector<std::string> log;
    rt.addEventListener(Event::ACTIVATE, [&](Event&) { log.push_back("activate"); });
    rt.addEventListener(Event::DEACTIVATE, [&](Event&) { log.push_back("deactivate"); });
    rt.setActive(false);
    // Setting the same state again sends nothing. The first call does send an event, so a runtime
    // starts out active.
    rt.setActive(false);
    rt.setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST(Runtime, QuitEndsRunWithItsCode) {
    Runtime rt(at(30));
    Timer t(50, 1);
    t.addEventListener(Timer::TIMER, [&](Event&) { rt.quit(3); });
    t.start();
    // The loop runs until the timer's listener asks it to quit, and the code given to quit is what
    // run returns.
    EXPECT_EQ(rt.run(), 3);
    EXPECT_GE(rt.getTimer(), 50);
}

TEST(Runtime, SoftwareOpenGlDriversAreToldFromGraphicsCards) {
    struct Case {
        const char* glRenderer;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"SWR (LLVM 12.0.0, 256 bits)", true},
        {"GDI Generic", true},
        {"Apple Software Renderer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"Adreno (TM) 640", false},
        {"Mali-G76", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.glRenderer);
        // The mark cannot be "LLVM" alone: two software renderers in the table carry it, but so
        // does one of the graphics cards.
        EXPECT_EQ(Runtime::softwareRasteriser(c.glRenderer), c.software);
    }
}
