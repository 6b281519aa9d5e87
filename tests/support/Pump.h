#pragma once
// Turning a headless Runtime until a condition holds: pumpUntil, bounded in
// turns and in wall time (real traffic needs real time), pumpAdvancing, which
// moves game time as it turns, and settleNetwork, which turns it until the
// network is quiet. Free of the loopback server, so that support code built
// without it (the walker) turns the loop the same way.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"

namespace vtest {

// Turns the Runtime until done() holds; false when it still does not after
// maxTurns turns or maxWallMs of real time. The wall bound is generous: it only
// matters when something is wrong, and a sanitized build on a loaded machine
// (CI runs every test program at once) can take seconds for a large reply.
inline bool pumpUntil(engine::Runtime& runtime, const std::function<bool()>& done, int maxWallMs = 15000,
                      int maxTurns = 200000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxWallMs);
    for (int i = 0; i < maxTurns; ++i) {
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) break;
        runtime.step();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
}

// Turns the Runtime until done() holds, advancing game time by stepMs a turn
// (timers and delayed calls run as the replies come in); false when it still
// does not after maxWallMs of real time.
inline bool pumpAdvancing(engine::Runtime& runtime, const std::function<bool()>& done, int maxWallMs = 8000,
                          double stepMs = 10) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxWallMs);
    while (std::chrono::steady_clock::now() < deadline) {
        if (done()) return true;
        runtime.advance(stepMs);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
}

// The wall bound of settling: generous, since it only matters when something
// is wrong, and under load a reply and its handling can take seconds.
inline constexpr int SETTLE_WALL_MS = 60000;

// The network is quiet: no HTTP exchange under way and nothing queued on the
// loop (a reply's handler may leave its work for the next turn).
inline bool networkIdle(const engine::Runtime& runtime) {
    return engine::HttpClient::pendingCount() == 0 && runtime.laterQueued() == 0;
}

// Turns the Runtime until the network is quiet and `also` holds (when given);
// false when that has not come about within maxWallMs of real time.
inline bool settleNetwork(engine::Runtime& runtime, const std::function<bool()>& also = {},
                          int maxWallMs = SETTLE_WALL_MS) {
    return pumpUntil(runtime, [&] { return networkIdle(runtime) && (!also || also()); }, maxWallMs, 100000000);
}
// The same, advancing game time by stepMs a turn (timers and delayed calls run).
inline bool settleNetworkAdvancing(engine::Runtime& runtime, const std::function<bool()>& also = {},
                                   int maxWallMs = SETTLE_WALL_MS, double stepMs = 10) {
    return pumpAdvancing(runtime, [&] { return networkIdle(runtime) && (!also || also()); }, maxWallMs, stepMs);
}

}  // namespace vtest
