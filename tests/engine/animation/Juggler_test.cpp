#include "engine/animation/Juggler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "Probes.h"

using engine::IAnimatable;
using engine::Juggler;
using engine::JugglerHandle;
using vtest::Counter;
using vtest::Values;

static_assert(!std::is_copy_constructible_v<JugglerHandle> && !std::is_copy_assignable_v<JugglerHandle>);
static_assert(std::is_nothrow_move_constructible_v<JugglerHandle> && std::is_nothrow_move_assignable_v<JugglerHandle>);

namespace {

// A display-object-like target: a Tweenable that is also an event dispatcher,
// so its Tweenable part does not start at the object's address.
class Sprite : public engine::EventDispatcher, public Values {};

}  // namespace

TEST(Juggler, AdvancesWhatItHoldsByTheElapsedTime) {
    Juggler juggler;
    auto a = std::make_shared<Counter>();
    juggler.add(a);
    juggler.add(a);  // held once
    juggler.add(nullptr);
    juggler.advanceTime(0.25);
    juggler.advanceTime(0);  // no time, no advance
    juggler.advanceTime(-1);
    EXPECT_EQ(a->advances, 1);
    EXPECT_DOUBLE_EQ(a->seconds, 0.25);
    EXPECT_TRUE(juggler.remove(a));
    EXPECT_FALSE(juggler.remove(a));
    juggler.advanceTime(0.25);
    EXPECT_EQ(a->advances, 1);
}

TEST(Juggler, ChangesDuringAnAdvance) {
    struct Case {
        const char* name;
        // What the first object does in its first advance.
        void (*act)(Juggler&, std::shared_ptr<Counter>& second, std::shared_ptr<Counter>& added);
        int secondAdvancesAfterOne;
        int addedAdvancesAfterOne;
        int addedAdvancesAfterTwo;
    };
    const Case cases[] = {
        {"nothing", [](Juggler&, auto&, auto&) {}, 1, 0, 0},
        {"adds an object: it runs from the next pass", [](Juggler& j, auto&, auto& added) { j.add(added); }, 1, 0, 1},
        {"removes the next object", [](Juggler& j, auto& second, auto&) { j.remove(second); }, 0, 0, 0},
        {"purges", [](Juggler& j, auto&, auto& added) {
             j.purge();
             j.add(added);
         }, 0, 0, 1},
        {"removes and re-adds the next object: it waits for the next pass", [](Juggler& j, auto& second, auto&) {
             j.remove(second);
             j.add(second);
         }, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Juggler juggler;
        auto first = std::make_shared<Counter>();
        auto second = std::make_shared<Counter>();
        auto added = std::make_shared<Counter>();
        bool acted = false;
        first->onAdvance = [&] {
            if (!acted) c.act(juggler, second, added);
            acted = true;
        };
        juggler.add(first);
        juggler.add(second);
        juggler.advanceTime(0.1);
        EXPECT_EQ(second->advances, c.secondAdvancesAfterOne);
        EXPECT_EQ(added->advances, c.addedAdvancesAfterOne);
        juggler.advanceTime(0.1);
        EXPECT_EQ(added->advances, c.addedAdvancesAfterTwo);
    }
}

TEST(Juggler, AnObjectThatRemovesItselfIsReleasedSafely) {
    Juggler juggler;
    auto self = std::make_shared<Counter>();
    std::weak_ptr<Counter> weak = self;
    self->onAdvance = [&juggler, raw = self.get()] { juggler.remove(raw); };
    juggler.add(std::move(self));
    juggler.advanceTime(0.1);
    EXPECT_TRUE(weak.expired());
}

TEST(Juggler, DestroyedByItsOwnCallbackFinishesThePassSafely) {
    auto juggler = std::make_unique<Juggler>();
    auto later = std::make_shared<Counter>();
    juggler->delayCall([&] { juggler.reset(); }, 0.1);
    juggler->add(later);
    juggler->advanceTime(0.1);
    EXPECT_EQ(juggler, nullptr);
    EXPECT_EQ(later->advances, 0);
}

// Removals between passes leave holes that are dropped later: whatever the
// order of removals, re-adds and passes, the objects held advance once a pass
// in the order they were added, and each is found and removed by its own entry.
TEST(Juggler, ManyRemovalsBetweenPassesKeepTheRestInOrder) {
    Juggler juggler;
    std::vector<int> order;
    std::vector<std::shared_ptr<Counter>> all;
    for (int i = 0; i < 40; ++i) {
        auto c = std::make_shared<Counter>();
        c->onAdvance = [&order, i] { order.push_back(i); };
        all.push_back(c);
        juggler.add(c);
    }
    const auto expectAdvancing = [&](const std::vector<int>& held, const char* when) {
        order.clear();
        juggler.advanceTime(0.1);
        EXPECT_EQ(order, held) << when;
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(juggler.contains(all[i]), std::find(held.begin(), held.end(), i) != held.end()) << when << " " << i;
    };
    // Every odd one, one at a time: fewer holes than objects, then more.
    for (int i = 1; i < 40; i += 2) EXPECT_TRUE(juggler.remove(all[i]));
    for (int i = 0; i < 30; i += 2) EXPECT_TRUE(juggler.remove(all[i]));
    juggler.add(all[5]);
    juggler.add(all[0]);
    expectAdvancing({30, 32, 34, 36, 38, 5, 0}, "after the removals");
    EXPECT_TRUE(juggler.remove(all[32]));
    EXPECT_FALSE(juggler.remove(all[32]));
    juggler.add(all[1]);
    EXPECT_TRUE(juggler.remove(all[38]));
    expectAdvancing({30, 34, 36, 5, 0, 1}, "after more");
    juggler.purge();
    expectAdvancing({}, "after the purge");
}

TEST(Juggler, RemoveFromJugglerLeavesEveryJugglerHoldingIt) {
    Juggler shared;
    Juggler battle;
    auto clip = std::make_shared<Counter>();
    shared.add(clip);
    battle.add(clip);
    clip->dispatchEventWith(IAnimatable::REMOVE_FROM_JUGGLER);
    EXPECT_FALSE(shared.contains(clip));
    EXPECT_FALSE(battle.contains(clip));
    // Once dropped, the juggler stops listening: adding it back works as new.
    battle.add(clip);
    battle.advanceTime(0.1);
    EXPECT_EQ(clip->advances, 1);
}

TEST(Juggler, RemoveFromJugglerDuringAPassSkipsTheRest) {
    Juggler juggler;
    auto clip = std::make_shared<Counter>();
    auto trigger = std::make_shared<Counter>();
    trigger->onAdvance = [&] { clip->dispatchEventWith(IAnimatable::REMOVE_FROM_JUGGLER); };
    juggler.add(trigger);
    juggler.add(clip);
    juggler.advanceTime(0.1);
    EXPECT_EQ(clip->advances, 0);
    EXPECT_FALSE(juggler.contains(clip));
}

TEST(Juggler, JugglersAdvanceIndependently) {
    Juggler shared;
    auto battle = std::make_shared<Juggler>();
    auto target = std::make_shared<Values>();
    int uiCalls = 0;
    int battleCalls = 0;
    shared.delayCall([&] { ++uiCalls; }, 0.5);
    battle->delayCall([&] { ++battleCalls; }, 0.5);
    battle->tween(target, 1, {.properties = {{"x", 100}}});

    // The battle is paused: only the shared clock runs.
    shared.advanceTime(0.5);
    EXPECT_EQ(uiCalls, 1);
    EXPECT_EQ(battleCalls, 0);
    EXPECT_DOUBLE_EQ((*target)["x"], 0);

    battle->advanceTime(0.5);
    EXPECT_EQ(battleCalls, 1);
    EXPECT_DOUBLE_EQ((*target)["x"], 50);

    // A juggler inside another runs when its holder runs.
    shared.add(battle);
    shared.advanceTime(0.25);
    EXPECT_DOUBLE_EQ((*target)["x"], 75);
}

TEST(Juggler, RemovingByTarget) {
    Juggler juggler;
    Juggler other;
    auto sprite = std::make_shared<Sprite>();
    auto bystander = std::make_shared<Values>();
    int calls = 0;
    juggler.tween(sprite, 1, {.properties = {{"x", 100}}});
    other.tween(sprite, 1, {.properties = {{"y", 100}}});
    juggler.tween(bystander, 1, {.properties = {{"x", 100}}});
    juggler.delayCall(sprite, [&] { ++calls; }, 0.5);
    juggler.delayCall([&] { ++calls; }, 0.5);
    EXPECT_TRUE(juggler.containsTweens(sprite.get()));
    EXPECT_FALSE(juggler.containsTweens(nullptr));

    juggler.removeTweens(sprite.get());
    EXPECT_FALSE(juggler.containsTweens(sprite.get()));
    EXPECT_TRUE(juggler.containsTweens(bystander.get()));
    EXPECT_TRUE(other.containsTweens(sprite.get()));

    // By any base pointer of the object: here the dispatcher part, as a
    // display object's dispose would pass itself.
    const engine::EventDispatcher* asDispatcher = sprite.get();
    Juggler::removeByTargetFromAll(asDispatcher);
    EXPECT_FALSE(other.containsTweens(sprite.get()));
    juggler.advanceTime(1);
    EXPECT_EQ(calls, 1);  // the owned call was cancelled, the free one ran
    EXPECT_DOUBLE_EQ((*sprite)["x"], 0);
    EXPECT_DOUBLE_EQ((*sprite)["y"], 0);
    EXPECT_DOUBLE_EQ((*bystander)["x"], 100);
}

TEST(Juggler, RemovingByTargetTakesAHeldClipOffToo) {
    Juggler juggler;
    auto clip = std::make_shared<Counter>();
    juggler.add(clip);
    juggler.removeByTarget(clip.get());
    EXPECT_FALSE(juggler.contains(clip));
}

TEST(Juggler, ScopedHandles) {
    Juggler juggler;
    int calls = 0;
    {
        JugglerHandle dropped = juggler.delayCallScoped([&] { ++calls; }, 0.5);
        EXPECT_TRUE(dropped.active());
    }
    JugglerHandle kept = juggler.delayCallScoped([&] { ++calls; }, 0.5);
    JugglerHandle moved = std::move(kept);
    EXPECT_FALSE(kept.active());  // NOLINT(bugprone-use-after-move): moved-from is empty
    juggler.advanceTime(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(moved.active());  // fired and left

    // A cancel from inside the pass stops an object not yet advanced.
    auto clip = std::make_shared<Counter>();
    JugglerHandle clipHandle;
    JugglerHandle canceller = juggler.delayCallScoped([&] { clipHandle.cancel(); }, 0.1);
    clipHandle = juggler.addScoped(clip);
    juggler.advanceTime(0.1);
    EXPECT_EQ(clip->advances, 0);
    EXPECT_FALSE(juggler.contains(clip));

    // Assigning over a handle cancels what it held.
    auto a = std::make_shared<Counter>();
    JugglerHandle h = juggler.addScoped(a);
    h = juggler.addScoped(std::make_shared<Counter>());
    EXPECT_FALSE(juggler.contains(a));
}

TEST(Juggler, AHandleMayOutliveItsJuggler) {
    JugglerHandle handle;
    {
        Juggler juggler;
        handle = juggler.addScoped(std::make_shared<Counter>());
        EXPECT_TRUE(handle.active());
    }
    EXPECT_FALSE(handle.active());
    handle.cancel();
}

TEST(Juggler, PurgeAndDestructionStopListening) {
    auto clip = std::make_shared<Counter>();
    {
        Juggler juggler;
        juggler.add(clip);
        EXPECT_TRUE(clip->hasEventListener(IAnimatable::REMOVE_FROM_JUGGLER));
        juggler.purge();
        EXPECT_FALSE(clip->hasEventListener(IAnimatable::REMOVE_FROM_JUGGLER));
        juggler.add(clip);
    }
    EXPECT_FALSE(clip->hasEventListener(IAnimatable::REMOVE_FROM_JUGGLER));
    clip->dispatchEventWith(IAnimatable::REMOVE_FROM_JUGGLER);
}

TEST(Juggler, KeepsWorkingAfterACallbackThrows) {
    // The main loop's guard catches what a callback throws; the juggler must
    // still be consistent for the next frame.
    Juggler juggler;
    auto target = std::make_shared<Values>();
    int updates = 0;
    auto tween = juggler.tween(target, 1, {.properties = {{"x", 100}}, .onUpdate = [&] {
        if (++updates == 1) throw std::runtime_error("bad frame");
    }});
    auto clip = std::make_shared<Counter>();
    juggler.add(clip);
    EXPECT_THROW(juggler.advanceTime(0.5), std::runtime_error);
    juggler.remove(clip);
    EXPECT_FALSE(juggler.contains(clip));
    juggler.advanceTime(0.5);
    EXPECT_EQ(updates, 2);  // the callback survived its own throw
    EXPECT_DOUBLE_EQ((*target)["x"], 100);
    EXPECT_EQ(clip->advances, 0);
}
