#pragma once
// One row of an automatic run's progress: a floor under way ("挑战中." with
// one to three dots, changing every 0.5 s on the second tween facility), the
// floor passed with its rewards, or the closing "自动挑战已完成。".
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IScrollListItem.h"

namespace varnholt {

class GameLab;

class AutoEndlessProcessItemView : public engine::Sprite, public IScrollListItem {
public:
    static constexpr int W = 560;
    static constexpr int H = 40;
    static constexpr double DOT_SECONDS = 0.5;
    static inline const std::string FINISHED = "自动挑战已完成。";
    static inline const std::string PENDING = "挑战中";

    explicit AutoEndlessProcessItemView(bool finished = false);
    ~AutoEndlessProcessItemView() override;

    // Starts the dots of a pending row (once it is owned).
    void playDots();
    // The floor just passed (the current one, before the step is applied)
    // with the step's rewards; the dots stop.
    void updateData(const nlohmann::json& step);
    void onShown() override {}

    // The reward text of a step or of a summary: each reward in black
    // ("铜钱+", "勾玉+", a consumable's name and "+"; "未知数据" for another
    // kind) followed by "，", then each support item in red followed by "，",
    // the last by "。"; "无" when there is nothing.
    [[nodiscard]] static std::string getHtmlTxt(const nlohmann::json& step);

    [[nodiscard]] bool finished() const { return _finished; }
    [[nodiscard]] const std::shared_ptr<GameLab>& lab() const { return _lab; }

    void dispose() override;

private:
    void nextDots();

    bool _finished;
    int _dots = 1;
    std::shared_ptr<GameLab> _lab;
};

}  // namespace varnholt
