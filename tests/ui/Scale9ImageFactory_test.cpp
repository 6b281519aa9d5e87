// Every getter of the frame factory over the generated art: the texture it
// cuts, the cut and the size; the builders' placement; missing textures.
#include <gtest/gtest.h>

#include <functional>

#include "engine/controls/Scale3Image.h"
#include "engine/controls/Scale9Image.h"
#include "engine/controls/Scale9Textures.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "managers/TextureManager.h"
#include "support/TraceCapture.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/UiFixture.h"

using namespace varnholt;
using F = Scale9ImageFactory;

namespace {
// Passes the pointer through unchanged. It gives the lambdas in the table below one return type,
// and a getter whose result can't convert to a Scale9Image pointer fails to compile at its own
// row.
std::shared_ptr<engine::Scale9Image> nine(std::shared_ptr<engine::Scale9Image> image) { return image; }
}  // namespace

// Table test: a row names a getter call and the texture, grid and size it must produce, and one
// loop checks them all. A new getter needs only a new row. Where a getter has default sizes, a
// second row calls it without arguments and expects the same numbers, so changing a default breaks
// that row alone.
TEST_F(UiFixture, EveryNineSliceGetterCutsItsTextureAtItsSize) {
    // One expected result. The call is wrapped in a function so that the image is built inside the
    // loop, under the trace that names the row, and not while the table is being filled. The atlas
    // is held as a pointer to the manager's own string and is read only when the row is checked.
    struct Case {
        const char* name;
        std::function<std::shared_ptr<engine::Scale9Image>()> make;
        const std::string* atlas;
        const char* texture;
        engine::Rectangle grid;
        double width, height;
    };
    // The grid belongs to the getter, not to the texture. getDialogFrame cuts its bubble at {75,
    // 15, 1, 1} and getInGameScaleFrame cuts the same bubble at {5, 4, 1, 1}; getServerAnnBG and
    // getServerMsgBG also share one texture with two grids. Reusing a cut found by texture name
    // alone would therefore fail here. getHeroFrame picks both texture and grid by its first
    // argument: 5 gives {7, 7, 1, 1}, 6 gives {34, 34, 2, 2}. getDrawBG and getVersionBG take just
    // a height, and their widths stay at 526 and 342.
    const Case cases[] = {
        {"getPaperFrame", [] { return nine(F::getPaperFrame(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "牛皮纸背景", {42, 42, 1, 1}, 300, 120},
        {"getTancengFrame", [] { return nine(F::getTancengFrame(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "弹窗", {27, 26, 2, 1}, 300, 120},
        {"getInGameAlphaBG", [] { return nine(F::getInGameAlphaBG(668, 185)); }, &TextureManager::ATLAS_MAIN_UI, "升级弹层背景", {208, 15, 1, 1}, 668, 185},
        {"getInGameAlphaBG (default size)", [] { return nine(F::getInGameAlphaBG()); }, &TextureManager::ATLAS_MAIN_UI, "升级弹层背景", {208, 15, 1, 1}, 668, 185},
        {"getTextTipArea", [] { return nine(F::getTextTipArea(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "轻提示框", {16, 16, 1, 1}, 300, 120},
        {"getGameEventPanelFrame", [] { return nine(F::getGameEventPanelFrame(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "公告页面外框背景颜色4e2e19", {20, 20, 2, 2}, 300, 120},
        {"getManualFrame", [] { return nine(F::getManualFrame(825, 475)); }, &TextureManager::ATLAS_MAIN_UI, "图鉴边框", {18, 18, 1, 1}, 825, 475},
        {"getManualFrame (default size)", [] { return nine(F::getManualFrame()); }, &TextureManager::ATLAS_MAIN_UI, "图鉴边框", {18, 18, 1, 1}, 825, 475},
        {"getHeroSoulFrame", [] { return nine(F::getHeroSoulFrame(825, 475)); }, &TextureManager::ATLAS_MAIN_UI, "武魂框", {25, 25, 1, 1}, 825, 475},
        {"getHeroSoulFrame (default size)", [] { return nine(F::getHeroSoulFrame()); }, &TextureManager::ATLAS_MAIN_UI, "武魂框", {25, 25, 1, 1}, 825, 475},
        {"getWorShipAnimaBG", [] { return nine(F::getWorShipAnimaBG(825, 340)); }, &TextureManager::ATLAS_MAIN_UI, "天空背景", {11, 170, 2, 2}, 825, 340},
        {"getWorShipAnimaBG (default size)", [] { return nine(F::getWorShipAnimaBG()); }, &TextureManager::ATLAS_MAIN_UI, "天空背景", {11, 170, 2, 2}, 825, 340},
        {"getTutorialFrame", [] { return nine(F::getTutorialFrame(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "tutorialFrame", {24, 24, 2, 2}, 300, 120},
        {"getTutorialTouchRect", [] { return nine(F::getTutorialTouchRect(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "框1", {8, 8, 2, 2}, 300, 120},
        {"getTutorialTouchRect2", [] { return nine(F::getTutorialTouchRect2(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "框2", {8, 8, 2, 2}, 300, 120},
        {"getAutoEndlessFrame", [] { return nine(F::getAutoEndlessFrame(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "自动挑战_半透明底板", {12, 12, 2, 2}, 300, 120},
        {"getTextArea", [] { return nine(F::getTextArea(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "武将文字介绍框", {20, 20, 1, 1}, 300, 120},
        {"getTextArea2", [] { return nine(F::getTextArea2(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "武将文字介绍框2", {20, 20, 1, 1}, 300, 120},
        {"getTextAreaEmpty", [] { return nine(F::getTextAreaEmpty(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "透明框", {6, 6, 2, 2}, 300, 120},
        {"getAlertBG", [] { return nine(F::getAlertBG(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "武将文字介绍框", {20, 20, 1, 1}, 300, 120},
        {"getBaseFrame", [] { return nine(F::getBaseFrame(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "baseFrame", {16, 16, 2, 2}, 300, 120},
        {"getMyInfoFrame1", [] { return nine(F::getMyInfoFrame1(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "个人信息外框", {18, 18, 2, 2}, 300, 120},
        {"getMyInfoFrame2", [] { return nine(F::getMyInfoFrame2(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "个人信息外框2", {12, 12, 2, 2}, 300, 120},
        {"getHeroListFrame", [] { return nine(F::getHeroListFrame(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "武将框底图", {22, 22, 2, 2}, 300, 120},
        {"getRankFrame", [] { return nine(F::getRankFrame(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "排行背景", {14, 14, 2, 2}, 300, 120},
        {"getShopItemBG", [] { return nine(F::getShopItemBG(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "商店物品底板", {16, 16, 2, 2}, 300, 120},
        {"getTravenItemBG", [] { return nine(F::getTravenItemBG(230, 360)); }, &TextureManager::ATLAS_MAIN_UI, "招募卡片外框", {19, 19, 2, 2}, 230, 360},
        {"getTravenItemBG (default size)", [] { return nine(F::getTravenItemBG()); }, &TextureManager::ATLAS_MAIN_UI, "招募卡片外框", {19, 19, 2, 2}, 230, 360},
        {"getTowerGameGoldBG", [] { return nine(F::getTowerGameGoldBG(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "征服币底", {14, 12, 2, 2}, 300, 120},
        {"getImproveFrame", [] { return nine(F::getImproveFrame(596, 36)); }, &TextureManager::ATLAS_MAIN_UI, "强化预览改", {297, 1, 2, 1}, 596, 36},
        {"getImproveFrame (default size)", [] { return nine(F::getImproveFrame()); }, &TextureManager::ATLAS_MAIN_UI, "强化预览改", {297, 1, 2, 1}, 596, 36},
        {"getBuyConfirmNumBG", [] { return nine(F::getBuyConfirmNumBG(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "购买数量框", {10, 10, 2, 2}, 300, 120},
        {"getAssistFriendBG", [] { return nine(F::getAssistFriendBG(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "增援列表选中", {12, 12, 2, 2}, 300, 120},
        {"getWallTalentIconSelectedView", [] { return nine(F::getWallTalentIconSelectedView(88, 88)); }, &TextureManager::ATLAS_MAIN_UI, "黄色选择框", {15, 15, 1, 1}, 88, 88},
        {"getWallTalentIconSelectedView (default size)", [] { return nine(F::getWallTalentIconSelectedView()); }, &TextureManager::ATLAS_MAIN_UI, "黄色选择框", {15, 15, 1, 1}, 88, 88},
        {"getSearchFrame", [] { return nine(F::getSearchFrame(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "搜索框", {10, 10, 2, 2}, 300, 120},
        {"getTheRichFrame", [] { return nine(F::getTheRichFrame(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "act_rich_whiteboard", {16, 16, 2, 2}, 300, 120},
        {"getLabelAlphaBG", [] { return nine(F::getLabelAlphaBG(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "数字的透明背景", {6, 6, 2, 2}, 300, 120},
        {"getAlphaLabBG", [] { return nine(F::getAlphaLabBG(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "10%透明底框", {8, 8, 2, 2}, 300, 120},
        {"getTextInputBG", [] { return nine(F::getTextInputBG(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "shurukuanScale9", {6, 6, 2, 2}, 300, 120},
        {"getAccountInputBG", [] { return nine(F::getAccountInputBG(450, 54)); }, &TextureManager::ATLAS_MAIN_UI, "输入框", {7, 7, 1, 1}, 450, 54},
        {"getAccountInputBG (default size)", [] { return nine(F::getAccountInputBG()); }, &TextureManager::ATLAS_MAIN_UI, "输入框", {7, 7, 1, 1}, 450, 54},
        {"getServerAnnBG", [] { return nine(F::getServerAnnBG(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "跑马灯底板", {56, 5, 2, 1}, 300, 120},
        {"getServerMsgBG", [] { return nine(F::getServerMsgBG(668, 45)); }, &TextureManager::ATLAS_MAIN_UI, "跑马灯底板", {85, 22, 2, 1}, 668, 45},
        {"getServerMsgBG (default size)", [] { return nine(F::getServerMsgBG()); }, &TextureManager::ATLAS_MAIN_UI, "跑马灯底板", {85, 22, 2, 1}, 668, 45},
        {"getHPbarBG", [] { return nine(F::getHPbarBG(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "hpBarBg", {6, 6, 2, 2}, 300, 120},
        {"getHPbar", [] { return nine(F::getHPbar(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "血条绿色", {5, 5, 2, 2}, 300, 120},
        {"getBaseLoadingBarBG", [] { return nine(F::getBaseLoadingBarBG(430, 29)); }, &TextureManager::ATLAS_BASE_UI, "loading外框", {28, 14, 2, 1}, 430, 29},
        {"getBaseLoadingBarBG (default size)", [] { return nine(F::getBaseLoadingBarBG()); }, &TextureManager::ATLAS_BASE_UI, "loading外框", {28, 14, 2, 1}, 430, 29},
        {"getBaseLoadingBar", [] { return nine(F::getBaseLoadingBar(422, 21)); }, &TextureManager::ATLAS_BASE_UI, "Loading进度条", {24, 10, 2, 1}, 422, 21},
        {"getBaseLoadingBar (default size)", [] { return nine(F::getBaseLoadingBar()); }, &TextureManager::ATLAS_BASE_UI, "Loading进度条", {24, 10, 2, 1}, 422, 21},
        {"getDialogFrame", [] { return nine(F::getDialogFrame(300, 120)); }, &TextureManager::ATLAS_INGAME, "BOSSQ气泡", {75, 15, 1, 1}, 300, 120},
        {"getInGameScaleFrame", [] { return nine(F::getInGameScaleFrame(68, 80)); }, &TextureManager::ATLAS_INGAME, "BOSSQ气泡", {5, 4, 1, 1}, 68, 80},
        {"getInGameScaleFrame (default size)", [] { return nine(F::getInGameScaleFrame()); }, &TextureManager::ATLAS_INGAME, "BOSSQ气泡", {5, 4, 1, 1}, 68, 80},
        {"getNewMosnterTipFrame", [] { return nine(F::getNewMosnterTipFrame(300, 120)); }, &TextureManager::ATLAS_INGAME, "小兵卡牌外框6e452c", {50, 31, 1, 1}, 300, 120},
        {"getSupportItemPanelItemViewFrame", [] { return nine(F::getSupportItemPanelItemViewFrame(300, 120)); }, &TextureManager::ATLAS_INGAME, "增援道具底图", {15, 15, 1, 1}, 300, 120},
        {"getSupportItemCoinBG", [] { return nine(F::getSupportItemCoinBG(105, 32)); }, &TextureManager::ATLAS_INGAME, "钱和勾玉背景", {8, 5, 1, 1}, 105, 32},
        {"getSupportItemCoinBG (default size)", [] { return nine(F::getSupportItemCoinBG()); }, &TextureManager::ATLAS_INGAME, "钱和勾玉背景", {8, 5, 1, 1}, 105, 32},
        {"getCountDownFrame", [] { return nine(F::getCountDownFrame(300, 120)); }, &TextureManager::ATLAS_INGAME, "时间底框", {15, 15, 1, 1}, 300, 120},
        {"getServerListBG", [] { return nine(F::getServerListBG(300, 120)); }, &TextureManager::ATLAS_BASE_UI, "底板框1", {42, 39, 2, 2}, 300, 120},
        {"getActivityBG", [] { return nine(F::getActivityBG(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "activityBKG", {24, 24, 2, 2}, 300, 120},
        {"getActivityIndexBarBG", [] { return nine(F::getActivityIndexBarBG(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "act_whiteBKG", {12, 12, 2, 2}, 300, 120},
        {"getActivityTitleBarBG", [] { return nine(F::getActivityTitleBarBG(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "act_boardTitle", {30, 12, 2, 2}, 300, 120},
        {"getActivityDialogBG", [] { return nine(F::getActivityDialogBG(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "act_dialogBox", {25, 25, 15, 13}, 300, 120},
        {"getActivityMultiLoginBG", [] { return nine(F::getActivityMultiLoginBG(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "act_multiLoginBKG_1", {14, 14, 2, 2}, 300, 120},
        {"getActivityMultiLoginCheckBG", [] { return nine(F::getActivityMultiLoginCheckBG(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "act_multiLoginGrayBKG", {14, 14, 2, 2}, 300, 120},
        {"getActivityMultiLoginCanCheckBG", [] { return nine(F::getActivityMultiLoginCanCheckBG(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "act_multiLoginUncheckBKG", {14, 14, 2, 2}, 300, 120},
        {"getActivityHollowBG", [] { return nine(F::getActivityHollowBG(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "act_hollowBoardBKG", {20, 20, 22, 22}, 300, 120},
        {"getActivityFullBG", [] { return nine(F::getActivityFullBG(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "act_boardBKG", {20, 20, 2, 2}, 300, 120},
        {"getActivityBrownBG", [] { return nine(F::getActivityBrownBG(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "act_brownBKG", {16, 16, 2, 2}, 300, 120},
        {"getDrinkFrame", [] { return nine(F::getDrinkFrame(300, 120)); }, &TextureManager::ATLAS_MAIN_UI, "文字装裱_九宫格", {30, 30, 2, 2}, 300, 120},
        {"getHeroFrame q5", [] { return nine(F::getHeroFrame(5, 240, 322)); }, &TextureManager::ATLAS_MAIN_UI, "heroFrame5", {7, 7, 1, 1}, 240, 322},
        {"getHeroFrame q6", [] { return nine(F::getHeroFrame(6, 240, 322)); }, &TextureManager::ATLAS_MAIN_UI, "heroFrame6", {34, 34, 2, 2}, 240, 322},
        {"getHeroFrame q0 empty slot", [] { return nine(F::getHeroFrame(0, 70, 70)); }, &TextureManager::ATLAS_MAIN_UI, "heroFrame0", {7, 7, 1, 1}, 70, 70},
        {"getHeroCardSelectedFrame", [] { return nine(F::getHeroCardSelectedFrame()); }, &TextureManager::ATLAS_TUTORIAL, "卡片外框发光", {26, 26, 2, 2}, 240, 322},
        {"getDrawBG", [] { return nine(F::getDrawBG(200)); }, &TextureManager::ATLAS_INGAME, "底板", {262, 1, 1, 1}, 526, 200},
        {"getVersionBG", [] { return nine(F::getVersionBG(30)); }, &TextureManager::ATLAS_BASE_UI, "版本底色", {170, 1, 1, 1}, 342, 30},
    };
    for (const auto& c : cases) {
        // Adds the row's name to a failure message. Without it a failed check would point at the
        // shared loop body and not tell which getter was wrong.
        SCOPED_TRACE(c.name);
        auto image = c.make();
        // These two stop the whole test at the first null, not just this row, because a fatal
        // assertion returns from the test body. They have to come first, since the checks below
        // dereference both pointers.
        ASSERT_TRUE(image);
        ASSERT_TRUE(image->textures());
        // Compares pointers, so the getter must use the very texture that the manager hands out
        // for this name, not an equal looking one.
        EXPECT_EQ(image->textures()->texture(), TextureManager::getTexture(*c.atlas, c.texture));
        // Needed beside the comparison above: if the art lacked the name, both sides could be null
        // and would still compare equal.
        EXPECT_TRUE(image->textures()->texture());
        // Compares the whole rectangle, so a centre that is off by one pixel in position or in
        // size fails, even where the drawn frame would look almost the same.
        EXPECT_EQ(image->textures()->grid(), c.grid);
        // The size must be the requested one, whatever the size of the source texture. For
        // getHeroCardSelectedFrame, which takes no arguments, it is the 240 by 322 also used in
        // the rows for hero frames 5 and 6.
        EXPECT_DOUBLE_EQ(image->width(), c.width);
        EXPECT_DOUBLE_EQ(image->height(), c.height);
        // The getters leave the frame at x 0, and placing it is up to the caller. Explicit
        // positions are covered by the createScale9Image call in the last test.
        EXPECT_DOUBLE_EQ(image->x(), 0);
        // Frames are backgrounds and must not take touches from what lies beneath them. The last
        // test shows the effect of this flag on the stage.
        EXPECT_FALSE(image->touchable());
    }
    // The alert background is the hero text area, not the tip area of the alert boxes.
    EXPECT_EQ(F::getAlertBG(10, 10)->textures()->texture(), F::getTextArea(10, 10)->textures()->texture());
    // The table has already shown that these textures are not null, so this inequality really
    // tells two pieces of art apart and can't pass because one of them is missing.
    EXPECT_NE(F::getAlertBG(10, 10)->textures()->texture(), F::getTextTipArea(10, 10)->textures()->texture());
}

// Covers the rest of the factory: the strips that are cut into three regions, the bare texture
// sets, the two part event box and the tower frame, whose texture name is chosen by the caller.
TEST_F(UiFixture, EveryStripAndEveryButtonLookAndTheComposite) {
    // Needs no atlas field because the strips below all come from the main UI atlas. The first two
    // region sizes are enough to describe the cut, as the third region is what remains of the
    // texture.
    struct Strip {
        const char* name;
        std::function<std::shared_ptr<engine::Scale3Image>()> make;
        const char* texture;
        double first, second, width, height;
    };
    // The caller gives the width, while the height belongs to the getter: getTitleImageBG(250)
    // must be 250 wide and 53 high, with a first region of 48 and a second of 2. getActivityLineBG
    // also accepts a height, so 6 is its default and the row that passes 3 must get 3. Its first
    // region is 0, which means that this strip has no left cap. The default row of
    // getLevelTitleImageBG pins the width 289.
    const Strip strips[] = {
        {"getTitleImageBG", [] { return F::getTitleImageBG(250); }, "标题框", 48, 2, 250, 53},
        {"getLevelTitleImageBG", [] { return F::getLevelTitleImageBG(250); }, "小关卡章节底图", 50, 1, 250, 65},
        {"getLevelTitleImageBG (default)", [] { return F::getLevelTitleImageBG(); }, "小关卡章节底图", 50, 1, 289, 65},
        {"getRankTitle", [] { return F::getRankTitle(250); }, "标题栏", 25, 1, 250, 48},
        {"getTitleLine", [] { return F::getTitleLine(250); }, "城防标题辅助线", 19, 1, 250, 16},
        {"getCashShopLine", [] { return F::getCashShopLine(250); }, "cashShopLine", 18, 1, 250, 9},
        {"getRichFrameYellowBar", [] { return F::getRichFrameYellowBar(250); }, "act_rich_yellowBar", 10, 2, 250, 30},
        {"getLine", [] { return F::getLine(250); }, "分割线", 17, 2, 250, 8},
        {"getActivityLineBG", [] { return F::getActivityLineBG(250); }, "act_BKG_Bar", 0, 1, 250, 6},
        {"getActivityLineBG (height)", [] { return F::getActivityLineBG(250, 3); }, "act_BKG_Bar", 0, 1, 250, 3},
    };
    for (const auto& c : strips) {
        SCOPED_TRACE(c.name);
        auto strip = c.make();
        // Stops the test on a null strip, since the lines below dereference it.
        ASSERT_TRUE(strip);
        EXPECT_EQ(strip->texture(), TextureManager::getTexture(TextureManager::ATLAS_MAIN_UI, c.texture));
        // As with the frames, this rules out a match between two missing textures.
        EXPECT_TRUE(strip->texture());
        // The two region sizes are checked one by one, so a failure tells which of the two cuts
        // has moved.
        EXPECT_DOUBLE_EQ(strip->firstRegionSize(), c.first);
        EXPECT_DOUBLE_EQ(strip->secondRegionSize(), c.second);
        // The direction decides along which axis the regions are laid out. A strip with the right
        // sizes but the other direction would apply its cuts to the height.
        EXPECT_EQ(strip->direction(), engine::Scale3Direction::HORIZONTAL);
        EXPECT_DOUBLE_EQ(strip->width(), c.width);
        // Catches a getter that lets the strip take some other height than the one its row fixes.
        EXPECT_DOUBLE_EQ(strip->height(), c.height);
        EXPECT_FALSE(strip->touchable());
    }
    // A texture set has no size or position of its own, so a row holds just the texture and the
    // grid.
    struct Set {
        const char* name;
        // A plain function pointer is enough, as these getters take no arguments. It also keeps
        // the signature exact: a getter that gained a parameter, even one with a default value,
        // would no longer compile in this table.
        std::shared_ptr<engine::Scale9Textures> (*make)();
        const std::string* atlas;
        const char* texture;
        engine::Rectangle grid;
    };
    // The getters that come as an up and down pair share one grid within the pair, such as {10, 7,
    // 1, 1} for the index button and {49, 46, 2, 2} for the left index button. If one of the two
    // is recut, its partner's row shows the value that it no longer matches.
    const Set sets[] = {
        {"getBtnUpTexture", F::getBtnUpTexture, &TextureManager::ATLAS_MAIN_UI, "btn1", {91, 32, 1, 2}},
        {"getBtn2UpTexture", F::getBtn2UpTexture, &TextureManager::ATLAS_MAIN_UI, "btn2", {91, 32, 1, 2}},
        {"getBtn3UpTexture", F::getBtn3UpTexture, &TextureManager::ATLAS_MAIN_UI, "btn3", {64, 26, 2, 2}},
        {"getBtn4UpTexture", F::getBtn4UpTexture, &TextureManager::ATLAS_MAIN_UI, "btn4", {64, 26, 2, 2}},
        {"getBtn3SUpTexture", F::getBtn3SUpTexture, &TextureManager::ATLAS_MAIN_UI, "btn3_s", {49, 19, 2, 2}},
        {"getBtn4SUpTexture", F::getBtn4SUpTexture, &TextureManager::ATLAS_MAIN_UI, "btn4_s", {49, 19, 2, 2}},
        {"getBtn5UpTexture", F::getBtn5UpTexture, &TextureManager::ATLAS_MAIN_UI, "按钮x", {27, 24, 2, 2}},
        {"getBtn6UpTexture", F::getBtn6UpTexture, &TextureManager::ATLAS_MAIN_UI, "按钮x2", {27, 24, 2, 2}},
        {"getBtn7UpTexture", F::getBtn7UpTexture, &TextureManager::ATLAS_MAIN_UI, "按钮6", {9, 30, 1, 2}},
        {"getBtn11UpTexture", F::getBtn11UpTexture, &TextureManager::ATLAS_MAIN_UI, "装备详情面板按钮1", {18, 31, 2, 2}},
        {"getBtn12UpTexture", F::getBtn12UpTexture, &TextureManager::ATLAS_MAIN_UI, "装备详情面板按钮2", {18, 31, 2, 2}},
        {"getBtn13UpTexture", F::getBtn13UpTexture, &TextureManager::ATLAS_MAIN_UI, "按钮13", {8, 24, 2, 2}},
        {"getIndexBtnUpTexture", F::getIndexBtnUpTexture, &TextureManager::ATLAS_MAIN_UI, "没选中", {10, 7, 1, 1}},
        {"getIndexBtnDownTexture", F::getIndexBtnDownTexture, &TextureManager::ATLAS_MAIN_UI, "选中", {10, 7, 1, 1}},
        {"getLeftIndexBtnUpTexture", F::getLeftIndexBtnUpTexture, &TextureManager::ATLAS_MAIN_UI, "标签按钮_正常", {49, 46, 2, 2}},
        {"getLeftIndexBtnDownTexture", F::getLeftIndexBtnDownTexture, &TextureManager::ATLAS_MAIN_UI, "标签按钮_选择", {49, 46, 2, 2}},
        {"getAnnIndexBtnUpTexture", F::getAnnIndexBtnUpTexture, &TextureManager::ATLAS_MAIN_UI, "公告面板按钮_1", {29, 29, 2, 2}},
        {"getAnnIndexBtnDownTexture", F::getAnnIndexBtnDownTexture, &TextureManager::ATLAS_MAIN_UI, "公告面板按钮_2", {29, 29, 2, 2}},
        {"getMyStatusBGTexture", F::getMyStatusBGTexture, &TextureManager::ATLAS_MAIN_UI, "头像底板", {19, 19, 2, 2}},
        {"getLoginOutBGTexture", F::getLoginOutBGTexture, &TextureManager::ATLAS_BASE_UI, "登陆面板底板", {21, 34, 2, 2}},
        {"getServerListItemBGTexture", F::getServerListItemBGTexture, &TextureManager::ATLAS_BASE_UI, "服务器名称底板", {13, 34, 2, 1}},
    };
    for (const auto& c : sets) {
        SCOPED_TRACE(c.name);
        auto set = c.make();
        // A null set ends the test here, before its texture and grid are read.
        ASSERT_TRUE(set);
        EXPECT_EQ(set->texture(), TextureManager::getTexture(*c.atlas, c.texture));
        EXPECT_TRUE(set->texture());
        EXPECT_EQ(set->grid(), c.grid);
    }
    // The composite is a container with two children, so its parts are checked through their
    // index. The order of the children matters: index 1 is the part that takes the remaining
    // height.
    auto box = F::getGameEventItemBG(400, 300);
    // Fatal on purpose, because the lines below ask for the child at index 1.
    ASSERT_EQ(box->numChildren(), 2);
    EXPECT_FALSE(box->touchable());
    // The box as a whole must report the height asked for, which means that its two parts together
    // have to fill the 300.
    EXPECT_DOUBLE_EQ(box->height(), 300);
    EXPECT_DOUBLE_EQ(box->getChildAt(1)->y(), 51);
    // The lower edge case: the second part starts at y 51, so a box of height 51 leaves 51 - 51 =
    // 0 for it. It must come out with height 0 and still be there as a child.
    EXPECT_DOUBLE_EQ(F::getGameEventItemBG(400, 51)->getChildAt(1)->height(), 0);
    // This is the popup texture that getTancengFrame cuts at {27, 26, 2, 1}. The tower frame
    // applies its own grid to whichever name it is given.
    auto tower = F::getTowerGameFrame("弹窗", 200, 100);
    // The parentheses around the rectangle are required. The preprocessor doesn't treat braces as
    // grouping, so the commas inside would otherwise split it into extra macro arguments.
    EXPECT_EQ(tower->textures()->grid(), (engine::Rectangle{36, 37, 1, 1}));
}

// Covers what callers share and what they own: the image is theirs, the texture is not. It then
// checks touch handling on a real stage, explicit placement and the result for an unknown texture
// name.
TEST_F(UiFixture, FramesAreSeparateObjectsThatLetTouchesThrough) {
    auto a = F::getTancengFrame(300, 200), b = F::getTancengFrame(300, 200);
    // Two calls with equal arguments must give two objects, because a display object can have only
    // one parent at a time. A cached image would jump from one panel to the next.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->textures()->texture(), b->textures()->texture());
    // Disposing one frame must leave the shared texture alone. The other frame still draws with
    // it, and the manager must still be able to hand it out, which the two checks after this line
    // confirm.
    a->dispose();
    EXPECT_FALSE(b->textures()->texture()->disposed());
    EXPECT_TRUE(TextureManager::getTexture(TextureManager::ATLAS_MAIN_UI, "弹窗"));

    // The quad has the same size as the frame and is added first, so the frame covers it
    // completely.
    auto under = std::make_shared<engine::Quad>(300, 200);
    hs.stage().addChild(under);
    hs.stage().addChild(b);
    // The point (10, 10) lies inside both objects. The frame is on top and would be the hit if it
    // were touchable; the quad is expected, so the touch has passed through.
    EXPECT_EQ(hs.stage().hitTest({10, 10}), under.get());

    // After the atlas, grid and name come x, y, width and height. Different numbers for x and y
    // make a swap of the two visible.
    auto placed = F::createScale9Image(TextureManager::ATLAS_MAIN_UI, {16, 16, 1, 1}, "轻提示框", 7, 9, 100, 50);
    EXPECT_DOUBLE_EQ(placed->x(), 7);
    EXPECT_DOUBLE_EQ(placed->y(), 9);

    // Has to exist before the call below, since the message it should catch is written while the
    // image is being built.
    vtest::TraceCapture trace;
    auto missing = F::createScale9Image(TextureManager::ATLAS_MAIN_UI, {1, 1, 1, 1}, "没有这张图", 0, 0, 40, 20);
    // An unknown name is not fatal: the caller still gets an image with a texture set, and only
    // the texture inside is null. Code that reads the texture of a frame must allow for that.
    EXPECT_FALSE(missing->textures()->texture());
    // The requested size holds without a texture, so a layout that reads the frame's width doesn't
    // collapse.
    EXPECT_DOUBLE_EQ(missing->width(), 40);
    // The trace has to contain the name asked for, as that is what leads from an empty frame to
    // the missing art.
    EXPECT_TRUE(trace.contains("没有这张图"));
}
