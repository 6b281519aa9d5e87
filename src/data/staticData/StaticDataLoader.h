#pragma once
// Loads one design table through its cache copy in the storage folder and hands
// the parsed document to StaticData::initMap. The copy lies at the table's path
// with its first ".xml" removed ("res/data/hero.xml" → "res/data/hero") and holds
//   offset 0   1 byte   random, 0 to 254, ignored
//   offset 1   9 bytes  the version tag, Qel::VERSION in UTF-8
//   offset 10  2 bytes  random, 0 to 254 each, ignored
//   offset 12  …        a zlib stream of the table's XML text, to the end of the file
// The copy is rebuilt from the shipped file when it is missing, too short or of
// another version, or when the caller asks. Everything happens inside run();
// failures show one of three messages on the shared Alert and never reach the
// caller. The same layout serves the level files of the battle.
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/storage/FileStorage.h"

namespace varnholt {

class StaticDataLoader {
public:
    static inline const std::string MSG_NOT_FOUND = "找不到必要的数据文件，请重新安装游戏";
    static inline const std::string MSG_COPY_FAILED = "拷贝文件失败，请检查系统空间是否充足。";
    static inline const std::string MSG_INIT_FAILED = "数据文件初始化失败，请尝试重新安装游戏！";

    // How the table texts are parsed: comments and processing instructions
    // dropped, texts trimmed, text-only elements holding their text themselves.
    static constexpr unsigned PARSE_OPTIONS = pugi::parse_default | pugi::parse_trim_pcdata | pugi::parse_embed_pcdata;

    // The table file's path relative to the application folder, or for a
    // downloaded update the same path in the storage folder.
    explicit StaticDataLoader(std::string path);

    // The table name: the file name without folders and without anything from
    // its first "." on.
    [[nodiscard]] const std::string& dataName() const { return _dataName; }

    // Loads the table; `reload` rebuilds the cache copy first, `fromStorage`
    // takes the source from the storage folder (a downloaded update, whose path
    // must be that of a plain update name).
    void run(bool reload = false, bool fromStorage = false);
    // Whether the last run could not write the cache copy (the copy message showed).
    [[nodiscard]] bool copyFailed() const { return _copyFailed; }

    // Behind the buttons of the messages that ask for a reinstall.
    static void exit();

    // A downloaded update's name comes from a server: only a plain relative
    // table or level name is accepted (ASCII letters, digits, "_" and "-" in
    // parts joined by single "/"). Anything else is refused with a trace line.
    [[nodiscard]] static bool isSafeUpdateName(std::string_view name);
    // "res/data/" + name + ".xml" for an accepted name; nullopt (and the trace
    // line) for a refused one.
    [[nodiscard]] static std::optional<std::string> updatePath(std::string_view name);

    // The cache copy's path in the storage folder for a table path.
    [[nodiscard]] static std::string cachePath(const std::string& path);
    // The twelve-byte header and the compressed text, as written to a cache copy
    // (empty when compression fails).
    [[nodiscard]] static engine::Bytes encodeCache(std::string_view text);
    // The text of a cache copy: its stream after the header, inflated; nullopt
    // for a stream that is damaged or cut short.
    [[nodiscard]] static std::optional<std::string> decodeCache(const engine::Bytes& bytes);

private:
    // Inflates, parses and fills the table; false (with a trace line) on failure.
    [[nodiscard]] bool fillFrom(const engine::Bytes& bytes) const;

    std::string _path;
    std::string _dataName;
    bool _copyFailed = false;
};

}  // namespace varnholt
