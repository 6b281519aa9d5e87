/*
 * Holds the recruit state in one static object that init fills from the server's reply and a
 * one-second clock then counts down. Pubs are numbered from 1 outside and stored from position 0,
 * so the per-pub methods check the number before using it as an index. tick, resetTime and
 * handleDetaT notify listeners through fireChange, while init, resetLeftChance and decLeftCount
 * change the numbers silently.
 */
#include "panelModules/shop/SeekHeroUtil.h"

#include <algorithm>
#include <memory>

#include <nlohmann/json.hpp>

#include "data/info/detail/RecordFields.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Timer.h"
#include "panelModules/shop/SeekHeroEvent.h"

namespace varnholt {

namespace {

// The pubs with a count-down: 1 to 3, at positions 0 to 2.
constexpr std::size_t kTimedPubs = 3;

struct State {
    std::array<int, 4> times{};
    std::array<int, 4> chances{};
    bool inited = false;
    std::unique_ptr<engine::Timer> clock;
    engine::EventDispatcher dispatcher;
};

// Built on first use, so the state exists whichever method is called first.
State& state() {
    static State s;
    return s;
}

bool validPub(int pub) { return pub >= 1 && pub <= 4; }

void fireChange(std::size_t position) {
    state().dispatcher.dispatchEvent(SeekHeroEvent(SeekHeroEvent::COUNTDOWN_CHANGE, false, static_cast<int>(position)));
}

// Every tick fires for all three pubs, whether or not their count-down moved.
void tick() {
    auto& times = state().times;
    for (std::size_t i = 0; i < kTimedPubs; ++i) {
        if (times[i] > 0) --times[i];
        fireChange(i);
    }
}

}  // namespace

void SeekHeroUtil::init(const nlohmann::json& recruit) {
    auto& s = state();
    const char* timeKeys[] = {"cntDown1", "cntDown2", "cntDown3"};
    const char* chanceKeys[] = {"leftChance1", "leftChance2", "leftChance3"};
    for (std::size_t i = 0; i < kTimedPubs; ++i) {
        s.times[i] = detail::recordInt(recruit, timeKeys[i]);
        s.chances[i] = detail::recordInt(recruit, chanceKeys[i]);
    }
    s.times[3] = 0;
    s.chances[3] = 0;
    // Later calls only refresh the numbers; the clock started by the first one keeps running.
    if (s.inited) return;
    s.inited = true;
    s.clock = std::make_unique<engine::Timer>(1000);
    s.clock->addEventListener(engine::Timer::TIMER, [](engine::Event&) { tick(); });
    s.clock->start();
}

void SeekHeroUtil::resetLeftChance() { state().chances = maxCount; }

int SeekHeroUtil::getLeftCount(int pub) {
    return validPub(pub) ? state().chances[static_cast<std::size_t>(pub - 1)] : 0;
}

int SeekHeroUtil::getTime(int pub) { return validPub(pub) ? state().times[static_cast<std::size_t>(pub - 1)] : 0; }

void SeekHeroUtil::decLeftCount(int pub) {
    if (validPub(pub)) --state().chances[static_cast<std::size_t>(pub - 1)];
}

// Pub 2 goes back to 43200 seconds at position 1. The new time is stored before the event, so
// listeners read the fresh value.
void SeekHeroUtil::resetTime(int pub) {
    if (!validPub(pub)) return;
    const auto i = static_cast<std::size_t>(pub - 1);
    state().times[i] = countDownTime[i];
    fireChange(i);
}

// A pause of 90500 ms counts as 90 seconds: 600 becomes 510 and 60 becomes 0.
void SeekHeroUtil::handleDetaT(std::int64_t ms) {
    auto& s = state();
    if (!s.inited) return;
    const std::int64_t seconds = ms / 1000;
    for (std::size_t i = 0; i < kTimedPubs; ++i) {
        // Subtracted in 64 bits and clamped before the cast, so a very long pause cannot overflow
        // the int.
        if (s.times[i] > 0) s.times[i] = static_cast<int>(std::max<std::int64_t>(s.times[i] - seconds, 0));
        if (s.times[i] < 0) s.times[i] = 0;
        fireChange(i);
    }
}

bool SeekHeroUtil::isInited() { return state().inited; }

engine::EventDispatcher& SeekHeroUtil::dispatcher() { return state().dispatcher; }

void SeekHeroUtil::reset() {
    auto& s = state();
    s.clock.reset();
    s.times = {};
    s.chances = {};
    s.inited = false;
    s.dispatcher.removeEventListeners();
}

}  // namespace varnholt
