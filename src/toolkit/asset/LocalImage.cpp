#include "toolkit/asset/LocalImage.h"

#include <charconv>
#include <cmath>

#include "engine/display/DisplayEvent.h"
#include "engine/display/Texture.h"
#include "toolkit/asset/AssetLoader.h"

namespace varnholt {

namespace {

HashMap<std::string, std::shared_ptr<TextureCacheData>>& cache() {
    static HashMap<std::string, std::shared_ptr<TextureCacheData>> entries;
    return entries;
}

// Shared transparent placeholders by size, kept for the run.
HashMap<std::string, std::shared_ptr<engine::Texture>>& blanks() {
    static HashMap<std::string, std::shared_ptr<engine::Texture>> entries;
    return entries;
}

// A number as the game writes it in a text: 256, 179.2.
std::string numberText(double v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

std::shared_ptr<engine::Texture> blankOf(double width, double height) {
    const std::string key = numberText(width) + "$" + numberText(height);
    if (auto found = blanks().getValue(key)) return found;
    auto blank = engine::Texture::empty(std::max(1, static_cast<int>(std::ceil(width))),
                                        std::max(1, static_cast<int>(std::ceil(height))));
    blanks().add(key, blank);
    return blank;
}

// The text between the URL's first and second "." names the kind of picture.
bool namesAtf(const std::string& url) {
    const auto first = url.find('.');
    if (first == std::string::npos) return false;
    const auto second = url.find('.', first + 1);
    return url.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1) == "atf";
}

}  // namespace

LocalImage::LocalImage(std::string url, double width, double height, std::shared_ptr<engine::Texture> placeholder,
                       bool disposeWhenRemove, bool useMipMaps)
    : engine::Image(placeholder ? placeholder : blankOf(width, height)),
      _url(std::move(url)),
      _width(width),
      _height(height),
      _placeholder(placeholder ? placeholder : blankOf(width, height)),
      _ownPlaceholder(placeholder != nullptr),
      _disposeWhenRemove(disposeWhenRemove),
      _useMipMaps(useMipMaps),
      _isAtf(namesAtf(_url)) {
    if (auto entry = getCache(_url)) {
        _keepsUse = true;
        showCached(entry);
        return;
    }
    showAtSize();
    if (_disposeWhenRemove) {
        // Listeners on the image itself go with it: capturing this is safe.
        addEventListener(engine::DisplayEvent::ADDED_TO_STAGE, [this](engine::Event&) { onAddedToStage(); });
        addEventListener(engine::DisplayEvent::REMOVED_FROM_STAGE, [this](engine::Event&) { onRemovedFromStage(); });
    } else {
        load(_url);
    }
}

LocalImage::~LocalImage() { _pending.reset(); }

void LocalImage::onAddedToStage() { load(_url); }

void LocalImage::onRemovedFromStage() {
    if (_disposed) return;  // disposing takes the image off the stage and gives nothing back
    _pending.reset();
    showPlaceholder();
    giveBackUse();
}

void LocalImage::load(const std::string& url) {
    if (url.empty() || _disposed) return;
    if (url != _url) {
        // Another picture: the earlier one is let go as on leaving the stage.
        _pending.reset();
        // The texture shown may go with the use: show the placeholder until the
        // new picture is there.
        if (giveBackUse()) showPlaceholder();
        _holdsUse = false;  // a use kept for life stays counted in its entry
        _url = url;
    }
    if (_holdsUse) return;  // already showing this URL's cached picture
    if (auto entry = getCache(url)) {
        showCached(entry);
        return;
    }
    read(url);
}

void LocalImage::read(const std::string& url) {
    // A read still under way is superseded.
    _pending = std::make_shared<PendingRead>(PendingRead{this, url});
    std::weak_ptr<PendingRead> ticket = _pending;
    engine::FileStorage::readBytesAsync(engine::Root::Application, AssetLoader::pictureFileOf(url),
                                        [ticket](engine::Result<engine::Bytes> bytes) {
                                            auto pending = ticket.lock();
                                            if (!pending) return;  // stopped listening
                                            pending->image->arrived(pending->url, std::move(bytes));
                                        });
}

void LocalImage::arrived(const std::string& url, engine::Result<engine::Bytes> bytes) {
    _pending.reset();
    // Another image of the URL finished first.
    if (auto entry = getCache(url)) {
        showCached(entry);
        return;
    }
    if (!bytes) {
        showFailed();
        return;
    }
    // A compressed picture is only made while the image is on the stage; it reads
    // again at its next stage entry.
    if (_isAtf && !stage()) return;
    auto texture = engine::Texture::fromEncoded(bytes.value());
    if (!texture) {
        showFailed();
        return;
    }
    auto entry = std::make_shared<TextureCacheData>(texture.value(), 1);
    cache().add(url, entry);
    _holdsUse = true;
    setTexture(entry->texture);
    readjustSize();
    showAtSize();
}

void LocalImage::showCached(const std::shared_ptr<TextureCacheData>& entry) {
    entry->useCount += 1;
    _holdsUse = true;
    setTexture(entry->texture);
    readjustSize();
    showAtSize();
}

void LocalImage::showFailed() {
    // At the image's current size; nothing is cached and no use is held.
    if (_failed) _failed->dispose();
    _failed = engine::Texture::fromColor(40, 40, 0xFFFFFFFF);
    setTexture(_failed);
}

void LocalImage::showPlaceholder() {
    setTexture(_placeholder);
    readjustSize();
    showAtSize();
    if (_failed) {
        _failed->dispose();
        _failed.reset();
    }
}

bool LocalImage::giveBackUse() {
    if (!_holdsUse || _keepsUse) return false;
    _holdsUse = false;
    auto entry = getCache(_url);
    if (!entry) return false;
    entry->useCount -= 1;
    if (entry->useCount > 0) return false;
    cache().remove(_url);
    entry->dispose();
    return true;
}

void LocalImage::showAtSize() {
    if (_width > 0) setWidth(_width);
    if (_height > 0) setHeight(_height);
}

void LocalImage::dispose() {
    if (_disposed) return;
    _disposed = true;
    _pending.reset();
    if (_ownPlaceholder && _placeholder) _placeholder->dispose();
    if (_failed) _failed->dispose();
    removeFromParent();
    engine::Image::dispose();
}

std::shared_ptr<TextureCacheData> LocalImage::getCache(const std::string& url) { return cache().getValue(url); }

void LocalImage::disposeAll() {
    for (const auto& entry : cache().getValues())
        if (entry) entry->dispose();
    cache().clear();
}

}  // namespace varnholt
