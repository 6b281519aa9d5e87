#include "managers/TextureManager.h"

#include "data/staticData/StaticData.h"
#include "engine/animation/Juggler.h"
#include "engine/core/Event.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "inGame/GameFactory.h"
#include "toolkit/asset/Asset.h"

namespace varnholt {

namespace {

void requestMenuAtlas(std::string& key, const std::string& atf, const std::string& xml, TextureManager::Done onDone) {
    key = atf;
    Asset::addAtlasByPath(key, atf, xml, std::move(onDone));
}

// An atlas whose key is its ".atf" path, with its ".xml" beside it.
void requestAtlas(const std::string& base, TextureManager::Done onDone) {
    Asset::addAtlasByPath(base + ".atf", base + ".atf", base + ".xml", std::move(onDone));
}

// Plays once, then leaves its clocks and its parent and is disposed; then onEnd.
void removeAtEnd(const std::shared_ptr<engine::MovieClip>& clip, std::function<void()> onEnd) {
    clip->setLoop(false);
    std::weak_ptr<engine::MovieClip> weak = clip;
    auto handle = std::make_shared<engine::ListenerHandle>();
    *handle = clip->addEventListener(engine::Event::COMPLETE, [weak, handle, onEnd = std::move(onEnd)](engine::Event&) {
        auto mc = weak.lock();
        if (!mc) return;
        mc->removeEventListener(*handle);
        mc->stop();
        mc->removeFromJuggler();
        mc->removeFromParent();
        mc->dispose();
        if (onEnd) onEnd();
    });
}

}  // namespace

void TextureManager::initQEL02(Done onDone) {
    requestMenuAtlas(ATLAS_QEL02, StaticData::getQel02SheetPath("res.atf"), StaticData::getQel02SheetPath("res.xml"),
                     std::move(onDone));
}

void TextureManager::initBaseUI(Done onDone) {
    requestMenuAtlas(ATLAS_BASE_UI, StaticData::getBaseUIPath("baseUI.atf"), StaticData::getBaseUIPath("baseUI.xml"),
                     std::move(onDone));
}

void TextureManager::initMainUI(Done onDone) {
    requestMenuAtlas(ATLAS_MAIN_UI, StaticData::getSheetPath("mainUI.atf"), StaticData::getSheetPath("mainUI.xml"),
                     std::move(onDone));
}

void TextureManager::initIcons(Done onDone) {
    requestMenuAtlas(ATLAS_ICONS, StaticData::getSheetPath("icon.atf"), StaticData::getSheetPath("icon.xml"),
                     std::move(onDone));
}

void TextureManager::initInGameUI(Done onDone) {
    requestMenuAtlas(ATLAS_INGAME, StaticData::getSheetPath("inGame.atf"), StaticData::getSheetPath("inGame.xml"),
                     std::move(onDone));
}

void TextureManager::initTutorial(Done onDone) {
    requestMenuAtlas(ATLAS_TUTORIAL, StaticData::getSheetPath("tutorial.atf"), StaticData::getSheetPath("tutorial.xml"),
                     std::move(onDone));
}

void TextureManager::initAtlas(const std::string& name, Done onDone) {
    Asset::addAtlasByPath(name, StaticData::getSheetPath(name + ".atf"), StaticData::getSheetPath(name + ".xml"),
                          std::move(onDone));
}

std::string TextureManager::characterTextureKey(const std::string& res) {
    return StaticData::getSheetPath("character/" + res + ".atf");
}
std::string TextureManager::skillTextureKey(const std::string& res) {
    return StaticData::getSheetPath("skill/" + res + ".atf");
}
std::string TextureManager::sceneTextureKey(const std::string& res) {
    return StaticData::getSheetPath("inGameScenes/" + res + ".atf");
}

void TextureManager::initCharacterTexture(const std::string& res, Done onDone) {
    requestAtlas(StaticData::getSheetPath("character/" + res), std::move(onDone));
}
void TextureManager::disposeCharacterTexture(const std::string& res) { Asset::disposeAtlas(characterTextureKey(res)); }

void TextureManager::initSkillTexture(const std::string& res, Done onDone) {
    requestAtlas(StaticData::getSheetPath("skill/" + res), std::move(onDone));
}
void TextureManager::disposeSkillTexture(const std::string& res) { Asset::disposeAtlas(skillTextureKey(res)); }

void TextureManager::initSceneTexture(const std::string& res, Done onDone) {
    requestAtlas(StaticData::getSheetPath("inGameScenes/" + res), std::move(onDone));
}
void TextureManager::disposeSceneTexture(const std::string& res) { Asset::disposeAtlas(sceneTextureKey(res)); }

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

std::optional<std::vector<std::shared_ptr<engine::Texture>>> TextureManager::getTextures(const std::string& key,
                                                                                         const std::string& prefix) {
    return Asset::getTextures(key, prefix);
}

std::shared_ptr<engine::Image> TextureManager::createImage(const std::string& key, const std::string& name,
                                                           bool touchable) {
    return Asset::createImageFromAtals(key, name, touchable);
}

std::shared_ptr<engine::MovieClip> TextureManager::createMovieClip(const std::string& key, const std::string& prefix,
                                                                   double fps, bool touchable, bool addToClock,
                                                                   bool removeAtEndFlag) {
    auto clip = Asset::createMovieClip(key, prefix, fps, touchable);
    if (!clip) return nullptr;
    if (addToClock) engine::Stage::juggler().add(clip);
    if (removeAtEndFlag) removeAtEnd(clip, nullptr);
    return clip;
}

std::shared_ptr<engine::MovieClip> TextureManager::createInGameMovieClip(const std::string& key,
                                                                         const std::string& prefix, double fps,
                                                                         bool touchable, bool removeAtEndFlag,
                                                                         double lifeMs, std::function<void()> onEnd) {
    auto clip = Asset::createMovieClip(key, prefix, fps, touchable);
    if (!clip) return nullptr;
    if (removeAtEndFlag) {
        removeAtEnd(clip, std::move(onEnd));
    } else if (lifeMs > 0 && GameFactory::juggler) {
        // Battle time: the battle clock stands still while the battle is paused.
        std::weak_ptr<engine::MovieClip> weak = clip;
        std::weak_ptr<engine::Juggler> clock = GameFactory::juggler;
        GameFactory::juggler->delayCall(clip, [weak, clock] {
            auto mc = weak.lock();
            if (!mc) return;
            mc->stop();
            mc->removeFromParent();
            mc->dispose();
            if (auto battle = clock.lock()) battle->remove(mc);
        }, lifeMs / 1000);
    }
    return clip;
}

void TextureManager::disposeAtlas(const std::string& key) { Asset::disposeAtlas(key); }

void TextureManager::disposeAll() { Asset::disposeAll(); }

}  // namespace varnholt
