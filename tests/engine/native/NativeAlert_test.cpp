#include "engine/native/NativeAlert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(NativeAlert, TextForASystemBoxIsWrappedToItsLineWidth) {
    const std::string path = "/home/player/" + std::string(90, 'p') + "/res/fonts/wqy-microhei.ttc";
    const std::string text = "cannot start: the font " + path + " is missing or unreadable (Couldn't open " + path + ")";
    const std::string wrapped = NativeAlert::wrapped(text);
    std::string joined, line;
    std::size_t lines = 0;
    for (std::size_t at = 0; at <= wrapped.size(); ++at) {
        if (at == wrapped.size() || wrapped[at] == '\n') {
            EXPECT_LE(line.size(), NativeAlert::LINE_CHARS) << line;
            joined += line;
            line.clear();
            ++lines;
        } else {
            line += wrapped[at];
        }
    }
    EXPECT_GT(lines, 4u);
    // Only breaks were added (a space at a break is dropped).
    std::string unspaced = text;
    std::erase(unspaced, ' ');
    std::erase(joined, ' ');
    EXPECT_EQ(joined, unspaced);
    // Short lines, line breaks of its own and characters of several bytes stay whole.
    EXPECT_EQ(NativeAlert::wrapped("短的\nshort"), "短的\nshort");
    std::string chinese;
    for (int i = 0; i < 100; ++i) chinese += "字";
    const std::string cut = NativeAlert::wrapped(chinese);
    EXPECT_EQ(cut.substr(0, 3 * NativeAlert::LINE_CHARS), chinese.substr(0, 3 * NativeAlert::LINE_CHARS));
    EXPECT_EQ(cut[3 * NativeAlert::LINE_CHARS], '\n');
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
