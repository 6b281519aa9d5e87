#pragma once
// The catalogue of the game's stretchable frames: each getter cuts one texture
// of a loaded atlas (the main UI atlas unless it says otherwise) into a
// nine-slice image, a three-slice strip or a nine-slice texture set for the
// buttons, at the size the caller asks for (or its default or fixed size).
// Nothing is cached: each call builds a new object over the atlas's shared
// texture; the caller owns it. Every image stands at (0, 0) and is not
// touchable. A texture that is missing gives an empty frame of the asked size
// (drawn as nothing) and a trace line.
#include <memory>
#include <string>

#include "engine/display/Rectangle.h"

namespace engine {
class Scale3Image;
class Scale9Image;
class Scale9Textures;
class Sprite;
}  // namespace engine

namespace varnholt {

class Scale9ImageFactory {
public:
    using Image9 = std::shared_ptr<engine::Scale9Image>;
    using Image3 = std::shared_ptr<engine::Scale3Image>;
    using Set9 = std::shared_ptr<engine::Scale9Textures>;

    Scale9ImageFactory() = delete;

    // The two builders (whole-number position and size).
    [[nodiscard]] static Image9 createScale9Image(const std::string& atlas, const engine::Rectangle& grid,
                                                  const std::string& textureName, int x, int y, int width, int height);
    [[nodiscard]] static Image3 createScale3Image(const std::string& atlas, const std::string& textureName,
                                                  const std::string& direction, double firstRegionSize,
                                                  double secondRegionSize, int x, int y, int width, int height);

    // Nine-slice frames.
    [[nodiscard]] static Image9 getPaperFrame(int width, int height);
    [[nodiscard]] static Image9 getTancengFrame(int width, int height);
    [[nodiscard]] static Image9 getInGameAlphaBG(int width = 668, int height = 185);
    [[nodiscard]] static Image9 getTextTipArea(int width, int height);
    [[nodiscard]] static Image9 getGameEventPanelFrame(int width, int height);
    [[nodiscard]] static Image9 getManualFrame(int width = 825, int height = 475);
    [[nodiscard]] static Image9 getHeroSoulFrame(int width = 825, int height = 475);
    [[nodiscard]] static Image9 getWorShipAnimaBG(int width = 825, int height = 340);
    [[nodiscard]] static Image9 getTutorialFrame(int width, int height);
    [[nodiscard]] static Image9 getTutorialTouchRect(int width, int height);
    [[nodiscard]] static Image9 getTutorialTouchRect2(int width, int height);
    [[nodiscard]] static Image9 getAutoEndlessFrame(int width, int height);
    [[nodiscard]] static Image9 getTextArea(int width, int height);
    [[nodiscard]] static Image9 getTextArea2(int width, int height);
    [[nodiscard]] static Image9 getTextAreaEmpty(int width, int height);
    [[nodiscard]] static Image9 getAlertBG(int width, int height);
    [[nodiscard]] static Image9 getBaseFrame(int width, int height);
    [[nodiscard]] static Image9 getMyInfoFrame1(int width, int height);
    [[nodiscard]] static Image9 getMyInfoFrame2(int width, int height);
    [[nodiscard]] static Image9 getHeroListFrame(int width, int height);
    [[nodiscard]] static Image9 getRankFrame(int width, int height);
    [[nodiscard]] static Image9 getShopItemBG(int width, int height);
    [[nodiscard]] static Image9 getTravenItemBG(int width = 230, int height = 360);
    [[nodiscard]] static Image9 getTowerGameGoldBG(int width, int height);
    [[nodiscard]] static Image9 getImproveFrame(int width = 596, int height = 36);
    [[nodiscard]] static Image9 getBuyConfirmNumBG(int width, int height);
    [[nodiscard]] static Image9 getAssistFriendBG(int width, int height);
    [[nodiscard]] static Image9 getWallTalentIconSelectedView(int width = 88, int height = 88);
    [[nodiscard]] static Image9 getSearchFrame(int width, int height);
    [[nodiscard]] static Image9 getTheRichFrame(int width, int height);
    [[nodiscard]] static Image9 getLabelAlphaBG(int width, int height);
    [[nodiscard]] static Image9 getAlphaLabBG(int width, int height);
    [[nodiscard]] static Image9 getTextInputBG(int width, int height);
    [[nodiscard]] static Image9 getAccountInputBG(int width = 450, int height = 54);
    [[nodiscard]] static Image9 getServerAnnBG(int width, int height);
    [[nodiscard]] static Image9 getServerMsgBG(int width = 668, int height = 45);
    [[nodiscard]] static Image9 getHPbarBG(int width, int height);
    [[nodiscard]] static Image9 getHPbar(int width, int height);
    [[nodiscard]] static Image9 getBaseLoadingBarBG(int width = 430, int height = 29);
    [[nodiscard]] static Image9 getBaseLoadingBar(int width = 422, int height = 21);
    [[nodiscard]] static Image9 getDialogFrame(int width, int height);
    [[nodiscard]] static Image9 getInGameScaleFrame(int width = 68, int height = 80);
    [[nodiscard]] static Image9 getNewMosnterTipFrame(int width, int height);
    [[nodiscard]] static Image9 getSupportItemPanelItemViewFrame(int width, int height);
    [[nodiscard]] static Image9 getSupportItemCoinBG(int width = 105, int height = 32);
    [[nodiscard]] static Image9 getCountDownFrame(int width, int height);
    [[nodiscard]] static Image9 getServerListBG(int width, int height);
    [[nodiscard]] static Image9 getActivityBG(int width, int height);
    [[nodiscard]] static Image9 getActivityIndexBarBG(int width, int height);
    [[nodiscard]] static Image9 getActivityTitleBarBG(int width, int height);
    [[nodiscard]] static Image9 getActivityDialogBG(int width, int height);
    [[nodiscard]] static Image9 getActivityMultiLoginBG(int width, int height);
    [[nodiscard]] static Image9 getActivityMultiLoginCheckBG(int width, int height);
    [[nodiscard]] static Image9 getActivityMultiLoginCanCheckBG(int width, int height);
    [[nodiscard]] static Image9 getActivityHollowBG(int width, int height);
    [[nodiscard]] static Image9 getActivityFullBG(int width, int height);
    [[nodiscard]] static Image9 getActivityBrownBG(int width, int height);
    [[nodiscard]] static Image9 getDrinkFrame(int width, int height);
    // "heroFrame" + quality: the ornate frames (6 and above) have wider corners.
    [[nodiscard]] static Image9 getHeroFrame(int quality, int width, int height);
    // Fixed 240 × 322, tutorial atlas.
    [[nodiscard]] static Image9 getHeroCardSelectedFrame();
    // The tower difficulty card: the texture is named by the caller.
    [[nodiscard]] static Image9 getTowerGameFrame(const std::string& textureName, int width, int height);
    // Fixed width 526, in-game atlas.
    [[nodiscard]] static Image9 getDrawBG(int height);
    // Fixed width 342, base UI atlas.
    [[nodiscard]] static Image9 getVersionBG(int height);

    // Three-slice strips of fixed height.
    [[nodiscard]] static Image3 getTitleImageBG(int width);
    [[nodiscard]] static Image3 getLevelTitleImageBG(int width = 289);
    [[nodiscard]] static Image3 getRankTitle(int width);
    [[nodiscard]] static Image3 getTitleLine(int width);
    [[nodiscard]] static Image3 getCashShopLine(int width);
    [[nodiscard]] static Image3 getRichFrameYellowBar(int width);
    [[nodiscard]] static Image3 getLine(int width);
    [[nodiscard]] static Image3 getActivityLineBG(int width, int height = 6);

    // Nine-slice texture sets for the buttons' looks.
    [[nodiscard]] static Set9 getBtnUpTexture();
    [[nodiscard]] static Set9 getBtn2UpTexture();
    [[nodiscard]] static Set9 getBtn3UpTexture();
    [[nodiscard]] static Set9 getBtn4UpTexture();
    [[nodiscard]] static Set9 getBtn3SUpTexture();
    [[nodiscard]] static Set9 getBtn4SUpTexture();
    [[nodiscard]] static Set9 getBtn5UpTexture();
    [[nodiscard]] static Set9 getBtn6UpTexture();
    [[nodiscard]] static Set9 getBtn7UpTexture();
    [[nodiscard]] static Set9 getBtn11UpTexture();
    [[nodiscard]] static Set9 getBtn12UpTexture();
    [[nodiscard]] static Set9 getBtn13UpTexture();
    [[nodiscard]] static Set9 getIndexBtnUpTexture();
    [[nodiscard]] static Set9 getIndexBtnDownTexture();
    [[nodiscard]] static Set9 getLeftIndexBtnUpTexture();
    [[nodiscard]] static Set9 getLeftIndexBtnDownTexture();
    [[nodiscard]] static Set9 getAnnIndexBtnUpTexture();
    [[nodiscard]] static Set9 getAnnIndexBtnDownTexture();
    [[nodiscard]] static Set9 getMyStatusBGTexture();
    [[nodiscard]] static Set9 getLoginOutBGTexture();
    [[nodiscard]] static Set9 getServerListItemBGTexture();

    // A title strip "标题底图" (51 high) over a content box "内容底图" filling the
    // rest of the height; not touchable.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> getGameEventItemBG(int width, int height);

    static constexpr int GAME_EVENT_TITLE_HEIGHT = 51;
};

}  // namespace varnholt
