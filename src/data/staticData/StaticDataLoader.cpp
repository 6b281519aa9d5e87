/*
 * Turns a table's XML text into rows by way of a compressed cache copy. run() decides whether the
 * existing copy will do or has to be rebuilt; encodeCache writes the layout and inflateCache reads
 * it back, so the two must change together. fillFrom then inflates, parses and passes the document
 * to StaticData::initMap. When that fails in a run that was not asked to reload, run() calls
 * itself once with a rebuild from the application folder before it gives up with a message.
 */
#include "data/staticData/StaticDataLoader.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <memory>
#include <utility>

#include <pugixml.hpp>

#include "app/Qel.h"
#include "data/staticData/StaticData.h"
#include "engine/core/Trace.h"
#include "engine/crypto/Adler32.h"
#include "toolkit/utils/Random.h"
#include "ui/Alert.h"

namespace varnholt {

using engine::FileStorage;
using engine::Root;

namespace {

constexpr std::size_t kTagOffset = 1;
constexpr std::size_t kTagLength = 9;
// The tag ends at offset 9. encodeCache writes offsets 10 and 11 by literal index, so a change of
// tag length has to move those two as well.
constexpr std::size_t kHeaderLength = 12;
constexpr std::string_view kUpdateFolder = "res/data/";
constexpr std::string_view kXml = ".xml";

// Compares exactly nine bytes with the whole version string. A Qel::VERSION of any other length
// could therefore never match, and the copy would be rebuilt on every run.
bool tagMatches(const engine::Bytes& bytes) {
    if (bytes.size() < kTagOffset + kTagLength) return false;  // too short to hold its tag: out of date
    std::string_view tag(reinterpret_cast<const char*>(bytes.data()) + kTagOffset, kTagLength);
    return tag == Qel::VERSION;
}

// A name for a trace line: printable ASCII only, and not too long.
std::string printable(std::string_view text) {
    std::string out;
    // Works byte by byte: a three-byte UTF-8 character becomes three question marks. Where char is
    // signed, bytes from 0x80 up are negative and fail the first test; where it is unsigned they
    // fail the second.
    for (char c : text.substr(0, 80)) out += c >= 0x20 && c < 0x7f ? c : '?';
    if (text.size() > 80) out += "...";
    return out;
}

std::uint8_t randomByte() { return static_cast<std::uint8_t>(Random::integer(255)); }

}  // namespace

StaticDataLoader::StaticDataLoader(std::string path) : _path(std::move(path)) {
    auto slash = _path.find_last_of('/');
    std::string file = slash == std::string::npos ? _path : _path.substr(slash + 1);
    // A file name without a "." is kept whole, since find then gives npos and substr runs to the
    // end.
    _dataName = file.substr(0, file.find('.'));
}

std::string StaticDataLoader::cachePath(const std::string& path) {
    // The first ".xml" is cut, wherever it stands. Update names cannot contain ".", so for them it
    // is the ending. A path without ".xml" comes back unchanged.
    auto at = path.find(kXml);
    if (at == std::string::npos) return path;
    return path.substr(0, at) + path.substr(at + kXml.size());
}

engine::Bytes StaticDataLoader::encodeCache(std::string_view text) {
    // The buffer starts at zlib's worst case. compress2 takes size as the room available and
    // writes the length used back into it, so the resize below must come after the call.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    engine::Bytes out(kHeaderLength + size);
    out[0] = randomByte();
    std::copy_n(Qel::VERSION.data(), std::min(Qel::VERSION.size(), kTagLength), out.begin() + kTagOffset);
    out[10] = randomByte();
    out[11] = randomByte();
    if (compress2(out.data() + kHeaderLength, &size, reinterpret_cast<const Bytef*>(text.data()),
                  static_cast<uLong>(text.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    out.resize(kHeaderLength + size);
    return out;
}

namespace {

// The inflated text of a cache copy, in a buffer that grows without clearing
// what is not written yet (the text is parsed in place, then dropped).
struct InflatedText {
    // The block comes from malloc and realloc, so it has to go back through free; the default
    // deleter would use delete.
    struct Free {
        void operator()(char* p) const { std::free(p); }
    };
    std::unique_ptr<char, Free> data;
    std::size_t size = 0;
};

// Inflates into one growing buffer and accepts the result only if the stream reached its proper
// end and its sum agrees. The header's tag is not looked at here, so a copy of another version
// still inflates.
std::optional<InflatedText> inflateCache(const engine::Bytes& bytes) {
    if (bytes.size() <= kHeaderLength) return std::nullopt;
    // Our largest table is well under a megabyte: a copy that inflates past this
    // is damaged (or built to exhaust memory) and is treated as unusable.
    constexpr std::size_t kMaxDecodedBytes = std::size_t{64} << 20;
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) return std::nullopt;
    // The stream's check value is compared below, with a faster sum than
    // zlib's; zlib still reads the header and the check value itself.
    const bool checkHere = inflateValidate(&zs, 0) == Z_OK;
    // zlib declares next_in without const by default, but inflate only reads from it.
    zs.next_in = const_cast<Bytef*>(bytes.data() + kHeaderLength);
    zs.avail_in = static_cast<uInt>(bytes.size() - kHeaderLength);
    // The tables shrink to a tenth or so: a first guess of sixteen times mostly
    // holds the whole text.
    std::size_t capacity = std::min(kMaxDecodedBytes, std::max<std::size_t>(4096, std::size_t{zs.avail_in} * 16));
    InflatedText text;
    text.data.reset(static_cast<char*>(std::malloc(capacity)));
    // A failed allocation skips the loop but still passes through inflateEnd, which frees what
    // inflateInit set up.
    int status = text.data ? Z_OK : Z_MEM_ERROR;
    while (status == Z_OK) {
        // The buffer is full and the stream has not ended. For 1000 compressed bytes the first
        // guess is 16000, then 32000, 64000 and so on up to the limit; being full at the limit
        // ends the loop as an error.
        if (zs.total_out == capacity) {
            if (capacity >= kMaxDecodedBytes) {
                status = Z_DATA_ERROR;
                break;
            }
            capacity = std::min(capacity * 2, kMaxDecodedBytes);
            // If realloc fails, the old block is untouched and text.data still frees it. If it
            // succeeds, the old pointer is no longer valid, so it is released without being freed
            // before the new one is taken over.
            char* grown = static_cast<char*>(std::realloc(text.data.get(), capacity));
            if (!grown) {
                status = Z_MEM_ERROR;
                break;
            }
            (void)text.data.release();
            text.data.reset(grown);
        }
        // Worked out afresh on each pass, because realloc may have moved the block.
        zs.next_out = reinterpret_cast<Bytef*>(text.data.get() + zs.total_out);
        zs.avail_out = static_cast<uInt>(capacity - zs.total_out);
        status = inflate(&zs, Z_NO_FLUSH);
        // Out of input before the end of the stream: it was cut short.
        if (status == Z_BUF_ERROR && zs.avail_in == 0) break;
        // Input is left, so only output room was lacking: go round again and let the buffer grow.
        if (status == Z_BUF_ERROR) status = Z_OK;
    }
    text.size = zs.total_out;
    const Bytef* end = zs.next_in;
    inflateEnd(&zs);
    if (status != Z_STREAM_END) return std::nullopt;
    // When zlib would not switch its own check off, it has already compared the sum, and a
    // mismatch ended the loop as a data error. Otherwise next_in stands just past the four check
    // bytes, which is why they begin at end - 4.
    if (checkHere) {
        // The stream ends in the Adler-32 of the text, most significant byte first.
        const Bytef* check = end - 4;
        // Each byte is widened before the shift so that the top one cannot overflow an int. The
        // bytes 0, 0, 0, 1 give 1, the Adler-32 of an empty text.
        const std::uint32_t expected = std::uint32_t{check[0]} << 24 | std::uint32_t{check[1]} << 16 |
                                       std::uint32_t{check[2]} << 8 | std::uint32_t{check[3]};
        if (engine::Adler32::of(text.data.get(), text.size) != expected) return std::nullopt;
    }
    return text;
}

}  // namespace

std::optional<std::string> StaticDataLoader::decodeCache(const engine::Bytes& bytes) {
    auto text = inflateCache(bytes);
    if (!text) return std::nullopt;
    return std::string(text->data.get(), text->size);
}

bool StaticDataLoader::isSafeUpdateName(std::string_view name) {
    if (name.empty() || name.size() > 200) return false;
    // True while the current part has no character yet. "level/12" clears it at "l", sets it at
    // "/" and clears it again at "1", so the name passes; "level/" ends with it set and is
    // refused.
    bool partEmpty = true;
    for (char c : name) {
        if (c == '/') {
            if (partEmpty) return false;  // leading "/" or "//"
            partEmpty = true;
            continue;
        }
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
        partEmpty = false;
    }
    return !partEmpty;  // no trailing "/"
}

std::optional<std::string> StaticDataLoader::updatePath(std::string_view name) {
    if (!isSafeUpdateName(name)) {
        engine::trace("refused data update name \"" + printable(name) + "\"");
        return std::nullopt;
    }
    return std::string(kUpdateFolder) + std::string(name) + std::string(kXml);
}

void StaticDataLoader::exit() { Qel::tryToExitWithStatus(1); }

bool StaticDataLoader::fillFrom(const engine::Bytes& bytes) const {
    // Must be declared before doc: parsing in place leaves the nodes pointing into this buffer,
    // and locals are destroyed in reverse order.
    auto text = inflateCache(bytes);
    if (!text) {
        engine::trace("data cache of " + _path + " is damaged");
        return false;
    }
    pugi::xml_document doc;
    auto parsed = doc.load_buffer_inplace(text->data.get(), text->size, PARSE_OPTIONS, pugi::encoding_utf8);
    if (!parsed || !doc.document_element()) {
        engine::trace("data file " + _path + " is not well-formed XML: " +
                      (parsed ? std::string("no root element") : std::string(parsed.description())));
        return false;
    }
    // An exception from the row classes becomes a plain false, so that run() can still try the
    // shipped file.
    try {
        StaticData::initMap(doc, _dataName);
    } catch (const std::exception& e) {
        engine::trace("data file " + _path + " could not be turned into rows: " + e.what());
        return false;
    }
    return true;
}

void StaticDataLoader::run(bool reload, bool fromStorage) {
    if (fromStorage) {
        std::string_view p = _path;
        // The length must exceed the 13 characters of folder and ending, so at least one is left
        // for the name: "res/data/.xml" is refused, while "res/data/hero.xml" leaves "hero" to be
        // tested.
        bool plain = p.size() > kUpdateFolder.size() + kXml.size() && p.substr(0, kUpdateFolder.size()) == kUpdateFolder &&
                     p.substr(p.size() - kXml.size()) == kXml &&
                     isSafeUpdateName(p.substr(kUpdateFolder.size(), p.size() - kUpdateFolder.size() - kXml.size()));
        if (!plain) {
            engine::trace("refused data update \"" + printable(_path) + "\"");
            return;
        }
    }
    _copyFailed = false;
    const std::string cache = cachePath(_path);
    std::optional<engine::Bytes> bytes;
    // A copy that is missing or cannot be read counts as missing.
    auto readExisting = [&] {
        if (auto r = FileStorage::readBytes(Root::Storage, cache)) bytes = std::move(r.value());
    };

    bool rebuild = reload;
    if (!rebuild) {
        readExisting();
        // An outdated copy stays in bytes on purpose of use: if the rebuild cannot be written, it
        // is what gets loaded below.
        rebuild = !bytes || !tagMatches(*bytes);
    }
    if (rebuild) {
        const Root source = fromStorage ? Root::Storage : Root::Application;
        if (!FileStorage::exists(source, _path)) {
            engine::trace("data file " + _path + " not found");
            Alert::show(MSG_NOT_FOUND, &StaticDataLoader::exit, false, "确定");
            return;
        }
        auto text = FileStorage::readBytes(source, _path);
        engine::Bytes encoded;
        // Starts as a failure carrying the read error, so that failed reads, compression and
        // writes all reach the same branch below.
        engine::Status written = engine::Error{text ? "" : text.error()};
        if (text) {
            encoded = encodeCache(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
            written = encoded.empty() ? engine::Status(engine::Error{"compression failed"})
                                      : FileStorage::write(Root::Storage, cache, encoded);
        }
        if (written) {
            // The rows are filled from the bytes just written, without reading the file back.
            bytes = std::move(encoded);
        } else {
            _copyFailed = true;
            engine::trace("cannot copy data file " + _path + ": " + written.error());
            // The button builds a new loader from a copy of the path, since this one may be gone
            // by the time it is pressed.
            Alert::show(MSG_COPY_FAILED, [path = _path] { StaticDataLoader(path).run(); }, false, "重试");
            // With an older copy in storage, loading goes on behind the message. A reload has not
            // read that copy yet, hence the second chance to read it.
            if (!FileStorage::exists(Root::Storage, cache)) return;
            if (!bytes) readExisting();
        }
    }

    if (bytes && fillFrom(*bytes)) return;
    // The inner call has reload set, so it cannot recurse again. A caller that asked for the
    // reload itself gets the message at once.
    if (!reload) {
        run(true, false);  // once more from the shipped file
        return;
    }
    Alert::show(MSG_INIT_FAILED, &StaticDataLoader::exit, false, "关闭游戏");
}

}  // namespace varnholt
