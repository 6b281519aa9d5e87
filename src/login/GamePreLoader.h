#pragma once
// The start-up loader the login screen runs once: the configuration file, the
// menu and battle atlases, the four menu effect sets and the in-battle object
// atlas, then every data table through its storage cache, one table per
// 0.01 s delayed call on the frame clock, last first; last the version
// bookkeeping of the storage folder and, in development builds, the data
// consistency pass. It reports progress as a percentage (10, 30, 35, 40, then
// 60 + 40 × k ÷ n after the k-th of n tables, ending at exactly 100) and then
// completes, once.
//
// A configuration file that cannot be read or parsed stops the loading with
// the reinstall message, whose button ends the game; a failed bookkeeping
// comes back with its "重试" alert until a write succeeds. The other loaders
// complete even when a file is missing (they trace it), so nothing stalls.
//
// Owned by the login screen for one run; every deferred step holds it weakly.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"

namespace varnholt {

// The data of a progress event: `loaded` of `total` (the percentage of 100).
struct LoadProgress {
    double loaded = 0;
    double total = 100;
};

class GamePreLoader : public engine::EventDispatcher, public std::enable_shared_from_this<GamePreLoader> {
public:
    static inline const std::string PROGRESS = "progress";
    static inline const std::string COMPLETE = "complete";
    static inline const std::string MSG_COPY_FAILED = "拷贝文件失败，请检查系统空间是否充足。";
    static inline const std::string LABEL_RETRY = "重试";
    // The pause before each table, seconds.
    static constexpr double TABLE_DELAY = 0.01;

    GamePreLoader();
    ~GamePreLoader() override;

    // Starts the sequence (listeners first); a second call does nothing.
    void setup();

    // The effect sets, in order.
    [[nodiscard]] static const std::vector<std::string>& effects();
    // The tables still to load.
    [[nodiscard]] const std::vector<std::string>& urls() const { return _urls; }
    [[nodiscard]] bool completed() const { return _completed; }

private:
    void onConfigLoaded(const std::string& text);
    // Without a usable configuration the game cannot go on: the reinstall
    // message, whose button ends the game.
    static void showReinstall();
    // Loads one atlas, reports the figure and goes on; an atlas that did not
    // load ends the start, naming it. `key` is the TextureManager member that
    // `init` sets to the atlas's path as it asks for it, and the completion
    // reads it there: the path is known only inside `init`, and an atlas that
    // is registered already completes inside the call. So the member is
    // referred to, never a copy, and a temporary cannot stand for it.
    void atlasStep(void (*init)(std::function<void()>), const std::string& key, double percent,
                   void (GamePreLoader::*next)());
    void atlasStep(void (*init)(std::function<void()>), const std::string&& key, double percent,
                   void (GamePreLoader::*next)()) = delete;
    void loadMainUI();
    void loadEffects();
    void loadIcons();
    void loadInGameUI();
    void loadInGameObj();
    void initTables();
    void loadOneTable();
    void scheduleTable();
    void finishFiles();
    void progress(double percent);
    void diagnostic(const std::string& what);

    std::vector<std::string> _urls;
    unsigned _dataLen = 0;
    unsigned _effectCount = 0;
    std::int64_t _t = 0;
    bool _started = false;
    bool _broken = false;      // a start picture did not load: the start is ending
    bool _copyFailed = false;  // a table's cache copy could not be written
    bool _completed = false;
};

}  // namespace varnholt
