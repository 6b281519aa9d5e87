// A screen built from the toolkit over the generated art, saved as
// gallery.png in the build folder for looking at: frames, strips, buttons,
// labels with colour fragments and glow, a scroll list, the message box, in the
// CJK font. The checks below only make sure each part drew something.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/controls/Scale3Image.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Renderer.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/ScrollListItem.h"
#include "toolkit/slComponent/VBox.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/UiFixture.h"
#include "TestPaths.h"

using namespace varnholt;
using F = Scale9ImageFactory;
using TM = TextureManager;

TEST_F(UiFixture, GalleryOfTheToolkit) {
    auto screen = std::make_shared<engine::Sprite>();
    UIMananger::getBaseContainer()->addChild(screen);
    screen->addChild(TM::getBasePaperBG());
    auto title = TM::createTitle("武将图鉴");
    title->setPos((960 - 317) / 2.0, 8);
    screen->addChild(title);

    // A column of house buttons.
    auto buttons = std::make_shared<VBox>();
    buttons->setSpacing(8);
    buttons->add(TM::createLabBtn("开始游戏"), TM::createLab2Btn("充值"), TM::createLab3Btn("确定"),
                 TM::createLab4Btn("取消"), TM::createLab5Btn("领取"), TM::createLab7Btn("挑战"));
    buttons->setPos(24, 70);
    screen->addChild(buttons);
    auto small = std::make_shared<HBox>();
    small->setSpacing(6);
    small->add(TM::createLab3BtnS("购买"), TM::createLab4BtnS("出售"), TM::createSimpleBtn("详情"), TM::getGetCashBtn());
    small->setPos(230, 560);
    screen->addChild(small);

    // Labels: colour fragments, glow, the palette.
    auto text = TM::createCommonLab(420, 40, 24);
    text->setHtmlText("获得" + GameLab::color("1000", "#ffe400") + "金币和" + GameLab::red("50") + "勾玉");
    text->setHAlign(engine::HAlign::LEFT);
    text->setPos(230, 70);
    screen->addChild(text);
    auto yellow = TM::createCommonYellowLab(420, 34, 22, "主公，关羽已加入队伍！");
    yellow->setHAlign(engine::HAlign::LEFT);
    yellow->setPos(230, 110);
    screen->addChild(yellow);
    auto brown = TM::createCommonBrownLab("城防等级：12");
    brown->setPos(230, 150);
    screen->addChild(brown);

    // An information box with a divider, and a hero frame row.
    auto info = F::getMyInfoFrame1(300, 180);
    info->setPos(230, 190);
    screen->addChild(info);
    auto line = F::getTitleLine(260);
    line->setPos(250, 240);
    screen->addChild(line);
    auto dotted = TM::getHDottedLine(260);
    dotted->setPos(250, 300);
    screen->addChild(dotted);
    auto heroes = std::make_shared<HBox>();
    heroes->setSpacing(6);
    for (int q : {1, 3, 5, 7}) heroes->add(F::getHeroFrame(q, 60, 60));
    heroes->setPos(250, 310);
    screen->addChild(heroes);

    // A scroll list of rows on their frames.
    auto list = std::make_shared<VScrollContainer>(4, 70);
    list->setSize(360, 300);
    list->setPos(570, 70);
    list->setSpacing(4);
    MyScrollContainer::Items rows;
    for (int i = 0; i < 12; ++i) {
        auto row = std::make_shared<ScrollListItem>();
        row->addChild(F::getRankFrame(350, 70));
        auto name = TM::createCommonLab(320, 30, 20, "第" + std::to_string(i + 1) + "名  赵云  战力 " +
                                                           std::to_string(98000 - i * 1234));
        name->setPos(15, 20);
        row->addChild(name);
        rows.push_back(row);
    }
    list->addItems(rows);
    screen->addChild(list);
    auto strip = F::getRankTitle(360);
    strip->setPos(570, 380);
    screen->addChild(strip);

    // The message box on the popup layer.
    Alert::show("主公，您的网络似乎不是很给力哦！点击屏幕重新连接吧。");
    hs.runtime().advance(100);

    auto pixels = hs.frame();
    const auto out = std::filesystem::path(VARNHOLT_TEST_SHOT_DIR) / "gallery.png";
    std::filesystem::create_directories(out.parent_path());
    ASSERT_TRUE(hs.stage().renderer()->savePng(out));
    hs.keep("gallery");
    EXPECT_TRUE(std::filesystem::exists(out));
    // Something was drawn in each quarter of the screen (no blank boxes).
    for (auto [x, y] : {std::pair{100, 100}, std::pair{700, 120}, std::pair{480, 320}, std::pair{300, 580}}) {
        SCOPED_TRACE(x);
        const auto c = pixels.color(x, y);
        EXPECT_FALSE(c.r == 0x20 && c.g == 0x24 && c.b == 0x2c);
    }
}
