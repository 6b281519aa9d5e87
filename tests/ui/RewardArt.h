#pragma once
// UiFixture with the shipped data tables loaded, for the icons, cards and
// reward popups.
#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"
#include "toolkit/asset/SkeletonLoader.h"
#include "tutorial/TutorialLogic.h"
#include "ui/UiFixture.h"
#include "utils/GameUtils.h"

class RewardUiFixture : public UiFixture {
protected:
    RewardUiFixture() {
        for (const auto& name : varnholt::StaticData::getAllMapNames())
            varnholt::StaticDataLoader(varnholt::StaticData::getDataPath(name)).run();
        // The ornate cards' glow, preloaded as the hero screens do.
        bool done = false;
        varnholt::SkeletonLoader("res/sheet/effect/sjxg", "sjxg", [&] { done = true; }, false, true);
        for (int i = 0; i < 50 && !done; ++i) hs.runtime().advance(16);
        EXPECT_TRUE(done);
    }
};

// RewardUiFixture with a fresh player state past the tutorial, dropped again
// after the test.
class RewardPlayerFixture : public RewardUiFixture {
protected:
    RewardPlayerFixture() {
        varnholt::GameUtils::resetMyInfo();
        varnholt::TutorialLogic::curServerStep = 999;
    }
    ~RewardPlayerFixture() override {
        varnholt::GameUtils::resetMyInfo();
        varnholt::TutorialLogic::curServerStep = 0;
    }
};
