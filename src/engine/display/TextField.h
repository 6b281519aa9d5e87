#pragma once
// A text label: its text drawn into a texture with SDL_ttf and the game's CJK
// font (every font name maps to it) when the text or the style changes, never
// per frame. HTML text may hold colour fragments, <font color='#rrggbb'>…</font>
// (nested fragments allowed), which are drawn as runs of their colour; other
// tags are dropped and &lt; &gt; &amp; &quot; &apos; decoded. Lines wrap at the
// box width (at spaces, or anywhere in CJK text) unless the box grows
// horizontally; "\n" always breaks. A filter (a glow) applies to the drawn text.
//
// A label lays out and draws only what its box shows: the lines its height
// holds, each as wide as the box (a line that does not wrap is cut at the
// edge), and a box that grows with its text grows to MAX_AUTO_WIDTH and
// MAX_AUTO_HEIGHT at most.
// So a text of megabytes costs what a screenful costs; the part shown is the
// text's beginning, cut between characters, and cut() tells that there is more.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

class Texture;

struct HAlign {
    HAlign() = delete;
    static constexpr const char* LEFT = "left";
    static constexpr const char* CENTER = "center";
    static constexpr const char* RIGHT = "right";
};

struct VAlign {
    VAlign() = delete;
    static constexpr const char* TOP = "top";
    static constexpr const char* CENTER = "center";
    static constexpr const char* BOTTOM = "bottom";
};

enum class TextFieldAutoSize { None, Horizontal, Vertical, BothDirections };

class TextField : public DisplayObject {
public:
    // `leading`: extra pixels between lines.
    TextField(int width, int height, std::string text, std::string fontName = "Verdana", double fontSize = 12,
              std::uint32_t color = 0x000000, bool bold = false, double leading = 0);
    ~TextField() override;

    // Why the game's font cannot be used (its path in the message), or "" when
    // it opens. The desktop player asks before it shows anything.
    [[nodiscard]] static std::string fontProblem();

    // The most pixels an autosized box grows to: a little over the screen's
    // width, and a few screens' height for the texts that scroll.
    static constexpr double MAX_AUTO_WIDTH = 1024;
    static constexpr double MAX_AUTO_HEIGHT = 2048;

    // Plain text (tags shown as written).
    [[nodiscard]] const std::string& text() const;
    void setText(std::string text);
    // Text with colour fragments; text() then gives it without the tags.
    [[nodiscard]] const std::string& htmlText() const { return _source; }
    void setHtmlText(std::string html);

    [[nodiscard]] const std::string& fontName() const { return _fontName; }
    void setFontName(std::string name);
    [[nodiscard]] double fontSize() const { return _fontSize; }
    void setFontSize(double size);
    [[nodiscard]] std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb);
    [[nodiscard]] bool bold() const { return _bold; }
    void setBold(bool bold);
    [[nodiscard]] bool underline() const { return _underline; }
    void setUnderline(bool underline);
    [[nodiscard]] const std::string& hAlign() const { return _hAlign; }
    void setHAlign(std::string align);
    [[nodiscard]] const std::string& vAlign() const { return _vAlign; }
    void setVAlign(std::string align);
    [[nodiscard]] TextFieldAutoSize autoSize() const { return _autoSize; }
    void setAutoSize(TextFieldAutoSize mode);
    [[nodiscard]] double leading() const { return _leading; }
    void setLeading(double leading);
    // On: a text cut short ends its last shown line with "…".
    [[nodiscard]] bool ellipsis() const { return _ellipsis; }
    void setEllipsis(bool on);
    // Whether part of the text is not shown (it goes on past the box).
    [[nodiscard]] bool cut() const;

    // The box: setting the width or height sizes the box, it does not scale the text.
    void setWidth(double v) override;
    void setHeight(double v) override;
    // The area the text covers inside the box (own space).
    [[nodiscard]] Rectangle textBounds() const;
    // The text of each line as laid out in the box, top first.
    [[nodiscard]] std::vector<std::string> lineTexts() const;

    [[nodiscard]] Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Renderer& renderer, const RenderState& state) const override;
    void dispose() override;

    // The drawn text (made now when the text or the style changed).
    [[nodiscard]] std::shared_ptr<Texture> texture() const;

private:
    struct Layout;
    void changed();
    void layout() const;

    std::string _source;
    mutable std::string _plain;
    mutable bool _plainDirty = true;
    bool _html = false;
    bool _ellipsis = false;
    mutable bool _cut = false;
    std::string _fontName;
    double _fontSize;
    std::uint32_t _color;
    bool _bold;
    bool _underline = false;
    double _leading;
    std::string _hAlign = HAlign::CENTER;
    std::string _vAlign = VAlign::CENTER;
    TextFieldAutoSize _autoSize = TextFieldAutoSize::None;
    mutable double _boxWidth, _boxHeight;
    mutable bool _dirty = true;
    mutable std::unique_ptr<Layout> _layout;
    mutable std::shared_ptr<Texture> _texture;
};

}  // namespace engine
