// The player-state events: the talent id travels as the event's data, and a
// name shared by two classes stays on the object that fired it.
#include "data/info/event/MyEvent.h"

#include <gtest/gtest.h>

#include "data/info/event/HeroEvent.h"
#include "engine/core/EventDispatcher.h"

using namespace varnholt;

TEST(MyEvent, TheWallTalentUpdateCarriesTheTalentId) {
    engine::EventDispatcher state;
    int talent = 0;
    state.addEventListener(MyEvent::WALL_TALENT_UPDATE, [&](engine::Event& e) {
        auto* event = dynamic_cast<MyEvent*>(&e);
        ASSERT_NE(event, nullptr);
        EXPECT_FALSE(event->bubbles());
        if (const int* id = std::any_cast<int>(&event->myData())) talent = *id;
    });
    state.dispatchEvent(MyEvent(MyEvent::WALL_TALENT_UPDATE, 4));
    EXPECT_EQ(talent, 4);
    EXPECT_FALSE(MyEvent(MyEvent::GOLD_CHANGE).myData().has_value());
}

TEST(MyEvent, NamesAreTheirOwnTextAndSharedNamesStayOnTheirObject) {
    EXPECT_STREQ(MyEvent::GOLD_CHANGE, "GOLD_CHANGE");
    EXPECT_STREQ(MyEvent::HAS_NO_FREE_RECURIT, "HAS_NO_FREE_RECURIT");
    EXPECT_STREQ(HeroEvent::LEVEL_CHANGE, MyEvent::LEVEL_CHANGE);
    engine::EventDispatcher state;
    engine::EventDispatcher hero;
    int onState = 0;
    state.addEventListener(MyEvent::LEVEL_CHANGE, [&](engine::Event&) { ++onState; });
    hero.dispatchEvent(HeroEvent(HeroEvent::LEVEL_CHANGE));
    EXPECT_EQ(onState, 0);
}
