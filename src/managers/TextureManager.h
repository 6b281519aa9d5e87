#pragma once
// The game's atlases by name: their keys, their loading and release, lookups of
// sub-textures and frame sequences, and the image and frame-clip factories over
// the registry of Asset.
//
// The six menu keys start as short names and become the ".atf" path of their
// atlas when it is first requested; a lookup with a short name finds nothing.
// Every load completes as Asset's requests do: at once for a registered key,
// otherwise on a later turn of the loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
class MovieClip;
class Quad;
class QuadBatch;
class Scale9Image;
class Sprite;
class Texture;
}  // namespace engine

namespace varnholt {

class AlphaGameBtn;
class CircleEffectGameBtn;
class GameBtn;
class GameLab;
class LabBtn;
class LeftIndexLabBtn;
class SwitchButton;

class TextureManager {
public:
    using Done = std::function<void()>;

    TextureManager() = delete;

    static inline std::string ATLAS_QEL02 = "qel02";
    static inline std::string ATLAS_BASE_UI = "baseUI";
    static inline std::string ATLAS_MAIN_UI = "mainUI";
    static inline std::string ATLAS_ICONS = "icon";
    static inline std::string ATLAS_INGAME = "inGame";
    static inline std::string ATLAS_TUTORIAL = "tutorial";

    static void initQEL02(Done onDone);
    static void initBaseUI(Done onDone);
    static void initMainUI(Done onDone);
    static void initIcons(Done onDone);
    static void initInGameUI(Done onDone);
    static void initTutorial(Done onDone);
    // The in-battle object atlas and its skeleton: InGameObjPool::init.
    static void initInGameObj(Done onDone);
    // "res/sheet/" + name + ".atf" and ".xml", registered under the bare name.
    static void initAtlas(const std::string& name, Done onDone);

    // The atlases and avatar textures of a battle, keyed by their ".atf" paths.
    static void initCharacterTexture(const std::string& res, Done onDone);
    static void disposeCharacterTexture(const std::string& res);
    static void initSkillTexture(const std::string& res, Done onDone);
    static void disposeSkillTexture(const std::string& res);
    static void initSceneTexture(const std::string& res, Done onDone);
    static void disposeSceneTexture(const std::string& res);
    static void initCharacterAvatarTexture(int heroId, Done onDone);
    static void disposeCharacterAvatarTexture(int heroId);
    [[nodiscard]] static std::string characterTextureKey(const std::string& res);
    [[nodiscard]] static std::string skillTextureKey(const std::string& res);
    [[nodiscard]] static std::string sceneTextureKey(const std::string& res);

    // An untouchable image of the hero's loaded avatar.
    [[nodiscard]] static std::shared_ptr<engine::Image> getCharcaterAvatar(int heroId);

    [[nodiscard]] static std::shared_ptr<engine::Texture> getTexture(const std::string& key, const std::string& name);
    [[nodiscard]] static std::optional<std::vector<std::shared_ptr<engine::Texture>>> getTextures(
        const std::string& key, const std::string& prefix);
    // Raises "<name> in <key> not found" when the atlas or the name is missing.
    [[nodiscard]] static std::shared_ptr<engine::Image> createImage(const std::string& key, const std::string& name,
                                                                   bool touchable = false);

    // A clip of the prefix's frames from the atlas of the key (null when that
    // atlas is missing), on the shared animation clock when addToClock. With
    // removeAtEnd it plays once, then leaves its clocks and its parent and is
    // disposed.
    [[nodiscard]] static std::shared_ptr<engine::MovieClip> createMovieClip(const std::string& key,
                                                                           const std::string& prefix, double fps = 24,
                                                                           bool touchable = false,
                                                                           bool addToClock = true,
                                                                           bool removeAtEnd = false);
    // The same without a clock (the caller adds it to the battle's or a role's).
    // With removeAtEnd it plays once, is removed and disposed, then onEnd runs;
    // otherwise a positive lifeMs removes it after that much battle time.
    [[nodiscard]] static std::shared_ptr<engine::MovieClip> createInGameMovieClip(
        const std::string& key, const std::string& prefix, double fps = 24, bool touchable = false,
        bool removeAtEnd = false, double lifeMs = -1, std::function<void()> onEnd = nullptr);

    static void disposeAtlas(const std::string& key);
    static void disposeAll();

    // The widget factory: images, buttons, labels, frames and lines in the house
    // styles. Every call builds a new object, except getFullScreenBtn.
    static inline const std::string DEFAULT_FONT = "simHei";
    static constexpr std::uint32_t COLOR_FONT = 0xFFFAE5;
    static constexpr std::uint32_t COLOR_BROWN = 0x723000;
    static constexpr std::uint32_t COLOR_BROWN2 = 0x63381E;
    static constexpr std::uint32_t COLOR_BROWN3 = 0x4B1000;
    static constexpr std::uint32_t COLOR_RED = 0xC80000;

    // The quality frame around item and hero icons ("frame/frame" + quality).
    [[nodiscard]] static std::shared_ptr<engine::Image> getIconFrame(int quality);
    // "蜀", "魏", "吴" or "群" by region; any other value gives "蜀".
    [[nodiscard]] static std::shared_ptr<engine::Image> createRegionFlag(int region);
    // An untouchable image of a texture filled with 0xAARRGGBB.
    [[nodiscard]] static std::shared_ptr<engine::Image> createColorRect(int width, int height, std::uint32_t argb);
    [[nodiscard]] static std::shared_ptr<engine::Quad> createQuad(int width, int height, std::uint32_t color);
    // The busy clip: 10 frames a second on the shared clock, pivot centred, black glow.
    [[nodiscard]] static std::shared_ptr<engine::MovieClip> getSpinner();

    // Texture buttons; an empty down name gives no down texture.
    [[nodiscard]] static std::shared_ptr<GameBtn> createGameBtn(const std::string& key, const std::string& up,
                                                               const std::string& down = "", bool forcePos = false);
    [[nodiscard]] static std::shared_ptr<GameBtn> getIconFrameBtn(int quality);
    // An image button that can show a spinning halo (CircleEffectGameBtn::addCircle).
    [[nodiscard]] static std::shared_ptr<CircleEffectGameBtn> createCircleEffectGameBtn(const std::string& key,
                                                                                       const std::string& up,
                                                                                       const std::string& down = "",
                                                                                       bool forcePos = false);
    // The battle's auto-battle switch: state "on" (the button that turns auto
    // battle on) shows "托管", state "off" shows "取消"; neither is shown yet.
    static inline const std::string AUTO_BATTLE_ON = "on";
    static inline const std::string AUTO_BATTLE_OFF = "off";
    [[nodiscard]] static std::shared_ptr<SwitchButton> createAutoBattleLabBtn();
    [[nodiscard]] static std::shared_ptr<GameBtn> createEvoLabBtn(const std::string& text);
    [[nodiscard]] static std::shared_ptr<GameBtn> createTheRichLabBtn(const std::string& text, int size = 30);
    [[nodiscard]] static std::shared_ptr<AlphaGameBtn> createAlphaGameBtn(int width, int height);
    // The one full-screen tap area: each call strips its listeners and takes it off its parent.
    [[nodiscard]] static std::shared_ptr<AlphaGameBtn> getFullScreenBtn();
    // Re-centres the label when it is the button's topmost child; otherwise nothing.
    static void resetGameBtnText(GameBtn& button, const std::string& text, double dx = 0, double dy = -3);

    // Nine-slice label buttons in the house styles (the flags change nothing).
    [[nodiscard]] static std::shared_ptr<LabBtn> createLabBtn(const std::string& text, int width = 183, int height = 66,
                                                             int size = 30, std::uint32_t glowColour = 0x43610A);
    [[nodiscard]] static std::shared_ptr<LabBtn> createLab2Btn(const std::string& text, int width = 183, int height = 66,
                                                              int size = 30);
    [[nodiscard]] static std::shared_ptr<LabBtn> createLab3Btn(const std::string& text, int size = 26, bool flag = false,
                                                              int width = 130, int height = 54);
    [[nodiscard]] static std::shared_ptr<LabBtn> createLab4Btn(const std::string& text, int size = 26, bool flag = false,
                                                              int width = 130, int height = 54);
    [[nodiscard]] static std::shared_ptr<LabBtn> createLab3BtnS(const std::string& text, int size = 20, bool flag = false,
                                                               int width = 100, int height = 40);
    [[nodiscard]] static std::shared_ptr<LabBtn> createLab4BtnS(const std::string& text, int size = 20, bool flag = false,
                                                               int width = 78, int height = 40);
    [[nodiscard]] static std::shared_ptr<LabBtn> createLab5Btn(const std::string& text, int width = 110, int height = 50,
                                                              int size = 22);
    [[nodiscard]] static std::shared_ptr<LabBtn> createLab6Btn(const std::string& text, int width = 110, int height = 50,
                                                              int size = 22);
    [[nodiscard]] static std::shared_ptr<LabBtn> createLab7Btn(const std::string& text, int size = 30, int offset = 2);
    [[nodiscard]] static std::shared_ptr<LabBtn> createLab11Btn(const std::string& text, int size = 26, bool flag = false,
                                                               int width = 128, int height = 64);
    [[nodiscard]] static std::shared_ptr<LabBtn> createLab12Btn(const std::string& text, int size = 26, bool flag = false,
                                                               int width = 128, int height = 64);
    [[nodiscard]] static std::shared_ptr<LabBtn> createLab13Btn(const std::string& text, int size = 26, bool flag = false,
                                                               int width = 200, int height = 50);
    [[nodiscard]] static std::shared_ptr<LabBtn> createSimpleBtn(const std::string& text, int width = 60, int height = 24,
                                                                int size = 16);
    [[nodiscard]] static std::shared_ptr<LabBtn> createAnnIndexLabBtn(const std::string& text, int width = 310,
                                                                     int height = 60);
    [[nodiscard]] static std::shared_ptr<LabBtn> getGetCashBtn();
    // A tab of the left tab column: 24-point text in 0xFFFDF2 with a glow
    // 0x661A00, shifted 8 px right (the flag changes nothing).
    [[nodiscard]] static std::shared_ptr<LeftIndexLabBtn> createLeftIndexLabBtn(const std::string& text,
                                                                               int width = 100, int height = 94,
                                                                               int offsetY = 0, bool flag = false);

    // Labels in the house font.
    [[nodiscard]] static std::shared_ptr<GameLab> createCommonLab(int width, int height, int size,
                                                                 const std::string& text = "", int leading = 0,
                                                                 std::uint32_t glowColour = 0x723000);
    [[nodiscard]] static std::shared_ptr<GameLab> createCommonYellowLab(int width, int height, int size,
                                                                       const std::string& text = "", int leading = 0);
    [[nodiscard]] static std::shared_ptr<GameLab> createCommonBrownLab(const std::string& text = "", int size = 22);
    [[nodiscard]] static std::shared_ptr<GameLab> createTitleLab(int size, const std::string& text = "");
    // The 317-wide title plate with a centred title, moved right by dx.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> createTitle(const std::string& text, double dx = 0);
    [[nodiscard]] static std::shared_ptr<engine::Sprite> createLabIcon(const std::string& text);

    // Backgrounds, lines and strips.
    [[nodiscard]] static std::shared_ptr<engine::Scale9Image> getBasePaperBG();
    [[nodiscard]] static std::shared_ptr<engine::Scale9Image> getSmallPanelBG(int width = 590, int height = 368);
    [[nodiscard]] static std::shared_ptr<engine::Scale9Image> getPanelBG();
    [[nodiscard]] static std::shared_ptr<engine::Scale9Image> getAlertBG();
    // ⌈length / 6⌉ dashes of 3 × 1 in two colours, one batch.
    [[nodiscard]] static std::shared_ptr<engine::QuadBatch> getHDottedLine(double length, std::uint32_t color1 = 0xA37E59,
                                                                          std::uint32_t color2 = 0xEEDDC4);
    // ⌊length / 6⌋ dashes of 1 × 3.
    [[nodiscard]] static std::shared_ptr<engine::QuadBatch> getVDottedLine(double length, std::uint32_t color1 = 0xA37E59,
                                                                          std::uint32_t color2 = 0xEEDDC4);
    [[nodiscard]] static std::shared_ptr<engine::Sprite> getHTwoLine(double length);
    [[nodiscard]] static std::shared_ptr<engine::Sprite> getVTwoLine(double length);
    // "点击屏幕继续" between two facing ornaments; the second form on a background.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> getClickContinueView();
    [[nodiscard]] static std::shared_ptr<engine::Sprite> getClickContinueView2();
};

}  // namespace varnholt
