#pragma once
// The text detail popup: a framed, titled popup of 680 × 510 with a long text
// in a 420-high vertical scroller, closed by its close button or a tap on the
// dim mask outside it (either hides and disposes it). It shows the help pages
// of the screens ("帮  助") and the story texts of the raid, tower and endless
// screens ("详  情"). Each backslash-"n" pair of a table text is a line break.
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "toolkit/slComponent/MaskClickHidePopup.h"

namespace engine {
class TextField;
}

namespace varnholt {

class GameBtn;
class MyScrollContainer;

class TextDetailPanel : public MaskClickHidePopup {
public:
    static constexpr int W = 680;
    static constexpr int H = 510;
    static constexpr int SCROLL_Y = 70;
    static constexpr int SCROLL_HEIGHT = 420;
    static constexpr int TEXT_WIDTH = 600;

    TextDetailPanel(std::string title, const std::string& text);
    ~TextDetailPanel() override;

    [[nodiscard]] const std::string& title() const { return _title; }
    [[nodiscard]] const std::shared_ptr<engine::TextField>& label() const { return _label; }
    [[nodiscard]] const std::shared_ptr<MyScrollContainer>& scroller() const { return _scroller; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& closeBtn() const { return _closeBtn; }

    void dispose() override;

private:
    std::string _title;
    std::shared_ptr<engine::TextField> _label;
    std::shared_ptr<MyScrollContainer> _scroller;
    std::shared_ptr<GameBtn> _closeBtn;
    engine::ListenerHandle _closeListener;
};

}  // namespace varnholt
