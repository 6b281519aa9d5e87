#pragma once
// The game's atlases by name: their keys, their loading and release, lookups of
// sub-textures and frame sequences, and the image and frame-clip factories over
// the registry of Asset.
//
// The six menu keys start as short names and become the ".atf" path of their
// atlas when it is first requested; a lookup with a short name finds nothing.
// Every load completes as Asset's requests do: at once for a registered key,
// otherwise on a later turn of the loop.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Image;
class MovieClip;
class Texture;
}  // namespace engine

namespace varnholt {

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
};

}  // namespace varnholt
