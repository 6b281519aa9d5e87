/*
 * Builds the stretchable frames, bars and button skins of the screens from atlas textures. A named
 * function binds a texture to the cutting grid that fits it. The image functions end in
 * createScale9Image or createScale3Image, which size the picture, place it and switch its touch
 * off, while the Set9 functions return only the cut textures and leave the size to whoever draws
 * them. No state is kept here, so a call gives a new object. Grids are measured in pixels of the
 * texture, so redrawn art with other borders needs new numbers here.
 */
#include "ui/Scale9ImageFactory.h"

#include <cmath>

#include "engine/controls/Scale3Image.h"
#include "engine/controls/Scale9Image.h"
#include "engine/controls/Scale9Textures.h"
#include "engine/display/Sprite.h"
#include "managers/TextureManager.h"
#include "ui/detail/LoadedArt.h"

namespace varnholt {

namespace {

// A missing texture leaves the frame empty (drawn as nothing) at its size.
std::shared_ptr<engine::Texture> frameTexture(const std::string& atlas, const std::string& name) {
    return detail::loadedTexture(atlas, name, "Scale9ImageFactory");
}

// The grid is the centre cell: its x and y are the width of the left column and the height of the
// top row, which keep their size, and its width and height are the part that stretches.
std::shared_ptr<engine::Scale9Textures> textureSet(const std::string& atlas, const std::string& name,
                                                   const engine::Rectangle& grid) {
    return std::make_shared<engine::Scale9Textures>(frameTexture(atlas, name), grid);
}

// Leaves the frame at 0, 0 for the caller to move. With a grid of 42, 42, 1, 1 the pixel columns
// and rows 0 to 41 stay as drawn, column 42 and row 42 stretch, and whatever follows them forms
// the right and bottom edges.
Scale9ImageFactory::Image9 nine(const std::string& atlas, const char* name, double gx, double gy, double gw, double gh,
                                int width, int height) {
    return Scale9ImageFactory::createScale9Image(atlas, {gx, gy, gw, gh}, name, 0, 0, width, height);
}

// Cuts along the width only: first is the fixed left cap, second the stretched middle, and the
// rest of the texture the right cap. No edge is protected along the height, which is why the title
// and line functions pass a constant height.
Scale9ImageFactory::Image3 three(const char* name, double first, double second, int width, int height) {
    return Scale9ImageFactory::createScale3Image(TextureManager::ATLAS_MAIN_UI, name, engine::Scale3Direction::HORIZONTAL,
                                                 first, second, 0, 0, width, height);
}

}  // namespace

// The size is set on the finished image, so the frame takes the requested width and height
// whatever the texture measures. Touch is off so that a decorative frame does not take taps meant
// for the controls around it; a caller that wants taps on the frame itself has to switch it on.
Scale9ImageFactory::Image9 Scale9ImageFactory::createScale9Image(const std::string& atlas, const engine::Rectangle& grid,
                                                                 const std::string& textureName, int x, int y, int width,
                                                                 int height) {
    auto image = std::make_shared<engine::Scale9Image>(textureSet(atlas, textureName, grid));
    image->setSize(width, height);
    image->setPos(x, y);
    image->setTouchable(false);
    return image;
}

// The argument order differs from createScale9Image: here the texture name comes before the cut,
// there after it. Atlas, name and direction are all passed as strings, so a swapped pair still
// compiles and goes wrong only at run time.
Scale9ImageFactory::Image3 Scale9ImageFactory::createScale3Image(const std::string& atlas, const std::string& textureName,
                                                                 const std::string& direction, double firstRegionSize,
                                                                 double secondRegionSize, int x, int y, int width,
                                                                 int height) {
    auto image = std::make_shared<engine::Scale3Image>(frameTexture(atlas, textureName), firstRegionSize,
                                                       secondRegionSize, direction);
    image->setSize(width, height);
    image->setPos(x, y);
    image->setTouchable(false);
    return image;
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getPaperFrame(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "牛皮纸背景", 42, 42, 1, 1, width, height);
}

// The centre need not be square: columns 27 and 28 stretch sideways, but only row 26 stretches
// downwards.
Scale9ImageFactory::Image9 Scale9ImageFactory::getTancengFrame(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "弹窗", 27, 26, 2, 1, width, height);
}

// The left 208 columns keep their width, so this background suits wide areas; the top border is
// only 15 rows.
Scale9ImageFactory::Image9 Scale9ImageFactory::getInGameAlphaBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "升级弹层背景", 208, 15, 1, 1, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getTextTipArea(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "轻提示框", 16, 16, 1, 1, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getGameEventPanelFrame(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "公告页面外框背景颜色4e2e19", 20, 20, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getManualFrame(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "图鉴边框", 18, 18, 1, 1, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getHeroSoulFrame(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "武魂框", 25, 25, 1, 1, width, height);
}

// The upper 170 rows keep their height and only rows 170 and 171 stretch, so extra height is added
// low in the picture and the part above is not distorted.
Scale9ImageFactory::Image9 Scale9ImageFactory::getWorShipAnimaBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "天空背景", 11, 170, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getTutorialFrame(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "tutorialFrame", 24, 24, 2, 2, width, height);
}

// Shares its grid with getTutorialTouchRect2, so the two differ only in the texture and can stand
// in for each other at the same size.
Scale9ImageFactory::Image9 Scale9ImageFactory::getTutorialTouchRect(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "框1", 8, 8, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getTutorialTouchRect2(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "框2", 8, 8, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getAutoEndlessFrame(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "自动挑战_半透明底板", 12, 12, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getTextArea(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "武将文字介绍框", 20, 20, 1, 1, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getTextArea2(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "武将文字介绍框2", 20, 20, 1, 1, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getTextAreaEmpty(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "透明框", 6, 6, 2, 2, width, height);
}

// Gives the same texture and grid as getTextArea. The two are separate calls, so a change to one
// look does not reach the other.
Scale9ImageFactory::Image9 Scale9ImageFactory::getAlertBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "武将文字介绍框", 20, 20, 1, 1, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getBaseFrame(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "baseFrame", 16, 16, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getMyInfoFrame1(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "个人信息外框", 18, 18, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getMyInfoFrame2(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "个人信息外框2", 12, 12, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getHeroListFrame(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "武将框底图", 22, 22, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getRankFrame(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "排行背景", 14, 14, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getShopItemBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "商店物品底板", 16, 16, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getTravenItemBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "招募卡片外框", 19, 19, 2, 2, width, height);
}

// The borders are uneven, 14 columns on the left but 12 rows at the top, so the grid's x and y
// must not be swapped.
Scale9ImageFactory::Image9 Scale9ImageFactory::getTowerGameGoldBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "征服币底", 14, 12, 2, 2, width, height);
}

// Columns 0 to 296 are fixed and 297 and 298 stretch. The top border is a single row, so nearly
// any change of height falls on row 1.
Scale9ImageFactory::Image9 Scale9ImageFactory::getImproveFrame(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "强化预览改", 297, 1, 2, 1, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getBuyConfirmNumBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "购买数量框", 10, 10, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getAssistFriendBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "增援列表选中", 12, 12, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getWallTalentIconSelectedView(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "黄色选择框", 15, 15, 1, 1, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getSearchFrame(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "搜索框", 10, 10, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getTheRichFrame(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "act_rich_whiteboard", 16, 16, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getLabelAlphaBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "数字的透明背景", 6, 6, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getAlphaLabBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "10%透明底框", 8, 8, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getTextInputBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "shurukuanScale9", 6, 6, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getAccountInputBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "输入框", 7, 7, 1, 1, width, height);
}

// Uses the same texture as getServerMsgBG with another cut: 56 columns and 5 rows are kept here,
// 85 and 22 there. Replacing that texture means checking both grids.
Scale9ImageFactory::Image9 Scale9ImageFactory::getServerAnnBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "跑马灯底板", 56, 5, 2, 1, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getServerMsgBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "跑马灯底板", 85, 22, 2, 1, width, height);
}

// The background keeps borders of 6 pixels and the green bar of getHPbar borders of 5, so the two
// grids are not interchangeable.
Scale9ImageFactory::Image9 Scale9ImageFactory::getHPbarBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "hpBarBg", 6, 6, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getHPbar(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "血条绿色", 5, 5, 2, 2, width, height);
}

// Comes from the base atlas, as does getBaseLoadingBar. The bar's left and top borders, 24 and 10,
// are each 4 pixels smaller than the 28 and 14 here; placing the bar inside this frame is left to
// the caller.
Scale9ImageFactory::Image9 Scale9ImageFactory::getBaseLoadingBarBG(int width, int height) {
    return nine(TextureManager::ATLAS_BASE_UI, "loading外框", 28, 14, 2, 1, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getBaseLoadingBar(int width, int height) {
    return nine(TextureManager::ATLAS_BASE_UI, "Loading进度条", 24, 10, 2, 1, width, height);
}

// Keeps 75 columns and 15 rows of the bubble as drawn, where getInGameScaleFrame cuts the same
// texture after 5 columns and 4 rows. With the small cut, details further in than that belong to
// the stretched cell or the far edges.
Scale9ImageFactory::Image9 Scale9ImageFactory::getDialogFrame(int width, int height) {
    return nine(TextureManager::ATLAS_INGAME, "BOSSQ气泡", 75, 15, 1, 1, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getInGameScaleFrame(int width, int height) {
    return nine(TextureManager::ATLAS_INGAME, "BOSSQ气泡", 5, 4, 1, 1, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getNewMosnterTipFrame(int width, int height) {
    return nine(TextureManager::ATLAS_INGAME, "小兵卡牌外框6e452c", 50, 31, 1, 1, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getSupportItemPanelItemViewFrame(int width, int height) {
    return nine(TextureManager::ATLAS_INGAME, "增援道具底图", 15, 15, 1, 1, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getSupportItemCoinBG(int width, int height) {
    return nine(TextureManager::ATLAS_INGAME, "钱和勾玉背景", 8, 5, 1, 1, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getCountDownFrame(int width, int height) {
    return nine(TextureManager::ATLAS_INGAME, "时间底框", 15, 15, 1, 1, width, height);
}

// The texture lies in the base atlas, unlike the activity frames that follow; asking the main
// atlas for this name would be a different lookup.
Scale9ImageFactory::Image9 Scale9ImageFactory::getServerListBG(int width, int height) {
    return nine(TextureManager::ATLAS_BASE_UI, "底板框1", 42, 39, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getActivityBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "activityBKG", 24, 24, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getActivityIndexBarBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "act_whiteBKG", 12, 12, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getActivityTitleBarBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "act_boardTitle", 30, 12, 2, 2, width, height);
}

// The centre is a block of 15 by 13 pixels, columns 25 to 39 and rows 25 to 37, which is scaled as
// a whole instead of one or two repeated pixels.
Scale9ImageFactory::Image9 Scale9ImageFactory::getActivityDialogBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "act_dialogBox", 25, 25, 15, 13, width, height);
}

// The three multi-login backgrounds share one grid, so exchanging one for another at the same size
// leaves the borders where they were.
Scale9ImageFactory::Image9 Scale9ImageFactory::getActivityMultiLoginBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "act_multiLoginBKG_1", 14, 14, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getActivityMultiLoginCheckBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "act_multiLoginGrayBKG", 14, 14, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getActivityMultiLoginCanCheckBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "act_multiLoginUncheckBKG", 14, 14, 2, 2, width, height);
}

// Here the centre spans 22 by 22 pixels, columns and rows 20 to 41. getActivityFullBG starts its
// centre at the same point but stretches only 2 by 2.
Scale9ImageFactory::Image9 Scale9ImageFactory::getActivityHollowBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "act_hollowBoardBKG", 20, 20, 22, 22, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getActivityFullBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "act_boardBKG", 20, 20, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getActivityBrownBG(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "act_brownBKG", 16, 16, 2, 2, width, height);
}

Scale9ImageFactory::Image9 Scale9ImageFactory::getDrinkFrame(int width, int height) {
    return nine(TextureManager::ATLAS_MAIN_UI, "文字装裱_九宫格", 30, 30, 2, 2, width, height);
}

// The texture name is built from the quality, and the grid has to follow it: quality 5 gives
// heroFrame5 with 7-pixel borders, quality 6 gives heroFrame6 with 34-pixel ones. The quality is
// not range-checked; a number without a texture ends as an empty frame of the requested size.
Scale9ImageFactory::Image9 Scale9ImageFactory::getHeroFrame(int quality, int width, int height) {
    const std::string name = "heroFrame" + std::to_string(quality);
    const engine::Rectangle grid = quality >= 6 ? engine::Rectangle{34, 34, 2, 2} : engine::Rectangle{7, 7, 1, 1};
    return createScale9Image(TextureManager::ATLAS_MAIN_UI, grid, name, 0, 0, width, height);
}

// The size is fixed at 240 by 322, so the frame fits one card size only. It needs the tutorial
// atlas, the only function here that does.
Scale9ImageFactory::Image9 Scale9ImageFactory::getHeroCardSelectedFrame() {
    return nine(TextureManager::ATLAS_TUTORIAL, "卡片外框发光", 26, 26, 2, 2, 240, 322);
}

// The caller chooses the texture but not the cut, so a texture passed in must have borders that
// suit 36 columns on the left and 37 rows at the top.
Scale9ImageFactory::Image9 Scale9ImageFactory::getTowerGameFrame(const std::string& textureName, int width, int height) {
    return createScale9Image(TextureManager::ATLAS_MAIN_UI, {36, 37, 1, 1}, textureName, 0, 0, width, height);
}

// Only the height varies; the width stays 526. Row 0 is kept and row 1 takes up the stretching, so
// the background grows downwards without a change to its sides.
Scale9ImageFactory::Image9 Scale9ImageFactory::getDrawBG(int height) {
    return nine(TextureManager::ATLAS_INGAME, "底板", 262, 1, 1, 1, 526, height);
}

// Works like getDrawBG with the base atlas and a fixed width of 342.
Scale9ImageFactory::Image9 Scale9ImageFactory::getVersionBG(int height) {
    return nine(TextureManager::ATLAS_BASE_UI, "版本底色", 170, 1, 1, 1, 342, height);
}

// The middle is columns 48 and 49: a bar of any width keeps its 48-pixel left end, and those two
// columns fill the space between the ends.
Scale9ImageFactory::Image3 Scale9ImageFactory::getTitleImageBG(int width) { return three("标题框", 48, 2, width, 53); }

Scale9ImageFactory::Image3 Scale9ImageFactory::getLevelTitleImageBG(int width) { return three("小关卡章节底图", 50, 1, width, 65); }

Scale9ImageFactory::Image3 Scale9ImageFactory::getRankTitle(int width) { return three("标题栏", 25, 1, width, 48); }

Scale9ImageFactory::Image3 Scale9ImageFactory::getTitleLine(int width) { return three("城防标题辅助线", 19, 1, width, 16); }

Scale9ImageFactory::Image3 Scale9ImageFactory::getCashShopLine(int width) { return three("cashShopLine", 18, 1, width, 9); }

Scale9ImageFactory::Image3 Scale9ImageFactory::getRichFrameYellowBar(int width) { return three("act_rich_yellowBar", 10, 2, width, 30); }

Scale9ImageFactory::Image3 Scale9ImageFactory::getLine(int width) { return three("分割线", 17, 2, width, 8); }

// A first region of 0 means there is no left cap: column 0 is stretched from the left edge and the
// rest of the texture stays as the right end. The height is the caller's choice here, unlike in
// the other bar functions.
Scale9ImageFactory::Image3 Scale9ImageFactory::getActivityLineBG(int width, int height) {
    return three("act_BKG_Bar", 0, 1, width, height);
}

// Returns the cut textures, not an image, so no size, position or touch setting applies yet. btn1
// and btn2 have the same grid and can be exchanged on a button without moving its corners.
Scale9ImageFactory::Set9 Scale9ImageFactory::getBtnUpTexture() {
    return textureSet(TextureManager::ATLAS_MAIN_UI, "btn1", {91, 32, 1, 2});
}

Scale9ImageFactory::Set9 Scale9ImageFactory::getBtn2UpTexture() {
    return textureSet(TextureManager::ATLAS_MAIN_UI, "btn2", {91, 32, 1, 2});
}

Scale9ImageFactory::Set9 Scale9ImageFactory::getBtn3UpTexture() {
    return textureSet(TextureManager::ATLAS_MAIN_UI, "btn3", {64, 26, 2, 2});
}

Scale9ImageFactory::Set9 Scale9ImageFactory::getBtn4UpTexture() {
    return textureSet(TextureManager::ATLAS_MAIN_UI, "btn4", {64, 26, 2, 2});
}

// The smaller versions need a grid of their own: borders start at 49 and 19 instead of the 64 and
// 26 of btn3 and btn4. Using the larger grid on them would cut in the wrong place.
Scale9ImageFactory::Set9 Scale9ImageFactory::getBtn3SUpTexture() {
    return textureSet(TextureManager::ATLAS_MAIN_UI, "btn3_s", {49, 19, 2, 2});
}

Scale9ImageFactory::Set9 Scale9ImageFactory::getBtn4SUpTexture() {
    return textureSet(TextureManager::ATLAS_MAIN_UI, "btn4_s", {49, 19, 2, 2});
}

Scale9ImageFactory::Set9 Scale9ImageFactory::getBtn5UpTexture() {
    return textureSet(TextureManager::ATLAS_MAIN_UI, "按钮x", {27, 24, 2, 2});
}

Scale9ImageFactory::Set9 Scale9ImageFactory::getBtn6UpTexture() {
    return textureSet(TextureManager::ATLAS_MAIN_UI, "按钮x2", {27, 24, 2, 2});
}

// The left border is only 9 columns against 30 rows at the top, so this skin can become much
// narrower than btn1, whose left border alone takes 91.
Scale9ImageFactory::Set9 Scale9ImageFactory::getBtn7UpTexture() {
    return textureSet(TextureManager::ATLAS_MAIN_UI, "按钮6", {9, 30, 1, 2});
}

Scale9ImageFactory::Set9 Scale9ImageFactory::getBtn11UpTexture() {
    return textureSet(TextureManager::ATLAS_MAIN_UI, "装备详情面板按钮1", {18, 31, 2, 2});
}

Scale9ImageFactory::Set9 Scale9ImageFactory::getBtn12UpTexture() {
    return textureSet(TextureManager::ATLAS_MAIN_UI, "装备详情面板按钮2", {18, 31, 2, 2});
}

Scale9ImageFactory::Set9 Scale9ImageFactory::getBtn13UpTexture() {
    return textureSet(TextureManager::ATLAS_MAIN_UI, "按钮13", {8, 24, 2, 2});
}

// The selected and unselected textures use the same grid, so the corners stay in place when the
// tab changes state. The left tabs and the announcement tabs below keep the same rule, and a new
// grid has to go to both halves of a pair.
Scale9ImageFactory::Set9 Scale9ImageFactory::getIndexBtnUpTexture() {
    return textureSet(TextureManager::ATLAS_MAIN_UI, "没选中", {10, 7, 1, 1});
}

Scale9ImageFactory::Set9 Scale9ImageFactory::getIndexBtnDownTexture() {
    return textureSet(TextureManager::ATLAS_MAIN_UI, "选中", {10, 7, 1, 1});
}

Scale9ImageFactory::Set9 Scale9ImageFactory::getLeftIndexBtnUpTexture() {
    return textureSet(TextureManager::ATLAS_MAIN_UI, "标签按钮_正常", {49, 46, 2, 2});
}

Scale9ImageFactory::Set9 Scale9ImageFactory::getLeftIndexBtnDownTexture() {
    return textureSet(TextureManager::ATLAS_MAIN_UI, "标签按钮_选择", {49, 46, 2, 2});
}

Scale9ImageFactory::Set9 Scale9ImageFactory::getAnnIndexBtnUpTexture() {
    return textureSet(TextureManager::ATLAS_MAIN_UI, "公告面板按钮_1", {29, 29, 2, 2});
}

Scale9ImageFactory::Set9 Scale9ImageFactory::getAnnIndexBtnDownTexture() {
    return textureSet(TextureManager::ATLAS_MAIN_UI, "公告面板按钮_2", {29, 29, 2, 2});
}

Scale9ImageFactory::Set9 Scale9ImageFactory::getMyStatusBGTexture() {
    return textureSet(TextureManager::ATLAS_MAIN_UI, "头像底板", {19, 19, 2, 2});
}

// This set and the server list item below come from the base atlas, while the button and tab sets
// above use the main one.
Scale9ImageFactory::Set9 Scale9ImageFactory::getLoginOutBGTexture() {
    return textureSet(TextureManager::ATLAS_BASE_UI, "登陆面板底板", {21, 34, 2, 2});
}

Scale9ImageFactory::Set9 Scale9ImageFactory::getServerListItemBGTexture() {
    return textureSet(TextureManager::ATLAS_BASE_UI, "服务器名称底板", {13, 34, 2, 1});
}

// Stacks two pieces in an untouchable box: a title bar cut along its width at the top and a
// nine-part content frame below it. Both get the full width, and the content starts where the
// title ends, so they do not overlap.
std::shared_ptr<engine::Sprite> Scale9ImageFactory::getGameEventItemBG(int width, int height) {
    auto box = std::make_shared<engine::Sprite>();
    box->setTouchable(false);
    box->addChild(three("标题底图", 25, 1, width, GAME_EVENT_TITLE_HEIGHT));
    // Keeps the content's height from going negative. A box 40 higher than the title gets 40 of
    // content; one as high as the title or lower gets 0, and the title still keeps its full
    // height, so the result can be taller than requested.
    const int rest = height > GAME_EVENT_TITLE_HEIGHT ? height - GAME_EVENT_TITLE_HEIGHT : 0;
    auto content = nine(TextureManager::ATLAS_MAIN_UI, "内容底图", 25, 25, 1, 1, width, rest);
    content->setY(GAME_EVENT_TITLE_HEIGHT);
    box->addChild(content);
    return box;
}

}  // namespace varnholt
