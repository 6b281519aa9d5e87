#include "engine/display/TextField.h"
#include "engine/display/detail/GameFontFile.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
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

// Fonts by pixel size and boldness, opened on first use and kept for the run.
struct FontCache {
    std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts;
    bool reported = false;
    ~FontCache() {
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
    size = std::clamp(size, 1, 512);
    auto key = std::make_tuple(size, bold, underline);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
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
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + std::size_t(len) > text.size()) {
        ++i;
        bytes = "\xEF\xBF\xBD";
        return 0xFFFD;
    }
    char32_t code = len == 1 ? c : c & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        unsigned char n = static_cast<unsigned char>(text[i + std::size_t(k)]);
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

// The glyphs of a text, with colour fragments applied when `html`.
std::vector<Glyph> parse(const std::string& text, bool html, Color base, std::string& plain) {
    std::vector<Glyph> out;
    std::vector<Color> colors{base};
    plain.clear();
    std::size_t i = 0;
    auto push = [&](std::string bytes, char32_t code) {
        plain += bytes;
        out.push_back({std::move(bytes), code, colors.back()});
    };
    while (i < text.size()) {
        if (html && text[i] == '<') {
            auto close = text.find('>', i);
            if (close == std::string::npos) {
                push("<", '<');
                ++i;
                continue;
            }
            std::string tag = text.substr(i + 1, close - i - 1);
            i = close + 1;
            std::string lower = tag;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            if (lower.starts_with("font")) {
                Color c = colors.back();
                auto at = lower.find("color");
                if (at != std::string::npos) {
                    auto q = tag.find_first_of("'\"", at);
                    if (q != std::string::npos) {
                        auto q2 = tag.find(tag[q], q + 1);
                        if (q2 != std::string::npos)
                            if (auto parsed = parseColor(std::string_view(tag).substr(q + 1, q2 - q - 1))) c = *parsed;
                    }
                }
                colors.push_back(c);
            } else if (lower.starts_with("/font")) {
                if (colors.size() > 1) colors.pop_back();
            } else if (lower == "br" || lower == "br/" || lower == "br /") {
                push("\n", '\n');
            }
            continue;
        }
        if (html && text[i] == '&') {
            static const std::pair<const char*, char> kEntities[] = {
                {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
            bool matched = false;
            for (auto& [name, ch] : kEntities)
                if (text.compare(i, std::strlen(name), name) == 0) {
                    push(std::string(1, ch), char32_t(ch));
                    i += std::strlen(name);
                    matched = true;
                    break;
                }
            if (matched) continue;
        }
        std::string bytes;
        char32_t code = decode(text, i, bytes);
        if (code == '\r') continue;
        push(std::move(bytes), code);
    }
    return out;
}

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

double advance(TTF_Font* f, const Glyph& g) {
    int w = 0, h = 0;
    if (g.code == '\n') return 0;
    TTF_SizeUTF8(f, g.utf8.c_str(), &w, &h);
    return w;
}

}  // namespace

struct TextField::Layout {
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
    double textWidth = 0;
    double textHeight = 0;
    double lineHeight = 0;
};

TextField::TextField(int width, int height, std::string text, std::string fontName, double fontSize,
                     std::uint32_t color, bool bold, double leading)
    : _source(std::move(text)), _fontName(std::move(fontName)), _fontSize(fontSize > 0 ? fontSize : 12),
      _color(color & 0xFFFFFF), _bold(bold), _leading(leading), _boxWidth(std::max(0, width)),
      _boxHeight(std::max(0, height)) {}

TextField::~TextField() = default;

std::filesystem::path detail::gameFontFile() { return fontPath(); }

std::string TextField::fontProblem() {
    if (!TTF_WasInit() && TTF_Init() != 0) return std::string("cannot start the text renderer: ") + TTF_GetError();
    const auto path = fontPath();
    TTF_Font* f = TTF_OpenFontIndex(path.string().c_str(), 12, 0);
    if (!f) return "the font " + path.string() + " is missing or unreadable (" + TTF_GetError() + ")";
    TTF_CloseFont(f);
    return "";
}

const std::string& TextField::text() const {
    if (!_html) return _source;
    layout();
    return _plain;
}

void TextField::changed() {
    _dirty = true;
    _texture.reset();
    setRequiresRedraw();
}

void TextField::setText(std::string text) {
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

void TextField::setWidth(double v) {
    _boxWidth = std::max(0.0, v);
    changed();
}

void TextField::setHeight(double v) {
    _boxHeight = std::max(0.0, v);
    changed();
}

void TextField::layout() const {
    if (!_dirty && _layout) return;
    _layout = std::make_unique<Layout>();
    _dirty = false;
    TTF_Font* f = font(static_cast<int>(std::lround(_fontSize)), _bold, _underline);
    auto glyphs = parse(_source, _html, Color::rgb(_color), _plain);
    if (!f) return;
    Layout& L = *_layout;
    L.lineHeight = TTF_FontLineSkip(f) + _leading;
    const bool wraps = _autoSize == TextFieldAutoSize::None || _autoSize == TextFieldAutoSize::Vertical;
    const double maxWidth = std::max(1.0, _boxWidth - 2 * kGutter);

    // Break into lines of glyph indices.
    std::vector<std::vector<std::size_t>> lines(1);
    std::vector<double> widths(1, 0);
    std::vector<double> adv(glyphs.size());
    for (std::size_t i = 0; i < glyphs.size(); ++i) adv[i] = advance(f, glyphs[i]);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        if (g.code == '\n') {
            lines.emplace_back();
            widths.push_back(0);
            continue;
        }
        auto& line = lines.back();
        if (wraps && !line.empty() && widths.back() + adv[i] > maxWidth && g.code != ' ') {
            // Break after the last space unless the text can break anywhere here.
            std::size_t cut = line.size();
            if (!breaksAnywhere(g.code))
                for (std::size_t k = line.size(); k-- > 0;)
                    if (glyphs[line[k]].code == ' ' || breaksAnywhere(glyphs[line[k]].code)) {
                        cut = k + 1;
                        break;
                    }
            // Closing punctuation stays with the character before it; the line
            // keeps at least one glyph.
            const auto startsNext = [&](std::size_t at) { return at < line.size() ? glyphs[line[at]].code : g.code; };
            while (cut > 1 && closesPrevious(startsNext(cut))) --cut;
            std::vector<std::size_t> carry(line.begin() + std::ptrdiff_t(cut), line.end());
            line.resize(cut);
            double w = 0;
            for (auto k : line) w += adv[k];
            widths.back() = w;
            lines.push_back(std::move(carry));
            double cw = 0;
            for (auto k : lines.back()) cw += adv[k];
            widths.push_back(cw);
        }
        lines.back().push_back(i);
        widths.back() += adv[i];
    }
    for (std::size_t li = 0; li < lines.size(); ++li) {
        Layout::Line line;
        // Trailing spaces of a wrapped line take no room.
        auto& idx = lines[li];
        while (!idx.empty() && glyphs[idx.back()].code == ' ' && li + 1 < lines.size()) {
            widths[li] -= adv[idx.back()];
            idx.pop_back();
        }
        double x = 0;
        for (auto k : idx) {
            const Glyph& g = glyphs[k];
            if (line.runs.empty() || !(line.runs.back().color == g.color)) line.runs.push_back({"", g.color, x});
            line.runs.back().utf8 += g.utf8;
            x += adv[k];
        }
        // Measure whole runs: kerning inside a run makes it a little narrower.
        double pos = 0;
        for (auto& run : line.runs) {
            int w = 0, h = 0;
            TTF_SizeUTF8(f, run.utf8.c_str(), &w, &h);
            run.x = pos;
            pos += w;
        }
        line.width = pos;
        L.textWidth = std::max(L.textWidth, line.width);
        L.lines.push_back(std::move(line));
    }
    L.textHeight = L.lines.size() * L.lineHeight - (L.lines.empty() ? 0 : _leading);
    if (_autoSize == TextFieldAutoSize::Horizontal || _autoSize == TextFieldAutoSize::BothDirections)
        _boxWidth = std::ceil(L.textWidth + 2 * kGutter);
    if (_autoSize == TextFieldAutoSize::Vertical || _autoSize == TextFieldAutoSize::BothDirections)
        _boxHeight = std::ceil(L.textHeight + 2 * kGutter);
}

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
        const double ly = tb.y + li * L.lineHeight;
        for (const auto& run : line.runs) {
            if (run.utf8.empty()) continue;
            SDL_Color c{run.color.r, run.color.g, run.color.b, 255};
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.utf8.c_str(), c);
            if (!s) continue;
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
            if (!rgba) continue;
            SDL_LockSurface(rgba);
            const int ox = static_cast<int>(std::lround(lx + run.x)), oy = static_cast<int>(std::lround(ly));
            for (int y = 0; y < rgba->h; ++y) {
                const int ty = oy + y;
                if (ty < 0 || ty >= h) continue;
                const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch;
                for (int x = 0; x < rgba->w; ++x) {
                    const int tx = ox + x;
                    if (tx < 0 || tx >= w) continue;
                    const std::uint8_t* sp = row + x * 4;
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
    if (_autoSize != TextFieldAutoSize::None) layout();
    Rectangle box(0, 0, _boxWidth, _boxHeight);
    if (targetSpace == this) return box;
    return getTransformationMatrix(targetSpace).transformBounds(box);
}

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
        Image::buildQuad(v, state.matrix, -f.padding, -f.padding, f.texture->width(), f.texture->height(), 0, 0, 1, 1,
                         white, state.alpha);
        renderer.addQuad(v, f.texture->data(), state.blend);
    }
    renderDebugArea(renderer);
}

void TextField::dispose() {
    _texture.reset();
    _layout.reset();
    DisplayObject::dispose();
}

}  // namespace engine
