// Native extension contexts: none on the desktop, and through a platform that
// carries them, calls with their arguments and results, statuses to the
// context's listeners, and nothing once disposed.
#include "engine/native/NativeExtension.h"

#include <gtest/gtest.h>

#include "support/ScriptedExtension.h"
#include "support/TraceCapture.h"

TEST(EngineNativeExtension, TheDesktopHasNoExtension) {
    vtest::TraceCapture traces;
    EXPECT_FALSE(engine::NativeExtension::hasProvider());
    EXPECT_EQ(engine::NativeExtension::create("org.example.Kit", "KIT"), nullptr);
    EXPECT_TRUE(traces.contains("org.example.Kit is not supported"));
}

TEST(EngineNativeExtension, CallsStatusesAndDisposal) {
    vtest::ScriptedExtension platform;
    platform.setResult("org.example.Kit", "SUM", std::int64_t{7});
    platform.script("org.example.Kit", "LOGIN", {{"LoginFinishSuccess", "tok"}, {"Later", ""}});
    auto context = engine::NativeExtension::create("org.example.Kit", "KIT");
    ASSERT_TRUE(context);
    EXPECT_EQ(context->contextType(), "KIT");
    std::vector<std::pair<std::string, std::string>> heard;
    context->addEventListener(engine::StatusEvent::STATUS, [&](engine::Event& e) {
        auto& s = dynamic_cast<engine::StatusEvent&>(e);
        heard.emplace_back(s.code(), s.level());
    });

    EXPECT_EQ(context->call("SUM", {std::int64_t{3}, 4.5, std::string("x"), true}), engine::NativeValue(std::int64_t{7}));
    EXPECT_EQ(context->call("LOGIN"), engine::NativeValue{});
    EXPECT_TRUE(heard.empty()) << "statuses come after the call, not inside it";
    platform.replay();
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, std::string>>{{"LoginFinishSuccess", "tok"}, {"Later", ""}}));
    ASSERT_EQ(platform.calls().size(), 2u);
    EXPECT_EQ(platform.calls()[0].args, (engine::NativeArgs{std::int64_t{3}, 4.5, std::string("x"), true}));

    context->dispose();
    EXPECT_TRUE(context->disposed());
    EXPECT_EQ(context->call("SUM"), engine::NativeValue{});
    platform.status("org.example.Kit", "AfterDisposal");
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(platform.calls().size(), 2u);

    platform.refuse("org.example.Other");
    vtest::TraceCapture traces;
    EXPECT_EQ(engine::NativeExtension::create("org.example.Other"), nullptr);
    EXPECT_TRUE(traces.contains("not supported"));
}

TEST(EngineNativeExtension, ValuesReadAsText) {
    EXPECT_EQ(engine::nativeText({}), "");
    EXPECT_EQ(engine::nativeText(true), "true");
    EXPECT_EQ(engine::nativeText(std::int64_t{-12}), "-12");
    EXPECT_EQ(engine::nativeText(12.5), "12.5");
    EXPECT_EQ(engine::nativeText(3.0), "3");
    EXPECT_EQ(engine::nativeText(std::string("abc")), "abc");
}
