/*
 * Turns a label's text into a texture the size of its box. The work runs in stages, and only when
 * a result is asked for: the source is read glyph by glyph with its colours, the glyphs are broken
 * into lines, and each line's runs are drawn with SDL_ttf. A setter that changes something marks
 * the results stale, and the next const call that needs them rebuilds them, which is why box size,
 * layout and texture are mutable. Layout has to come before drawing, because an autosized box gets
 * its size there. Labels share their opened fonts through one cache.
 */
#include "engine/display/TextField.h"
#include "engine/display/detail/GameFontFile.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Trace.h"
#include "engine/display/Color.h"
#include "engine/display/Image.h"
#include "engine/display/Renderer.h"
#include "engine/display/Texture.h"
#include "engine/storage/FileStorage.h"

namespace engine {

namespace {

// Space kept free around the text inside the box, on every side.
constexpr double kGutter = 2;
constexpr const char* kFontFile = "res/fonts/wqy-microhei.ttc";
// Ends the last line shown of a text cut short, where the label asks for it.
const std::string kEllipsis = "…";

// Fonts by pixel size and boldness, opened on first use and kept for the run.
struct FontCache {
    // SDL_ttf keeps the style inside the font object, so the key also holds the underline flag:
    // plain and underlined text of one size need separate entries.
    std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts;
    bool reported = false;
    ~FontCache() {
        // Fonts have to be closed before TTF_Quit shuts down the library they belong to.
        for (auto& [key, f] : fonts) TTF_CloseFont(f);
        if (!fonts.empty()) TTF_Quit();
    }
};

FontCache& fontCache() {
    static FontCache cache;
    return cache;
}

std::filesystem::path fontPath() { return FileStorage::rootDir(Root::Application) / kFontFile; }

TTF_Font* font(int size, bool bold, bool underline) {
    auto& cache = fontCache();
    auto& fonts = cache.fonts;
    bool& reported = cache.reported;
    // Clamped before the key is built, so sizes 512 and 600 share one entry instead of opening the
    // same font twice.
    size = std::clamp(size, 1, 512);
    auto key = std::make_tuple(size, bold, underline);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    // A failure is traced once for the run, but nothing is cached for it: each later call tries
    // again, and callers must be ready for null.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        if (!reported) trace(std::string("cannot start the text renderer: ") + TTF_GetError());
        reported = true;
        return nullptr;
    }
    const auto path = fontPath();
    TTF_Font* f = TTF_OpenFontIndex(path.string().c_str(), size, 0);
    if (!f) {
        if (!reported) trace("cannot open the font " + path.string() + ": " + TTF_GetError());
        reported = true;
        return nullptr;
    }
    TTF_SetFontStyle(f, (bold ? TTF_STYLE_BOLD : 0) | (underline ? TTF_STYLE_UNDERLINE : 0));
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts[key] = f;
    return f;
}

struct Glyph {
    std::string utf8;
    char32_t code;
    Color color;
};

// Decodes one UTF-8 sequence at text[i]; a broken byte becomes U+FFFD.
char32_t decode(const std::string& text, std::size_t& i, std::string& bytes) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length, and 0 marks a byte that cannot start a sequence. For E4 B8
    // AD the length is 3 and the lead keeps 0xE4 & 0x0F = 4; adding six bits from each following
    // byte gives 0x138, then 0x4E2D.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + std::size_t(len) > text.size()) {
        ++i;
        bytes = "\xEF\xBF\xBD";
        return 0xFFFD;
    }
    char32_t code = len == 1 ? c : c & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        unsigned char n = static_cast<unsigned char>(text[i + std::size_t(k)]);
        // Only the lead byte is passed over, so the byte that broke the sequence is decoded on its
        // own: C3 41 gives U+FFFD and then 'A'.
        if ((n >> 6) != 2) {
            ++i;
            bytes = "\xEF\xBF\xBD";
            return 0xFFFD;
        }
        code = (code << 6) | (n & 0x3F);
    }
    bytes.assign(text, i, std::size_t(len));
    i += std::size_t(len);
    return code;
}

// Takes "#ff8000", "0xff8000" or "ff8000". Anything but six hex digits after the prefix gives no
// colour, and the caller then keeps the one in force.
std::optional<Color> parseColor(std::string_view v) {
    if (!v.empty() && v.front() == '#') v.remove_prefix(1);
    else if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) v.remove_prefix(2);
    if (v.size() != 6) return std::nullopt;
    std::uint32_t value = 0;
    for (char ch : v) {
        int d = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0'
                : (ch >= 'a' && ch <= 'f')                    ? ch - 'a' + 10
                : (ch >= 'A' && ch <= 'F')                    ? ch - 'A' + 10
                                                              : -1;
        if (d < 0) return std::nullopt;
        value = value * 16 + std::uint32_t(d);
    }
    return Color::rgb(value);
}

// Reads the glyphs of a text one at a time, with colour fragments applied when
// `html`, so that a label takes no more of a long text than it shows.
class GlyphReader {
public:
    // The text is held by reference, so the string must outlive the reader and stay unchanged
    // while it reads. The base colour is the bottom of the stack.
    GlyphReader(const std::string& text, bool html, Color base) : _text(text), _html(html), _colors{base} {}

    // The next glyph; false at the end of the text.
    bool next(Glyph& out) {
        if (!next(out.utf8, out.code)) return false;
        out.color = _colors.back();
        return true;
    }

    // The next glyph's bytes and code point; false at the end of the text.
    bool next(std::string& bytes, char32_t& code) {
        while (_i < _text.size()) {
            if (_html && _text[_i] == '<') {
                const auto close = closeOf(_i);
                // A '<' that no '>' follows is not a tag, so it is given out as an ordinary
                // character.
                if (close == std::string::npos) {
                    ++_i;
                    bytes = "<";
                    code = '<';
                    return true;
                }
                const bool lineBreak = tag(std::string_view(_text).substr(_i + 1, close - _i - 1));
                _i = close + 1;
                if (lineBreak) {
                    bytes = "\n";
                    code = '\n';
                    return true;
                }
                continue;
            }
            if (_html && _text[_i] == '&') {
                // Each entity is decoded once and then passed over, so "&amp;lt;" comes out as the
                // text "&lt;" and not as '<'. An entity that is not in the table, such as
                // "&nbsp;", is shown as written.
                static const std::pair<std::string_view, char> kEntities[] = {
                    {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
                const auto at = std::find_if(std::begin(kEntities), std::end(kEntities),
                                             [&](const auto& e) { return _text.compare(_i, e.first.size(), e.first) == 0; });
                if (at != std::end(kEntities)) {
                    _i += at->first.size();
                    bytes.assign(1, at->second);
                    code = char32_t(at->second);
                    return true;
                }
            }
            code = decode(_text, _i, bytes);
            // A NUL would end the text for the text renderer; a CR is part of a line break.
            if (code == '\r' || code == 0) continue;
            return true;
        }
        return false;
    }

    // Passes over the rest of the line without making glyphs (colour
    // fragments still open and close); true when a line follows. It searches
    // rather than reads: a line cut at the box's edge may be megabytes long.
    bool skipLine() {
        for (;;) {
            const auto nl = _text.find('\n', _i);
            const auto end = nl == std::string::npos ? _text.size() : nl;
            while (_html) {
                const auto lt = _text.find('<', _i);
                if (lt >= end) break;
                const auto close = closeOf(lt);
                if (close == std::string::npos) break;  // no tag follows: the rest is text
                _i = close + 1;
                if (tag(std::string_view(_text).substr(lt + 1, close - lt - 1))) return true;
                if (_i > end) break;  // the tag held the line break
            }
            // A tag that reached past the newline found above makes `nl` and `end` stale, so the
            // search starts again behind that tag.
            if (_i > end) continue;
            _i = nl == std::string::npos ? _text.size() : nl + 1;
            return nl != std::string::npos;
        }
    }

private:
    // The '>' that ends a tag begun at `at`; once none is left, none is looked for again.
    std::size_t closeOf(std::size_t at) {
        // This holds because the reader only moves forward. Without it, every '<' in a text that
        // has no '>' would scan to the end again.
        if (_noCloseLeft) return std::string::npos;
        const auto close = _text.find('>', at);
        _noCloseLeft = close == std::string::npos;
        return close;
    }

    // Applies a tag's colour; true for a line break.
    bool tag(std::string_view tag) {
        // The lowercase copy serves to recognise the tag, and its first 64 bytes are enough for
        // that. The colour value is taken from `tag` itself, where the offsets are the same.
        std::string lower(tag.substr(0, std::min<std::size_t>(tag.size(), 64)));
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower.starts_with("font")) {
            Color c = _colors.back();
            const auto at = lower.find("color");
            if (at != std::string::npos) {
                const auto q = tag.find_first_of("'\"", at);
                if (q != std::string::npos) {
                    const auto q2 = tag.find(tag[q], q + 1);
                    if (q2 != std::string::npos)
                        if (auto parsed = parseColor(tag.substr(q + 1, q2 - q - 1))) c = *parsed;
                }
            }
            // Pushed even when no colour was given or it could not be parsed, so that each closing
            // tag takes off what its own opening tag put on.
            _colors.push_back(c);
        } else if (lower.starts_with("/font")) {
            // The base colour is never popped, so a surplus closing tag changes nothing and back()
            // stays valid.
            if (_colors.size() > 1) _colors.pop_back();
        } else if (lower == "br" || lower == "br/" || lower == "br /") {
            return true;
        }
        return false;
    }

    const std::string& _text;
    bool _html;
    std::size_t _i = 0;
    bool _noCloseLeft = false;
    std::vector<Color> _colors;
};

// True for code points in the East Asian blocks, for example 0x4E2D, next to which a line may
// break without a space.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F);
}

// Punctuation that closes what comes before it: a line never begins with it,
// so a wrap takes the character before it along to the next line.
bool closesPrevious(char32_t c) {
    switch (c) {
        case U'。': case U'，': case U'、': case U'．': case U'！': case U'？': case U'；': case U'：':
        case U'）': case U'」': case U'』': case U'》': case U'〉': case U'】': case U'〕': case U'”':
        case U'’': case U'…': case U'～': case U'·': case U'.': case U',': case U'!': case U'?':
        case U';': case U':': case U')': case U']': case U'}':
            return true;
        default:
            return false;
    }
}

int widthOf(TTF_Font* f, const std::string& utf8) {
    int w = 0, h = 0;
    if (!utf8.empty()) TTF_SizeUTF8(f, utf8.c_str(), &w, &h);
    return w;
}

// How many of the glyphs [from, to) fit in `width` pixels, measured together.
std::size_t fitting(TTF_Font* f, const std::vector<Glyph>& glyphs, std::size_t from, std::size_t to, double width) {
    // Measured as one string because kerning can make it differ from the sum of single widths.
    // SDL_ttf counts characters, which matches the glyph entries since each holds one code point.
    // A failed measurement returns 0, and layout() still puts a glyph on the line.
    std::string text;
    for (std::size_t k = from; k < to; ++k) text += glyphs[k].utf8;
    int extent = 0, count = 0;
    if (TTF_MeasureUTF8(f, text.c_str(), std::max(0, static_cast<int>(width)), &extent, &count) != 0) return 0;
    return std::min(to - from, static_cast<std::size_t>(std::max(0, count)));
}

}  // namespace

struct TextField::Layout {
    // A stretch of one colour within a line, the unit that is drawn in one call; `x` counts from
    // the line's left end, before alignment.
    struct Run {
        std::string utf8;
        Color color;
        double x;
    };
    struct Line {
        std::vector<Run> runs;
        double width = 0;
    };
    std::vector<Line> lines;
    // Width of the widest line. textBounds() places the whole block by it, while texture() aligns
    // each line by its own width.
    double textWidth = 0;
    double textHeight = 0;
    double lineHeight = 0;
};

// Out-of-range arguments are replaced, not refused: a font size that is not above 0 becomes 12, a
// negative box side becomes 0, and a colour such as 0xFF336699 loses its top byte and becomes
// 0x336699.
TextField::TextField(int width, int height, std::string text, std::string fontName, double fontSize,
                     std::uint32_t color, bool bold, double leading)
    : _source(std::move(text)), _fontName(std::move(fontName)), _fontSize(fontSize > 0 ? fontSize : 12),
      _color(color & 0xFFFFFF), _bold(bold), _leading(leading), _boxWidth(std::max(0, width)),
      _boxHeight(std::max(0, height)) {}

TextField::~TextField() = default;

std::filesystem::path detail::gameFontFile() { return fontPath(); }

// Opens the font afresh instead of going through the cache, and closes it again, so the answer
// reflects the file as it is now. The text renderer stays started afterwards.
std::string TextField::fontProblem() {
    if (!TTF_WasInit() && TTF_Init() != 0) return std::string("cannot start the text renderer: ") + TTF_GetError();
    const auto path = fontPath();
    TTF_Font* f = TTF_OpenFontIndex(path.string().c_str(), 12, 0);
    if (!f) return "the font " + path.string() + " is missing or unreadable (" + TTF_GetError() + ")";
    TTF_CloseFont(f);
    return "";
}

// A plain source is returned as stored. For HTML, the copy without tags is made at the first
// request and kept until changed() marks it stale, so repeated calls do not parse again.
const std::string& TextField::text() const {
    if (!_html) return _source;
    if (_plainDirty) {
        _plain.clear();
        _plain.reserve(_source.size());
        GlyphReader reader(_source, true, Color::rgb(_color));
        std::string bytes;
        for (char32_t code = 0; reader.next(bytes, code);) _plain += bytes;
        _plainDirty = false;
    }
    return _plain;
}

// Every setter that alters the text or its look has to end here. The old layout object stays until
// layout() replaces it, but the texture is dropped at once, since texture() returns whatever it
// finds.
void TextField::changed() {
    _dirty = true;
    _plainDirty = true;
    _texture.reset();
    setRequiresRedraw();
}

void TextField::setText(std::string text) {
    // The same string still counts as a change when it was HTML before, because its tags now have
    // to appear as written.
    if (!_html && text == _source) return;
    _source = std::move(text);
    _html = false;
    changed();
}

void TextField::setHtmlText(std::string html) {
    if (_html && html == _source) return;
    _source = std::move(html);
    _html = true;
    changed();
}

void TextField::setFontName(std::string name) {
    _fontName = std::move(name);
    changed();
}
void TextField::setFontSize(double size) {
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(size > 0)) return;
    _fontSize = size;
    changed();
}
void TextField::setColor(std::uint32_t rgb) {
    _color = rgb & 0xFFFFFF;
    changed();
}
void TextField::setBold(bool bold) {
    _bold = bold;
    changed();
}
void TextField::setUnderline(bool underline) {
    _underline = underline;
    changed();
}
void TextField::setHAlign(std::string align) {
    _hAlign = std::move(align);
    changed();
}
void TextField::setVAlign(std::string align) {
    _vAlign = std::move(align);
    changed();
}
void TextField::setAutoSize(TextFieldAutoSize mode) {
    _autoSize = mode;
    changed();
}
void TextField::setLeading(double leading) {
    _leading = leading;
    changed();
}

// In a mode that grows sideways this value does not last: the next layout() computes the width
// from the text again.
void TextField::setWidth(double v) {
    _boxWidth = std::max(0.0, v);
    changed();
}

void TextField::setHeight(double v) {
    _boxHeight = std::max(0.0, v);
    changed();
}

// Splits the source into lines of coloured runs and sizes the box if it grows. The first loop
// reads only as many glyphs as it needs and cuts them into lines until the text ends or the box is
// full; the second trims each line, adds the ellipsis and measures the runs. It is const because
// getters call it, so it writes to mutable members only.
void TextField::layout() const {
    // Both are tested because dispose() drops the layout without setting `_dirty`.
    if (!_dirty && _layout) return;
    _layout = std::make_unique<Layout>();
    _dirty = false;
    _cut = false;
    TTF_Font* f = font(static_cast<int>(std::lround(_fontSize)), _bold, _underline);
    // Without a font the layout stays empty but counts as done, so the label has no lines until a
    // change or dispose() causes another attempt.
    if (!f) return;
    Layout& L = *_layout;
    L.lineHeight = TTF_FontLineSkip(f) + _leading;
    const bool wraps = _autoSize == TextFieldAutoSize::None || _autoSize == TextFieldAutoSize::Vertical;
    const bool growsWide = _autoSize == TextFieldAutoSize::Horizontal || _autoSize == TextFieldAutoSize::BothDirections;
    const bool growsTall = _autoSize == TextFieldAutoSize::Vertical || _autoSize == TextFieldAutoSize::BothDirections;
    // What the box can show: lines of this width, as many as its height holds.
    const double lineWidth = std::max(1.0, (growsWide ? MAX_AUTO_WIDTH : _boxWidth) - 2 * kGutter);
    const double boxHeight = growsTall ? MAX_AUTO_HEIGHT : _boxHeight;
    // The last line needs no leading below it, so one leading is added back before dividing. A box
    // of 100 with a line height of 20, of which 4 is leading, holds (100 - 4 + 4) / 20 = 5 lines,
    // covering 5 * 20 - 4 = 96 pixels. At least one line is always laid out.
    const auto maxLines = static_cast<std::size_t>(
        std::max(1.0, std::floor((boxHeight - 2 * kGutter + _leading) / std::max(1.0, L.lineHeight))));
    // Glyphs are read about a line's worth at a time: as many as narrow glyphs would fill.
    const auto perLine = static_cast<std::size_t>(lineWidth / std::max(1.0, _fontSize / 4)) + 2;

    GlyphReader reader(_source, _html, Color::rgb(_color));
    std::vector<Glyph> para;  // the glyphs read of the current paragraph, from the current line on
    std::size_t at = 0;       // where the current line begins in `para`
    bool paraEnds = false;    // `para` holds the rest of its paragraph
    bool more = true;         // a paragraph follows the current one
    // Makes sure at least `count` glyphs are held from `at` on, unless the paragraph ends first.
    // The newline itself is consumed but not stored, and only the end of the text clears `more`.
    const auto fill = [&](std::size_t count) {
        Glyph g;
        while (!paraEnds && para.size() - at < count) {
            if (!reader.next(g)) {
                paraEnds = true;
                more = false;
            } else if (g.code == '\n') {
                paraEnds = true;
            } else {
                para.push_back(std::move(g));
            }
        }
    };

    std::vector<std::vector<Glyph>> lines;
    for (;;) {
        // The glyphs that fit the line's width, measured together; read on
        // while all fit and the paragraph goes on.
        std::size_t want = perLine, fit = 0;
        // For a box 100 wide and size 12, a line is 96 pixels and the first read is 96 / 3 + 2 =
        // 34 glyphs. If all of them fit, 68 are tried, then 136; doubling keeps the number of
        // measurements small.
        for (;;) {
            fill(want);
            fit = fitting(f, para, at, para.size(), lineWidth);
            if (fit < para.size() - at || paraEnds) break;
            want *= 2;
        }
        std::size_t end = para.size();  // the line is para[at, end)
        bool endsParagraph = true;
        if (fit < para.size() - at) {
            if (!wraps) {
                // The glyph at the edge is drawn in part; the rest of the line is passed over.
                end = at + fit + 1;
                _cut = true;
                // If the paragraph was already read to its end, fill() has set `more` and the
                // reader stands behind the newline; skipping then would swallow the next line.
                if (!paraEnds) more = reader.skipLine();
            } else {
                // Spaces at the edge stay on the line; the line keeps at least one glyph.
                std::size_t m = at + std::max<std::size_t>(fit, 1);
                for (;;) {
                    while (m < para.size() && para[m].code == ' ') ++m;
                    // The spaces may run on past what has been read, so more is fetched until a
                    // non-space turns up or the paragraph ends.
                    if (m < para.size() || paraEnds) break;
                    fill(m - at + perLine);
                }
                if (m < para.size()) {
                    // Break after the last space unless the text can break anywhere
                    // here; closing punctuation stays with the character before it.
                    std::size_t cut = m;
                    // With the edge inside "world" of "hello world", the search goes back to the
                    // space and cuts behind it. A single word wider than the line finds no such
                    // place and is split at `m`.
                    if (!breaksAnywhere(para[m].code))
                        for (std::size_t k = m; k-- > at;)
                            if (para[k].code == ' ' || breaksAnywhere(para[k].code)) {
                                cut = k + 1;
                                break;
                            }
                    while (cut > at + 1 && closesPrevious(para[cut].code)) --cut;
                    // Here `cut` is at least at + 1, so every pass takes a glyph and the outer
                    // loop cannot stall.
                    end = cut;
                    endsParagraph = false;
                }
            }
        }
        // The moved glyphs leave emptied entries in `para`. They are not read again, because `at`
        // steps past them or `para` is cleared below.
        lines.emplace_back(std::make_move_iterator(para.begin() + std::ptrdiff_t(at)),
                           std::make_move_iterator(para.begin() + std::ptrdiff_t(end)));
        if (endsParagraph) {
            if (!more) break;
            para.clear();
            at = 0;
            paraEnds = false;
        } else {
            at = end;
            // Erasing shifts all the glyphs that remain, so it waits until more than half are used
            // up instead of running after each line.
            if (at > para.size() / 2) {
                para.erase(para.begin(), para.begin() + std::ptrdiff_t(at));
                at = 0;
            }
        }
        // Reached only when something follows this line, since the end of the text has already
        // left the loop. A full box here therefore means the text was cut.
        if (lines.size() == maxLines) {
            _cut = true;
            break;
        }
    }

    for (std::size_t li = 0; li < lines.size(); ++li) {
        auto& glyphs = lines[li];
        const bool last = li + 1 == lines.size();
        // Trailing spaces of a line that text follows take no room.
        if (!last || _cut)
            while (!glyphs.empty() && glyphs.back().code == ' ') glyphs.pop_back();
        if (last && _cut && _ellipsis) {
            const int ellipsisWidth = widthOf(f, kEllipsis);
            // Room for the ellipsis is taken from the line first: with 96 pixels and an ellipsis
            // of 11, glyphs are kept while they fit in 85. Spaces before it are dropped, and it
            // takes the colour of the last glyph kept.
            std::size_t keep = fitting(f, glyphs, 0, glyphs.size(), lineWidth - ellipsisWidth);
            while (keep > 0 && glyphs[keep - 1].code == ' ') --keep;
            const Color c = glyphs.empty() ? Color::rgb(_color) : glyphs[keep > 0 ? keep - 1 : 0].color;
            glyphs.resize(keep);
            glyphs.push_back({kEllipsis, U'…', c});
        }
        Layout::Line line;
        for (const Glyph& g : glyphs) {
            // Neighbouring glyphs of equal colour are joined, so a line of one colour is a single
            // run and keeps its kerning when drawn.
            if (line.runs.empty() || !(line.runs.back().color == g.color)) line.runs.push_back({"", g.color, 0});
            line.runs.back().utf8 += g.utf8;
        }
        // Runs are measured whole: kerning inside a run makes it a little narrower.
        double pos = 0;
        // Each run starts where the one before it ends: runs 30 and 20 wide get x = 0 and 30, and
        // the line is 50 wide.
        for (auto& run : line.runs) {
            run.x = pos;
            pos += widthOf(f, run.utf8);
        }
        line.width = pos;
        L.textWidth = std::max(L.textWidth, line.width);
        L.lines.push_back(std::move(line));
    }
    // Takes off the leading counted below the last line, so vertical centring is not pushed
    // upwards by it.
    L.textHeight = L.lines.size() * L.lineHeight - (L.lines.empty() ? 0 : _leading);
    // The box is overwritten here, so code that reads `_boxWidth` or `_boxHeight` of an autosized
    // label must call layout() first.
    if (growsWide) _boxWidth = std::min(MAX_AUTO_WIDTH, std::ceil(L.textWidth + 2 * kGutter));
    if (growsTall) _boxHeight = std::min(MAX_AUTO_HEIGHT, std::ceil(L.textHeight + 2 * kGutter));
}

bool TextField::cut() const {
    layout();
    return _cut;
}

void TextField::setEllipsis(bool on) {
    if (on == _ellipsis) return;
    _ellipsis = on;
    changed();
}

// Left and top are the fallback: an alignment string that is neither the centre nor the far side
// leaves the text at the gutter.
Rectangle TextField::textBounds() const {
    layout();
    const Layout& L = *_layout;
    double x = kGutter, y = kGutter;
    if (_hAlign == HAlign::CENTER) x = (_boxWidth - L.textWidth) / 2;
    else if (_hAlign == HAlign::RIGHT) x = _boxWidth - kGutter - L.textWidth;
    if (_vAlign == VAlign::CENTER) y = (_boxHeight - L.textHeight) / 2;
    else if (_vAlign == VAlign::BOTTOM) y = _boxHeight - kGutter - L.textHeight;
    return {x, y, L.textWidth, L.textHeight};
}

std::vector<std::string> TextField::lineTexts() const {
    layout();
    std::vector<std::string> out;
    for (const auto& line : _layout->lines) {
        std::string text;
        for (const auto& run : line.runs) text += run.utf8;
        out.push_back(std::move(text));
    }
    return out;
}

// Draws the laid-out lines into a pixel buffer of the box's size and keeps the resulting texture
// until the next change. layout() goes first because it may still resize the box. Without a font
// the result is a texture with no text drawn in it.
std::shared_ptr<Texture> TextField::texture() const {
    layout();
    if (_texture) return _texture;
    const Layout& L = *_layout;
    const int w = std::max(1, static_cast<int>(std::ceil(_boxWidth)));
    const int h = std::max(1, static_cast<int>(std::ceil(_boxHeight)));
    Pixels px(w, h);
    TTF_Font* f = font(static_cast<int>(std::lround(_fontSize)), _bold, _underline);
    const Rectangle tb = textBounds();
    for (std::size_t li = 0; f && li < L.lines.size(); ++li) {
        const auto& line = L.lines[li];
        double lx = kGutter;
        if (_hAlign == HAlign::CENTER) lx = (_boxWidth - line.width) / 2;
        else if (_hAlign == HAlign::RIGHT) lx = _boxWidth - kGutter - line.width;
        // The block's top from textBounds() already includes the vertical alignment; lines then
        // follow at a fixed distance.
        const double ly = tb.y + li * L.lineHeight;
        for (const auto& run : line.runs) {
            if (run.utf8.empty()) continue;
            SDL_Color c{run.color.r, run.color.g, run.color.b, 255};
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.utf8.c_str(), c);
            if (!s) continue;
            // SDL_ttf's surface has its own channel order. This conversion fixes the bytes as R,
            // G, B, A, which the blending below relies on when it reads sp[0] to sp[3].
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
            if (!rgba) continue;
            SDL_LockSurface(rgba);
            const int ox = static_cast<int>(std::lround(lx + run.x)), oy = static_cast<int>(std::lround(ly));
            for (int y = 0; y < rgba->h; ++y) {
                const int ty = oy + y;
                // Glyphs may reach outside the box, such as the one cut at the edge of an
                // unwrapped line. The checks on `ty` and `tx` keep writes inside the pixel buffer.
                if (ty < 0 || ty >= h) continue;
                const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch;
                for (int x = 0; x < rgba->w; ++x) {
                    const int tx = ox + x;
                    if (tx < 0 || tx >= w) continue;
                    const std::uint8_t* sp = row + x * 4;
                    // Skipping clear pixels also keeps `oa` above zero in the division below. On
                    // an untouched pixel with da = 0, oa equals sa and the source colour is stored
                    // unchanged.
                    if (sp[3] == 0) continue;
                    std::uint8_t* dp = px.at(tx, ty);
                    // Source over destination (straight alpha).
                    double sa = sp[3] / 255.0, da = dp[3] / 255.0, oa = sa + da * (1 - sa);
                    for (int k = 0; k < 3; ++k)
                        dp[k] = static_cast<std::uint8_t>(std::lround((sp[k] * sa + dp[k] * da * (1 - sa)) / oa));
                    dp[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
                }
            }
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(rgba);
        }
    }
    _texture = Texture::fromPixels(std::move(px));
    return _texture;
}

Rectangle TextField::getBounds(const DisplayObject* targetSpace) const {
    // A fixed box is known without laying out the text, so only autosized labels pay for it here.
    if (_autoSize != TextFieldAutoSize::None) layout();
    Rectangle box(0, 0, _boxWidth, _boxHeight);
    if (targetSpace == this) return box;
    return getTransformationMatrix(targetSpace).transformBounds(box);
}

// Draws the cached texture as one quad in the label's own space, so the text is rendered again
// only if a change has dropped that texture.
void TextField::render(Renderer& renderer, const RenderState& state) const {
    auto tex = texture();
    if (!tex) return;
    std::array<Color, 4> white;
    Vertex v[4];
    if (state.filters.empty()) {
        Image::buildQuad(v, state.matrix, 0, 0, tex->width(), tex->height(), 0, 0, 1, 1, white, state.alpha);
        renderer.addQuad(v, tex->data(), state.blend);
    } else {
        auto f = tex->filtered(state.filters.toVector());
        if (!f.texture) return;
        // The filtered picture is larger than the box by its padding, so the quad starts that far
        // up and left. With a padding of 6 it begins at (-6, -6), and the text stays where it
        // would be without the filter.
        Image::buildQuad(v, state.matrix, -f.padding, -f.padding, f.texture->width(), f.texture->height(), 0, 0, 1, 1,
                         white, state.alpha);
        renderer.addQuad(v, f.texture->data(), state.blend);
    }
    renderDebugArea(renderer);
}

// Releases what can be rebuilt from the source text and the style, both of which this method
// leaves alone.
void TextField::dispose() {
    _texture.reset();
    _layout.reset();
    DisplayObject::dispose();
}

}  // namespace engine
