/*
 * Requests the game's texture atlases and avatar pictures, and builds the images, clips, buttons,
 * labels, frames and divider lines that screens are made of. Loading goes to Asset or
 * InGameObjPool with a callback, and each menu request also writes its atlas key into a shared
 * ATLAS_ string. The widget builders read those strings again when they look up pictures by name,
 * so the matching init has to come before the first widget that uses that atlas. Character, skill
 * and battle map atlases are named by their path instead and are loaded and disposed in pairs.
 * Apart from the keys, the one piece of state kept here is a single full-screen button lent to one
 * user at a time.
 */
#include "managers/TextureManager.h"

#include "data/gameConst/GameConstData.h"
#include "data/gameConst/HeroConst.h"
#include "data/staticData/StaticData.h"
#include "engine/controls/Scale3Image.h"
#include "engine/controls/Scale9Image.h"
#include "engine/controls/Scale9Textures.h"
#include "engine/animation/Juggler.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/GlowFilter.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "toolkit/asset/Asset.h"
#include "toolkit/asset/InGameObjPool.h"
#include "toolkit/asset/detail/MovieClipRules.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/SmallWidgets.h"
#include "ui/LeftIndexLabBtn.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

namespace {

// Takes the key by reference because it is one of the shared ATLAS_ strings: the atlas is
// registered under its ".atf" path and the string is made to hold that same path, so later lookups
// through the string reach it.
void requestMenuAtlas(std::string& key, const std::string& atf, const std::string& xml, TextureManager::Done onDone,
                      AtlasNeeds needs) {
    // Written before the request goes out, so that onDone can already build widgets from this
    // atlas.
    key = atf;
    Asset::addAtlasByPath(key, atf, xml, std::move(onDone), std::move(needs));
}

// An atlas whose key is its ".atf" path, with its ".xml" beside it.
void requestAtlas(const std::string& base, TextureManager::Done onDone, AtlasNeeds needs = {}) {
    // The ".atf" path serves as both key and file, so the key is the sheet path of the resource
    // plus ".atf". The three ...TextureKey methods below must produce exactly this string, or a
    // dispose would name a different atlas from the one loaded.
    Asset::addAtlasByPath(base + ".atf", base + ".atf", base + ".xml", std::move(onDone), std::move(needs));
}

// The pictures the first screens draw from each menu atlas without a stand-in
// (the login screen, its progress bar, the nickname and starter-hero choice,
// the cards of the heroes): a menu atlas is loaded once during the start and
// kept, so one without them ends the start instead of a blank screen later.
// The rest of what the menus ask is drawn later and looked up where drawn.
const AtlasNeeds kQel02Needs{{"loading", "mingzi"}, {}};
// These names must match the picture names in the atlas character for character, Chinese ones
// included; renaming a picture in the sheet means changing it here and where it is drawn.
const AtlasNeeds kBaseUiNeeds{{"logo", "点击开始", "loading外框", "Loading进度条", "loading条"}, {}};
const AtlasNeeds kMainUiNeeds{{"卡片背景_蜀", "卡片背景_魏", "卡片背景_吴", "卡片背景_群", "卡牌武器底图", "星"},
                              {"cardCorner", "heroType_"}};
const AtlasNeeds kTutorialNeeds{{"跳过", "卡片外框发光"}, {}};

// Every battle map holds its background, the strip over the field and the
// wall's three looks.
const AtlasNeeds kSceneNeeds{{"bg", "fg", "wall_1", "wall_2", "wall_3"}, {}};

}  // namespace

// The only menu atlas whose files come from getQel02SheetPath; the key still becomes the ".atf"
// path, as for the others.
void TextureManager::initQEL02(Done onDone) {
    requestMenuAtlas(ATLAS_QEL02, StaticData::getQel02SheetPath("res.atf"), StaticData::getQel02SheetPath("res.xml"),
                     std::move(onDone), kQel02Needs);
}

void TextureManager::initBaseUI(Done onDone) {
    requestMenuAtlas(ATLAS_BASE_UI, StaticData::getBaseUIPath("baseUI.atf"), StaticData::getBaseUIPath("baseUI.xml"),
                     std::move(onDone), kBaseUiNeeds);
}

void TextureManager::initMainUI(Done onDone) {
    requestMenuAtlas(ATLAS_MAIN_UI, StaticData::getSheetPath("mainUI.atf"), StaticData::getSheetPath("mainUI.xml"),
                     std::move(onDone), kMainUiNeeds);
}

// No needs are listed for this atlas or the in-game one, so a picture missing from them is not
// asked about at load time and shows up only where it is looked up.
void TextureManager::initIcons(Done onDone) {
    requestMenuAtlas(ATLAS_ICONS, StaticData::getSheetPath("icon.atf"), StaticData::getSheetPath("icon.xml"),
                     std::move(onDone), {});
}

void TextureManager::initInGameUI(Done onDone) {
    requestMenuAtlas(ATLAS_INGAME, StaticData::getSheetPath("inGame.atf"), StaticData::getSheetPath("inGame.xml"),
                     std::move(onDone), {});
}

// Battle objects are handled by their own pool, so no ATLAS_ key is written here.
void TextureManager::initInGameObj(Done onDone) { InGameObjPool::init(std::move(onDone)); }

void TextureManager::initTutorial(Done onDone) {
    requestMenuAtlas(ATLAS_TUTORIAL, StaticData::getSheetPath("tutorial.atf"), StaticData::getSheetPath("tutorial.xml"),
                     std::move(onDone), kTutorialNeeds);
}

// Registers the atlas under the bare name, not under its path: after initAtlas("x") the key for
// lookups and for disposeAtlas is "x", while the files are the sheet paths of "x.atf" and "x.xml".
void TextureManager::initAtlas(const std::string& name, Done onDone) {
    Asset::addAtlasByPath(name, StaticData::getSheetPath(name + ".atf"), StaticData::getSheetPath(name + ".xml"),
                          std::move(onDone));
}

// The key under which initCharacterTexture registers its atlas; use it for lookups and disposal
// rather than building the path again.
std::string TextureManager::characterTextureKey(const std::string& res) {
    return StaticData::getSheetPath("character/" + res + ".atf");
}
std::string TextureManager::skillTextureKey(const std::string& res) {
    return StaticData::getSheetPath("skill/" + res + ".atf");
}
std::string TextureManager::sceneTextureKey(const std::string& res) {
    return StaticData::getSheetPath("inGameScenes/" + res + ".atf");
}

// Pairs with disposeCharacterTexture, which finds the atlas again from the same res. No needs are
// passed, unlike for a battle map.
void TextureManager::initCharacterTexture(const std::string& res, Done onDone) {
    requestAtlas(StaticData::getSheetPath("character/" + res), std::move(onDone));
}
void TextureManager::disposeCharacterTexture(const std::string& res) { Asset::disposeAtlas(characterTextureKey(res)); }

void TextureManager::initSkillTexture(const std::string& res, Done onDone) {
    requestAtlas(StaticData::getSheetPath("skill/" + res), std::move(onDone));
}
void TextureManager::disposeSkillTexture(const std::string& res) { Asset::disposeAtlas(skillTextureKey(res)); }

// Also hands over kSceneNeeds, so a map's background, strip and wall pictures are asked for
// together with the load.
void TextureManager::initSceneTexture(const std::string& res, Done onDone) {
    requestAtlas(StaticData::getSheetPath("inGameScenes/" + res), std::move(onDone), kSceneNeeds);
}
void TextureManager::disposeSceneTexture(const std::string& res) { Asset::disposeAtlas(sceneTextureKey(res)); }

// A single picture, not an atlas: its path is both key and file, and the create and dispose
// methods below derive the same path from the hero id, so no key has to be stored.
void TextureManager::initCharacterAvatarTexture(int heroId, Done onDone) {
    const std::string path = StaticData::getHeroAvatarPath(heroId);
    Asset::addTextureByPath(path, path, std::move(onDone));
}

void TextureManager::disposeCharacterAvatarTexture(int heroId) {
    Asset::disposeTexuture(StaticData::getHeroAvatarPath(heroId));
}

std::shared_ptr<engine::Image> TextureManager::getCharcaterAvatar(int heroId) {
    return Asset::createImage(StaticData::getHeroAvatarPath(heroId), false);
}

std::shared_ptr<engine::Texture> TextureManager::getTexture(const std::string& key, const std::string& name) {
    return Asset::getTextureFromAtlas(key, name);
}

// The result is optional, so a caller has to test it before walking the frames.
std::optional<std::vector<std::shared_ptr<engine::Texture>>> TextureManager::getTextures(const std::string& key,
                                                                                         const std::string& prefix) {
    return Asset::getTextures(key, prefix);
}

std::shared_ptr<engine::Image> TextureManager::createImage(const std::string& key, const std::string& name,
                                                           bool touchable) {
    return Asset::createImageFromAtals(key, name, touchable);
}

// Returns null when Asset yields no clip, so callers check before use. With addToClock false the
// clip is not put on the stage's juggler, and the caller decides what advances it.
std::shared_ptr<engine::MovieClip> TextureManager::createMovieClip(const std::string& key, const std::string& prefix,
                                                                   double fps, bool touchable, bool addToClock,
                                                                   bool removeAtEndFlag) {
    auto clip = Asset::createMovieClip(key, prefix, fps, touchable);
    if (!clip) return nullptr;
    if (addToClock) engine::Stage::juggler().add(clip);
    if (removeAtEndFlag) detail::removeAtEnd(clip);
    return clip;
}

// The battle counterpart of createMovieClip: it does not touch the stage's juggler itself, and end
// of play, life time in milliseconds and the end callback are all left to applyInGameRules.
std::shared_ptr<engine::MovieClip> TextureManager::createInGameMovieClip(const std::string& key,
                                                                         const std::string& prefix, double fps,
                                                                         bool touchable, bool removeAtEndFlag,
                                                                         double lifeMs, std::function<void()> onEnd) {
    auto clip = Asset::createMovieClip(key, prefix, fps, touchable);
    detail::applyInGameRules(clip, removeAtEndFlag, lifeMs, std::move(onEnd));
    return clip;
}

void TextureManager::disposeAtlas(const std::string& key) { Asset::disposeAtlas(key); }

// The ATLAS_ strings keep their paths afterwards, so a filled key is no sign that its atlas is
// still loaded.
void TextureManager::disposeAll() { Asset::disposeAll(); }

// The widget factory.

std::shared_ptr<engine::Image> TextureManager::getIconFrame(int quality) {
    // The quality number is part of the picture name: quality 3 asks for "frame/frame3". There is
    // no range check, so the icon atlas must hold a frame for every quality passed in.
    return createImage(ATLAS_ICONS, "frame/frame" + std::to_string(quality));
}

std::shared_ptr<engine::Image> TextureManager::createRegionFlag(int region) {
    switch (region) {
        case HeroConst::REGION_WEI:
            return createImage(ATLAS_MAIN_UI, "魏");
        case HeroConst::REGION_WU:
            return createImage(ATLAS_MAIN_UI, "吴");
        case HeroConst::REGION_QUN:
            return createImage(ATLAS_MAIN_UI, "群");
        // Shu has no case of its own; it shares this branch with every region value not listed
        // above, so an unknown region shows the Shu flag.
        default:
            return createImage(ATLAS_MAIN_UI, "蜀");
    }
}

// The colour carries its alpha in the top byte, so 0x80000000 is half-transparent black, whereas
// createQuad below takes a plain colour. Both switch touch off, so that a backdrop does not take
// touches itself.
std::shared_ptr<engine::Image> TextureManager::createColorRect(int width, int height, std::uint32_t argb) {
    auto image = std::make_shared<engine::Image>(engine::Texture::fromColor(width, height, argb));
    image->setTouchable(false);
    return image;
}

std::shared_ptr<engine::Quad> TextureManager::createQuad(int width, int height, std::uint32_t color) {
    auto quad = std::make_shared<engine::Quad>(width, height, color);
    quad->setTouchable(false);
    return quad;
}

// Ten frames a second, and null when the main menu atlas gives no clip. The pivot is moved to the
// centre, so a caller's position is the middle of the spinner and not its corner.
std::shared_ptr<engine::MovieClip> TextureManager::getSpinner() {
    auto clip = createMovieClip(ATLAS_MAIN_UI, "loadingSpinner_view_", 10);
    if (!clip) return nullptr;
    clip->centerPivot();
    clip->setFilter(std::make_shared<engine::GlowFilter>(0x000000));
    return clip;
}

std::shared_ptr<GameBtn> TextureManager::createGameBtn(const std::string& key, const std::string& up,
                                                       const std::string& down, bool forcePos) {
    // An empty down name means there is no pressed picture: null is passed on instead of looking
    // up an empty name in the atlas.
    return std::make_shared<GameBtn>(getTexture(key, up), down.empty() ? nullptr : getTexture(key, down), forcePos);
}

std::shared_ptr<CircleEffectGameBtn> TextureManager::createCircleEffectGameBtn(const std::string& key,
                                                                               const std::string& up,
                                                                               const std::string& down, bool forcePos) {
    return std::make_shared<CircleEffectGameBtn>(getTexture(key, up), down.empty() ? nullptr : getTexture(key, down),
                                                 forcePos);
}

// Holds two complete buttons under the AUTO_BATTLE_ON and AUTO_BATTLE_OFF ids, and the same ids
// are needed to address them later. Both pictures come from the in-game atlas, so initInGameUI has
// to come first.
std::shared_ptr<SwitchButton> TextureManager::createAutoBattleLabBtn() {
    auto button = std::make_shared<SwitchButton>();
    button->addButton(AUTO_BATTLE_ON, createGameBtn(ATLAS_INGAME, "托管"));
    button->addButton(AUTO_BATTLE_OFF, createGameBtn(ATLAS_INGAME, "取消"));
    return button;
}

// The same picture naming as getIconFrame, but as a button with no pressed picture.
std::shared_ptr<GameBtn> TextureManager::getIconFrameBtn(int quality) {
    return createGameBtn(ATLAS_ICONS, "frame/frame" + std::to_string(quality));
}

namespace {
// A label sized to its text over a texture button, placed by the caller.
std::shared_ptr<GameLab> buttonLabel(const GameBtn& button, const std::string& text, int size, std::uint32_t colour,
                                     std::uint32_t glowColour) {
    // The button's size is only the starting box; automatic sizing in both directions then fits
    // the label to its text. That is why callers read lab->width() and lab->height() after this
    // returns when they centre it.
    auto lab = std::make_shared<GameLab>(int(button.width()), int(button.height()) - 6, text,
                                         TextureManager::DEFAULT_FONT, size, colour, true, 0, glowColour);
    lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    return lab;
}

// The common path of most text buttons below. Arguments are positional and many are plain numbers:
// glow colour, vertical offset and text colour follow one another and convert silently, so a
// swapped pair still compiles. To pass a pressed look, a caller must first spell out the offset
// and colour defaults.
std::shared_ptr<LabBtn> labBtn(const std::string& text, int size, int width, int height,
                               std::shared_ptr<engine::Scale9Textures> up, std::uint32_t glowColour, int offsetY = 0,
                               std::uint32_t colour = TextureManager::COLOR_FONT,
                               std::shared_ptr<engine::Scale9Textures> down = nullptr, bool glow = true,
                               int offsetX = 0) {
    return std::make_shared<LabBtn>(TextureManager::DEFAULT_FONT, text, size, colour, width, height, std::move(up),
                                    std::move(down), glow, 0, 0, glowColour, offsetY, offsetX);
}
}  // namespace

// Empty text returns the bare button without any label child. Otherwise the label is added last,
// which is where resetGameBtnText looks for it.
std::shared_ptr<GameBtn> TextureManager::createEvoLabBtn(const std::string& text) {
    auto btn = createGameBtn(ATLAS_MAIN_UI, "城防界面进阶按钮");
    if (text.empty()) return btn;
    auto lab = buttonLabel(*btn, text, 24, 0xFFFFFF, 0x43610A);
    // Centred, then moved 7 left and 2 up to suit the picture. For a 120 by 60 button and an 80 by
    // 30 label: x = 20 - 7 = 13, y = 15 - 2 = 13.
    lab->setPos((btn->width() - lab->width()) / 2 - 7, (btn->height() - lab->height()) / 2 - 2);
    btn->addChild(lab);
    return btn;
}

// Works like createEvoLabBtn, except that the caller picks the font size and the label is centred
// across and raised by 3.
std::shared_ptr<GameBtn> TextureManager::createTheRichLabBtn(const std::string& text, int size) {
    auto btn = createGameBtn(ATLAS_MAIN_UI, "转转转按钮");
    if (text.empty()) return btn;
    auto lab = buttonLabel(*btn, text, size, 0xFFDB29, 0x7B3821);
    lab->setPos((btn->width() - lab->width()) / 2, (btn->height() - lab->height()) / 2 - 3);
    btn->addChild(lab);
    return btn;
}

std::shared_ptr<AlphaGameBtn> TextureManager::createAlphaGameBtn(int width, int height) {
    return std::make_shared<AlphaGameBtn>(width, height);
}

// Everyone gets the same object. A new call takes the button away from its previous user: that
// user's listeners are dropped and it leaves its parent, so call this only when the earlier use is
// over, and add listeners after the call, not before.
std::shared_ptr<AlphaGameBtn> TextureManager::getFullScreenBtn() {
    // Made once and kept for the whole run.
    static std::shared_ptr<AlphaGameBtn> shared;
    // The button's own listeners (its touch handling) come first; every caller's
    // after them, and those all go.
    static engine::ListenerHandle own;
    // The mark has to be taken right after construction, while only the button's own listeners
    // exist. Taken later, it would count a caller's listener as the button's own, and that
    // listener would survive every following call.
    if (!shared) {
        shared = std::make_shared<AlphaGameBtn>(GameConstData::STAGE_WIDTH, GameConstData::STAGE_HEIGHT);
        own = shared->newestListener();
    }
    shared->removeEventListenersAfter(own);
    shared->removeFromParent();
    return shared;
}

// Changes the label of a button made by createEvoLabBtn or createTheRichLabBtn. Does nothing when
// the button has no children or its last child is not a text field, so nothing may be added to the
// button after its label.
void TextureManager::resetGameBtnText(GameBtn& button, const std::string& text, double dx, double dy) {
    if (button.numChildren() == 0) return;
    auto lab = std::dynamic_pointer_cast<engine::TextField>(button.getChildAt(button.numChildren() - 1));
    if (!lab) return;
    lab->setText(text);
    // Computed after setText, because an automatically sized label changes its width with the
    // text. dx and dy are measured from the exact centre, not from the old place: to keep the look
    // of createEvoLabBtn pass -7 and -2, for createTheRichLabBtn 0 and -3.
    lab->setPos((button.width() - lab->width()) / 2 + dx, (button.height() - lab->height()) / 2 + dy);
}

// Parameter order differs within this family: this one and the 2, 5 and 6 variants take width and
// height before the font size, while the 3, 4, 11, 12 and 13 variants take the size first. All are
// integers, so a call moved from one to another compiles with the numbers in the wrong places.
std::shared_ptr<LabBtn> TextureManager::createLabBtn(const std::string& text, int width, int height, int size,
                                                     std::uint32_t glowColour) {
    return labBtn(text, size, width, height, Scale9ImageFactory::getBtnUpTexture(), glowColour);
}
std::shared_ptr<LabBtn> TextureManager::createLab2Btn(const std::string& text, int width, int height, int size) {
    return labBtn(text, size, width, height, Scale9ImageFactory::getBtn2UpTexture(), 0x943E04);
}
// The 6 is the vertical text offset that goes with this frame; the smaller S variants below use 2.
// A change of frame texture may need a new offset.
std::shared_ptr<LabBtn> TextureManager::createLab3Btn(const std::string& text, int size, bool, int width, int height) {
    return labBtn(text, size, width, height, Scale9ImageFactory::getBtn3UpTexture(), 0x43610A, 6);
}
std::shared_ptr<LabBtn> TextureManager::createLab4Btn(const std::string& text, int size, bool, int width, int height) {
    return labBtn(text, size, width, height, Scale9ImageFactory::getBtn4UpTexture(), 0x943E04, 6);
}
std::shared_ptr<LabBtn> TextureManager::createLab3BtnS(const std::string& text, int size, bool, int width, int height) {
    return labBtn(text, size, width, height, Scale9ImageFactory::getBtn3SUpTexture(), 0x43610A, 2);
}
std::shared_ptr<LabBtn> TextureManager::createLab4BtnS(const std::string& text, int size, bool, int width, int height) {
    return labBtn(text, size, width, height, Scale9ImageFactory::getBtn4SUpTexture(), 0x943E04, 2);
}
std::shared_ptr<LabBtn> TextureManager::createLab5Btn(const std::string& text, int width, int height, int size) {
    return labBtn(text, size, width, height, Scale9ImageFactory::getBtn5UpTexture(), 0x43610A);
}
std::shared_ptr<LabBtn> TextureManager::createLab6Btn(const std::string& text, int width, int height, int size) {
    return labBtn(text, size, width, height, Scale9ImageFactory::getBtn6UpTexture(), 0x943E04);
}
// The frame is fixed at 162 by 63; the caller sets only text, font size and vertical offset. The
// text colour is its own, not the shared COLOR_FONT.
std::shared_ptr<LabBtn> TextureManager::createLab7Btn(const std::string& text, int size, int offset) {
    return labBtn(text, size, 162, 63, Scale9ImageFactory::getBtn7UpTexture(), 0x562809, offset, 0xFFEE9E);
}
std::shared_ptr<LabBtn> TextureManager::createLab11Btn(const std::string& text, int size, bool, int width, int height) {
    return labBtn(text, size, width, height, Scale9ImageFactory::getBtn11UpTexture(), 0x43610A);
}
std::shared_ptr<LabBtn> TextureManager::createLab12Btn(const std::string& text, int size, bool, int width, int height) {
    return labBtn(text, size, width, height, Scale9ImageFactory::getBtn12UpTexture(), 0x943E04);
}
std::shared_ptr<LabBtn> TextureManager::createLab13Btn(const std::string& text, int size, bool, int width, int height) {
    return labBtn(text, size, width, height, Scale9ImageFactory::getBtn13UpTexture(), 0x943E04);
}

std::shared_ptr<LabBtn> TextureManager::createSimpleBtn(const std::string& text, int width, int height, int size) {
    // The looks of the two frames, taken as button textures.
    auto up = Scale9ImageFactory::getTextInputBG(width, height)->textures();
    // Both frames are built at the button's size only to take their textures; neither is added to
    // the screen.
    auto down = Scale9ImageFactory::getManualFrame(width, height)->textures();
    // The 0 and COLOR_FONT merely repeat labBtn's defaults; they are needed to reach the pressed
    // textures behind them.
    return labBtn(text, size, width, height, up, 0x43610A, 0, COLOR_FONT, down);
}

std::shared_ptr<LabBtn> TextureManager::createAnnIndexLabBtn(const std::string& text, int width, int height) {
    // Glow is switched off by the last argument. The two zeros are glow colour and vertical
    // offset, and 0x661A00 is the text colour here, while createLeftIndexLabBtn below uses that
    // colour around light text.
    return labBtn(text, 18, width, height, Scale9ImageFactory::getAnnIndexBtnUpTexture(), 0, 0, 0x661A00,
                  Scale9ImageFactory::getAnnIndexBtnDownTexture(), false);
}

std::shared_ptr<LeftIndexLabBtn> TextureManager::createLeftIndexLabBtn(const std::string& text, int width, int height,
                                                                       int offsetY, bool flag) {
    // Constructed directly, since labBtn can only make a plain LabBtn. The font size is fixed at
    // 24, and both the normal and the pressed textures are supplied.
    return std::make_shared<LeftIndexLabBtn>(DEFAULT_FONT, text, 24, 0xFFFDF2, width, height,
                                             Scale9ImageFactory::getLeftIndexBtnUpTexture(),
                                             Scale9ImageFactory::getLeftIndexBtnDownTexture(), true, 0, 0, 0x661A00,
                                             offsetY, 8, flag);
}

// Font size 24 on a 129 by 53 frame; createLab12Btn takes the size before the dimensions.
std::shared_ptr<LabBtn> TextureManager::getGetCashBtn() { return createLab12Btn("充值", 24, false, 129, 53); }

// Leaves the label at the given width and height, with no automatic sizing set here, so the box
// must be large enough for the text. The brown and title labels below instead size themselves to
// it.
std::shared_ptr<GameLab> TextureManager::createCommonLab(int width, int height, int size, const std::string& text,
                                                         int leading, std::uint32_t glowColour) {
    return std::make_shared<GameLab>(width, height, text, DEFAULT_FONT, size, 0xFEF5D8, true, leading, glowColour);
}

std::shared_ptr<GameLab> TextureManager::createCommonYellowLab(int width, int height, int size, const std::string& text,
                                                               int leading) {
    return std::make_shared<GameLab>(width, height, text, DEFAULT_FONT, size, 0xFFEE88, true, leading, COLOR_BROWN);
}

// The 10 by 10 box is only a starting value; automatic sizing replaces it with the size of the
// text, so the caller can measure the label at once.
std::shared_ptr<GameLab> TextureManager::createCommonBrownLab(const std::string& text, int size) {
    auto lab = std::make_shared<GameLab>(10, 10, text, DEFAULT_FONT, size, COLOR_BROWN2);
    lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    return lab;
}

std::shared_ptr<GameLab> TextureManager::createTitleLab(int size, const std::string& text) {
    auto lab = std::make_shared<GameLab>(10, 10, text, DEFAULT_FONT, size, 0xFEC500, true, 0, 0x401C00);
    lab->setBold(true);
    lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    return lab;
}

std::shared_ptr<engine::Sprite> TextureManager::createTitle(const std::string& text, double dx) {
    auto box = std::make_shared<engine::Sprite>();
    auto plate = Scale9ImageFactory::getTitleImageBG(317);
    box->addChild(plate);
    auto lab = createTitleLab(36, text);
    // Centred on the plate and then shifted by dx. With a plate 317 wide, a label 117 wide and dx
    // 10, x = 100 + 10 = 110. The label is added after the plate so that it is drawn over it.
    lab->setPos((plate->width() - lab->width()) / 2 + dx, (plate->height() - lab->height()) / 2);
    box->addChild(lab);
    return box;
}

std::shared_ptr<engine::Sprite> TextureManager::createLabIcon(const std::string& text) {
    auto box = std::make_shared<engine::Sprite>();
    auto image = createImage(ATLAS_MAIN_UI, "攻血防底板");
    box->addChild(image);
    // The label gets the picture's own size, cut to whole numbers, so it covers the plate and
    // needs no position of its own.
    box->addChild(std::make_shared<GameLab>(int(image->width()), int(image->height()), text, DEFAULT_FONT, 16, 0x5F0900));
    return box;
}

std::shared_ptr<engine::Scale9Image> TextureManager::getBasePaperBG() {
    // The height is the same number as QelPanelManager::PAPER_BG_HEIGHT but written out
    // separately, so changing one does not change the other.
    return Scale9ImageFactory::getPaperFrame(GameConstData::STAGE_WIDTH, 576);
}

std::shared_ptr<engine::Scale9Image> TextureManager::getSmallPanelBG(int width, int height) {
    return Scale9ImageFactory::getTancengFrame(width, height);
}

std::shared_ptr<engine::Scale9Image> TextureManager::getPanelBG() { return getSmallPanelBG(868, 540); }

std::shared_ptr<engine::Scale9Image> TextureManager::getAlertBG() { return Scale9ImageFactory::getTextTipArea(590, 190); }

namespace {
void addDash(engine::QuadBatch& batch, double x, double y, double w, double h, std::uint32_t color) {
    engine::Quad q(w, h, color);
    q.setPos(x, y);
    batch.addQuad(q);
}
}  // namespace

// Dashes 3 long with gaps of 3, in two rows of one unit each: color1 on top, color2 below it. Zero
// or negative length gives an empty batch.
std::shared_ptr<engine::QuadBatch> TextureManager::getHDottedLine(double length, std::uint32_t color1,
                                                                  std::uint32_t color2) {
    auto batch = std::make_shared<engine::QuadBatch>();
    // Compares with the unrounded quotient, so a remainder still gets a whole dash. For length 20
    // the limit is 3.33, i runs from 0 to 3, and the last dash covers 18 to 21, one unit past the
    // length.
    for (int i = 0; i < length / 6.0; ++i) {
        addDash(*batch, 6 * i, 0, 3, 1, color1);
        addDash(*batch, 6 * i, 1, 3, 1, color2);
    }
    return batch;
}

std::shared_ptr<engine::QuadBatch> TextureManager::getVDottedLine(double length, std::uint32_t color1,
                                                                  std::uint32_t color2) {
    auto batch = std::make_shared<engine::QuadBatch>();
    // Rounds down, unlike the horizontal line. For length 20 this gives 3 dashes, the last from 12
    // to 15, and the rest stays empty; the line never runs past its length.
    const int dashes = int(length / 6);
    for (int i = 0; i < dashes; ++i) {
        addDash(*batch, 0, 6 * i, 1, 3, color1);
        addDash(*batch, 1, 6 * i, 1, 3, color2);
    }
    return batch;
}

// Two touching lines, 2 units thick together, the dark one above the light one. The vertical
// version below puts the light one first, on the left, so the colours are not interchangeable
// between the two.
std::shared_ptr<engine::Sprite> TextureManager::getHTwoLine(double length) {
    auto box = std::make_shared<engine::Sprite>();
    box->addChild(std::make_shared<engine::Quad>(length, 1, 0xA78055));
    auto second = std::make_shared<engine::Quad>(length, 1, 0xEEE0C8);
    second->setY(1);
    box->addChild(second);
    return box;
}

std::shared_ptr<engine::Sprite> TextureManager::getVTwoLine(double length) {
    auto box = std::make_shared<engine::Sprite>();
    box->addChild(std::make_shared<engine::Quad>(1, length, 0xEEE0C8));
    auto second = std::make_shared<engine::Quad>(1, length, 0xA78055);
    second->setX(1);
    box->addChild(second);
    return box;
}

namespace {
std::shared_ptr<GameLab> continueLabel(std::uint32_t colour) {
    auto lab = std::make_shared<GameLab>(10, 10, "点击屏幕继续", TextureManager::DEFAULT_FONT, 18, colour);
    lab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    return lab;
}
// A left-right mirror of the image in place: its left edge stays at x.
void mirror(engine::Image& image, double x) {
    // A negative scale flips the image around its origin, so it would extend to the left of its
    // position. Moving it right by its width brings it back: 40 wide at x 100 is placed at 140 and
    // covers 100 to 140. This relies on the pivot being at the left edge.
    image.setScaleX(-1);
    image.setX(x + image.width());
}
}  // namespace

// Builds a row from left to right, each part placed by the measured size of the one before, so the
// order of the steps matters. With a picture 40 wide and a label 110 wide, the label spans 40 to
// 150 and the mirrored picture 150 to 190.
std::shared_ptr<engine::Sprite> TextureManager::getClickContinueView() {
    auto box = std::make_shared<engine::Sprite>();
    auto left = createImage(ATLAS_MAIN_UI, "点击继续图案2");
    box->addChild(left);
    auto lab = continueLabel(0xE7740E);
    lab->setPos(left->width(), (left->height() - lab->height()) / 2);
    box->addChild(lab);
    auto right = createImage(ATLAS_MAIN_UI, "点击继续图案2");
    mirror(*right, lab->x() + lab->width());
    box->addChild(right);
    return box;
}

std::shared_ptr<engine::Sprite> TextureManager::getClickContinueView2() {
    auto box = std::make_shared<engine::Sprite>();
    auto bg = createImage(ATLAS_MAIN_UI, "点击继续背景");
    box->addChild(bg);
    auto lab = continueLabel(0xFFFFFF);
    lab->setPos((bg->width() - lab->width()) / 2, (bg->height() - lab->height()) / 2);
    box->addChild(lab);
    // Half of the margin on either side of the centred label. For a background 400 wide and a
    // label 120 wide, the label spans 140 to 260 and free is 70, so the left ornament starts at 70
    // and may be up to 70 wide before it touches the text.
    const double free = (bg->width() - lab->width()) / 4;
    auto left = createImage(ATLAS_MAIN_UI, "点击继续图案1");
    left->setPos(free, (bg->height() - left->height()) / 2);
    box->addChild(left);
    auto right = createImage(ATLAS_MAIN_UI, "点击继续图案1");
    // Takes the picture's width off as well, since mirror expects the left edge. With the numbers
    // above and an ornament 40 wide, that edge is 400 - 70 - 40 = 290, so it covers 290 to 330,
    // matching 70 to 110 on the left.
    mirror(*right, bg->width() - free - right->width());
    right->setY((bg->height() - right->height()) / 2);
    box->addChild(right);
    return box;
}

}  // namespace varnholt
