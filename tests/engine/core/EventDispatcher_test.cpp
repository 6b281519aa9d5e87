/*
 * Checks how events reach listeners: what a listener receives, in which order listeners run, and
 * what happens when the list of listeners or the dispatcher itself changes in the middle of a
 * dispatch. Most tests append to a log or raise a counter from inside their listeners, dispatch,
 * then compare the result. Bubbling is tested through a small subclass that supplies a parent,
 * since the walk upwards asks each dispatcher for its next one. Listeners capture locals by
 * reference, so those locals have to outlive the dispatches.
 */
#include "engine/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Event;
using engine::EventDispatcher;
using engine::ListenerHandle;

namespace {

// A dispatcher with a parent, for bubbling.
class Node : public EventDispatcher {
public:
    // Not owned: the tests keep parents alive themselves. Null ends the walk, as it does at the
    // root.
    Node* parent = nullptr;

protected:
    [[nodiscard]] EventDispatcher* bubbleParent() const override { return parent; }
};

}  // namespace

TEST(EventDispatcher, DeliversTypeDataAndTarget) {
    EventDispatcher d;
    std::string got;
    d.addEventListener("GOLD_CHANGE", [&](Event& e) {
        // The data comes back as a pointer to the type asked for, so the type here has to match
        // the int that was dispatched.
        got = e.type() + ":" + std::to_string(*e.dataAs<int>());
        EXPECT_EQ(e.target(), &d);
    });
    d.addEventListener("OTHER", [&](Event&) { got = "wrong"; });
    d.dispatchEventWith("GOLD_CHANGE", false, 12);
    EXPECT_EQ(got, "GOLD_CHANGE:12");
    EXPECT_TRUE(d.hasEventListener("GOLD_CHANGE"));
    EXPECT_FALSE(d.hasEventListener("NONE"));
}

TEST(EventDispatcher, RemovalByHandleAndByType) {
    EventDispatcher d;
    int a = 0;
    int b = 0;
    auto ha = d.addEventListener("E", [&](Event&) { ++a; });
    d.addEventListener("E", [&](Event&) { ++b; });
    EXPECT_TRUE(d.removeEventListener(ha));
    // A handle works once; removing it again reports false and leaves the other listener of the
    // same type in place.
    EXPECT_FALSE(d.removeEventListener(ha));
    d.dispatchEventWith("E");
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    d.removeEventListeners("E");
    d.dispatchEventWith("E");
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(d.hasEventListener("E"));
}

TEST(EventDispatcher, ChangesDuringADispatch) {
    struct Case {
        const char* name;
        // What the first listener does; returns the expected calls of all three.
        int mode;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"removing itself still finishes the others", 0, {"first", "second", "third"}},
        {"removing a later one skips it", 1, {"first", "third"}},
        {"adding one runs it from the next dispatch", 2, {"first", "second", "third"}},
        {"stopping immediately skips the rest", 3, {"first"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EventDispatcher d;
        std::vector<std::string> log;
        ListenerHandle first;
        ListenerHandle second;
        // The handle is captured by reference because it is assigned only after addEventListener
        // has returned; a copy taken here would still be empty when the listener runs.
        first = d.addEventListener("E", [&](Event& e) {
            log.push_back("first");
            if (c.mode == 0) d.removeEventListener(first);
            if (c.mode == 1) d.removeEventListener(second);
            if (c.mode == 2) d.addEventListener("E", [&](Event&) { log.push_back("added"); });
            if (c.mode == 3) e.stopImmediatePropagation();
        });
        second = d.addEventListener("E", [&](Event&) { log.push_back("second"); });
        d.addEventListener("E", [&](Event&) { log.push_back("third"); });
        d.dispatchEventWith("E");
        EXPECT_EQ(log, c.expected);
        if (c.mode == 2) {
            // On the second dispatch the listener added by the first one runs last. The first
            // listener adds yet another, which again has to wait, so "added" is still the final
            // entry.
            log.clear();
            d.dispatchEventWith("E");
            EXPECT_EQ(log.back(), "added");
        }
    }
}

TEST(EventDispatcher, ADispatcherDestroyedByItsListenerStopsTheDispatch) {
    auto d = std::make_unique<EventDispatcher>();
    int later = 0;
    d->addEventListener("E", [&](Event&) { d.reset(); });
    d->addEventListener("E", [&](Event&) { ++later; });
    // The first listener destroys the dispatcher while this call is inside it. The call must
    // notice, skip the second listener and return false, and d is null from here on.
    EXPECT_FALSE(d->dispatchEventWith("E"));
    EXPECT_EQ(later, 0);
}

TEST(EventDispatcher, AListenerWithADeadOwnerNeverRuns) {
    EventDispatcher d;
    int calls = 0;
    auto owner = std::make_shared<int>(1);
    // The dispatcher does not keep the owner alive: once the test drops its reference, the
    // listener counts as gone even without being removed.
    d.addEventListener("E", owner, [&](Event&) { ++calls; });
    d.dispatchEventWith("E");
    owner.reset();
    EXPECT_FALSE(d.hasEventListener("E"));
    d.dispatchEventWith("E");
    EXPECT_EQ(calls, 1);
}

TEST(EventDispatcher, BubblingWalksUpUntilStopped) {
    Node root;
    Node mid;
    Node leaf;
    mid.parent = &root;
    leaf.parent = &mid;
    std::vector<std::string> log;
    root.addEventListener("T", [&](Event& e) {
        log.push_back("root");
        // The target stays the leaf where the event began, while currentTarget changes with each
        // step up.
        EXPECT_EQ(e.target(), &leaf);
        EXPECT_EQ(e.currentTarget(), &root);
    });
    mid.addEventListener("T", [&](Event&) { log.push_back("mid"); });
    leaf.addEventListener("T", [&](Event&) { log.push_back("leaf"); });
    leaf.dispatchEventWith("T", true);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "mid", "root"}));

    log.clear();
    leaf.dispatchEventWith("T", false);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf"}));

    log.clear();
    // The listener that logs "mid" was added earlier and has already run when this one stops the
    // event, so only the root misses it.
    mid.addEventListener("T", [&](Event& e) { e.stopPropagation(); });
    leaf.dispatchEventWith("T", true);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "mid"}));
}

TEST(EventDispatcher, ACopyStartsWithoutListeners) {
    EventDispatcher a;
    int calls = 0;
    a.addEventListener("E", [&](Event&) { ++calls; });
    EventDispatcher b(a);
    b.dispatchEventWith("E");
    EXPECT_EQ(calls, 0);
}
