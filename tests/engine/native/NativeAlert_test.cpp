#include "engine/native/NativeAlert.h"

#include <gtest/gtest.h>

#include "engine/native/BackKey.h"

using engine::BackKey;
using engine::NativeAlert;

TEST(NativeAlert, TheStandInKeepsTheDialogUntilAButtonIsPressed) {
    std::vector<int> answers;
    NativeAlert::show("T", "M", {"a", "b"}, [&](int i) { answers.push_back(i); });
    EXPECT_TRUE(NativeAlert::isShown());
    NativeAlert::answer(2);  // no such button
    NativeAlert::answer(-1);
    EXPECT_TRUE(NativeAlert::isShown());
    NativeAlert::answer(1);
    EXPECT_FALSE(NativeAlert::isShown());
    NativeAlert::answer(0);  // closed already
    EXPECT_EQ(answers, std::vector<int>{1});
}

TEST(BackKey, HandlersMayRemoveThemselvesAndAddOthersDuringAPress) {
    std::vector<std::string> calls;
    std::uint64_t second = 0, late = 0;
    std::uint64_t first = BackKey::add([&] {
        calls.push_back("first");
        BackKey::remove(first);
        late = BackKey::add([&] { calls.push_back("late"); });
    });
    second = BackKey::add([&] { calls.push_back("second"); });
    BackKey::press();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"})) << "a handler added meanwhile waits";
    EXPECT_FALSE(BackKey::has(first));
    BackKey::press();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second", "late"}));
    BackKey::remove(second);
    BackKey::remove(late);
    BackKey::press();
    EXPECT_EQ(calls.size(), 4u);
    BackKey::clear();
}
