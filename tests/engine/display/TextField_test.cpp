// Labels: layout that does not depend on font metrics (sizes relative to each
// other), colour fragments, and drawing once per change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/GlowFilter.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "support/HeadlessStage.h"

using namespace engine;

TEST(TextField, HtmlFragmentsAreParsedIntoTextAndMalformedMarkupStaysReadable) {
    struct Case {
        const char* html;
        const char* text;
    };
    const Case cases[] = {
        {"<font color='#ff0000'>红</font>字", "红字"},
        {"a<font color=\"#00FF00\">b<font color='#0000ff'>c</font>d</font>e", "abcde"},
        {"&lt;b&gt; &amp; &quot;", "<b> & \""},
        {"</font>stray close", "stray close"},
        {"<font color='nonsense'>x</font>", "x"},
        {"unclosed <tag", "unclosed <tag"},
        {"line<br>break", "line\nbreak"},
        {"\xff broken", "\xEF\xBF\xBD broken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.html);
        TextField t(200, 40, "");
        t.setHtmlText(c.html);
        EXPECT_EQ(t.text(), c.text);
        EXPECT_TRUE(t.texture());
    }
    TextField plain(200, 40, "<font color='#ff0000'>x</font>");
    EXPECT_EQ(plain.text(), "<font color='#ff0000'>x</font>");  // plain text keeps its tags
}

TEST(TextField, AutoSizeLeadingAndWrapping) {
    TextField one(400, 10, "主公", "simHei", 20);
    one.setAutoSize(TextFieldAutoSize::BothDirections);
    TextField two(400, 10, "主公\n主公", "simHei", 20);
    two.setAutoSize(TextFieldAutoSize::BothDirections);
    TextField spaced(400, 10, "主公\n主公", "simHei", 20, 0, false, 12);  // 12 px extra between lines
    spaced.setAutoSize(TextFieldAutoSize::BothDirections);
    EXPECT_GT(one.width(), 20);
    EXPECT_DOUBLE_EQ(two.width(), one.width());
    EXPECT_GT(two.height(), one.height() * 1.5);
    EXPECT_NEAR(spaced.height() - two.height(), 12, 1);

    // A narrow box wraps CJK text anywhere and Latin text at spaces.
    TextField cjk(60, 200, "一二三四五六七八九十", "simHei", 20);
    cjk.setAutoSize(TextFieldAutoSize::Vertical);
    EXPECT_DOUBLE_EQ(cjk.width(), 60);
    EXPECT_GT(cjk.height(), one.height() * 2);
    TextField words(80, 200, "alpha beta gamma", "simHei", 20);
    words.setAutoSize(TextFieldAutoSize::Vertical);
    EXPECT_LE(words.textBounds().width, 80);
    EXPECT_GT(words.height(), one.height() * 1.5);

    // The box setters size the box, they do not scale.
    TextField box(100, 30, "x");
    box.setWidth(250);
    EXPECT_DOUBLE_EQ(box.width(), 250);
    EXPECT_DOUBLE_EQ(box.scaleX(), 1);
}

// A box that holds five CJK characters: closing punctuation that no longer
// fits takes the character before it onto the next line, never a line of its
// own; nothing is lost and a run of punctuation still keeps a first line.
TEST(TextField, AWrapKeepsClosingPunctuationWithTheCharacterBeforeIt) {
    TextField five(10, 10, "一二三四五", "simHei", 20);
    five.setAutoSize(TextFieldAutoSize::BothDirections);
    const int boxWidth = static_cast<int>(five.width());
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"一二三四五。", {"一二三四", "五。"}},
        {"一二三四五！", {"一二三四", "五！"}},
        {"一二三四五？」", {"一二三四", "五？」"}},
        {"一二三四五，六七", {"一二三四", "五，六七"}},
        {"一二三四。六七", {"一二三四。", "六七"}},
        {"一二三四五六七八九十。", {"一二三四五", "六七八九", "十。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TextField t(boxWidth, 200, c.text, "simHei", 20);
        EXPECT_EQ(t.lineTexts(), c.lines);
    }
    TextField marks(boxWidth, 200, "。。。。。。。", "simHei", 20);
    std::string joined;
    for (const auto& line : marks.lineTexts()) {
        EXPECT_FALSE(line.empty());
        joined += line;
    }
    EXPECT_EQ(joined, "。。。。。。。");
}

TEST(TextField, DrawsOncePerChangeNotPerFrame) {
    vtest::HeadlessStage h(120, 40);
    auto label = std::make_shared<TextField>(120, 40, "主公", "simHei", 20, 0xFFFFFF);
    label->setFilter(std::make_shared<GlowFilter>(0xFF0000, 1, 4, 4, 4, 1));
    h.stage().addChild(label);
    (void)h.frame();
    auto drawn = label->texture();
    (void)h.frame();
    (void)h.frame();
    EXPECT_EQ(label->texture(), drawn);
    label->setColor(0x00FF00);
    EXPECT_NE(label->texture(), drawn);
    auto again = label->texture();
    label->setText("主公");  // the same text: nothing to redraw
    EXPECT_EQ(label->texture(), again);
}

TEST(TextField, AlignmentPlacesTheTextInTheBox) {
    struct Case {
        const char* h;
        const char* v;
        bool left, top;  // which half of the box the text starts in
    };
    const Case cases[] = {{HAlign::LEFT, VAlign::TOP, true, true},
                          {HAlign::RIGHT, VAlign::BOTTOM, false, false},
                          {HAlign::CENTER, VAlign::CENTER, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.h) + " " + c.v);
        TextField t(300, 200, "主公", "simHei", 20);
        t.setHAlign(c.h);
        t.setVAlign(c.v);
        Rectangle b = t.textBounds();
        EXPECT_EQ(b.x < 150, c.left);
        EXPECT_EQ(b.y < 100, c.top);
        if (std::string(c.h) == HAlign::CENTER) {
            EXPECT_NEAR(b.x + b.width / 2, 150, 1);
        }
    }
}

namespace {

// Whether `text` is whole UTF-8: no sequence broken or cut.
bool wholeUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > text.size()) return false;
        for (std::size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
        i += len;
    }
    return true;
}

// About `bytes` of text: CJK and Latin words, with a line break now and then.
std::string longText(std::size_t bytes) {
    const std::string piece = "主公请看 the wall holds 城墙坚固，";
    std::string out;
    out.reserve(bytes + piece.size() + 1);
    for (int i = 0; out.size() < bytes; ++i) out += i % 40 == 39 ? piece + "\n" : piece;
    return out;
}

}  // namespace

// Whatever the text's length, a label lays out and draws what its box shows:
// the beginning of the text, cut between characters, in a box that grows no
// further than the bound. A long text (plain, HTML, one line without a break,
// a run of unclosed tags) is as cheap as a screenful.
TEST(TextField, ALongTextShowsItsBeginningInABoxOfBoundedSize) {
    const std::string text = longText(256 << 10);
    const std::string oneLine(256 << 10, 'w');
    struct Case {
        const char* name;
        TextFieldAutoSize mode;
        int width, height;
        const std::string* source;
        bool html;
        std::size_t plainBytes;
    };
    const std::string tags(256 << 10, '<');
    const std::string html = "<font color='#ff0000'>" + text + "</font>";
    const Case cases[] = {
        {"fixed box", TextFieldAutoSize::None, 400, 90, &text, false, text.size()},
        {"grows downwards", TextFieldAutoSize::Vertical, 400, 90, &text, false, text.size()},
        {"one line that grows sideways", TextFieldAutoSize::Horizontal, 10, 30, &text, false, text.size()},
        {"grows both ways", TextFieldAutoSize::BothDirections, 10, 10, &text, false, text.size()},
        {"one line without a break", TextFieldAutoSize::None, 300, 30, &oneLine, false, oneLine.size()},
        {"one line without a break, sideways", TextFieldAutoSize::Horizontal, 10, 30, &oneLine, false,
         oneLine.size()},
        {"HTML", TextFieldAutoSize::Vertical, 400, 90, &html, true, text.size()},
        {"unclosed tags", TextFieldAutoSize::Vertical, 400, 90, &tags, true, tags.size()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextField t(c.width, c.height, "", "simHei", 24);
        t.setAutoSize(c.mode);
        if (c.html) t.setHtmlText(*c.source);
        else t.setText(*c.source);
        ASSERT_TRUE(t.texture());
        EXPECT_TRUE(t.cut());
        EXPECT_LE(t.width(), TextField::MAX_AUTO_WIDTH);
        EXPECT_LE(t.height(), TextField::MAX_AUTO_HEIGHT);
        EXPECT_LE(t.texture()->width(), TextField::MAX_AUTO_WIDTH);
        EXPECT_LE(t.texture()->height(), TextField::MAX_AUTO_HEIGHT);
        const std::string plain = t.text();
        std::string shown;
        for (const auto& line : t.lineTexts()) {
            EXPECT_TRUE(wholeUtf8(line));
            shown += line;
        }
        ASSERT_FALSE(shown.empty());
        EXPECT_LT(shown.size(), std::size_t{64} << 10) << "a screenful, not the text";
        // The text's beginning: a wrapped text's lines follow on (the wrap
        // drops spaces and line breaks), a line that does not wrap is cut.
        const bool wraps = c.mode == TextFieldAutoSize::None || c.mode == TextFieldAutoSize::Vertical;
        const auto squeezed = [](const std::string& s) {
            std::string out;
            for (const char ch : s)
                if (ch != '\n' && ch != ' ') out += ch;
            return out;
        };
        const std::string part = wraps ? shown : t.lineTexts().front();
        EXPECT_TRUE(squeezed(plain.substr(0, part.size() * 2)).starts_with(squeezed(part)));
        EXPECT_EQ(plain.size(), c.plainBytes) << "the text set is kept whole";
    }
    // A line cut at the edge is passed over to the next line, through colour
    // fragments and a "<" that opens no tag.
    TextField two(10, 80, "", "simHei", 24);
    two.setAutoSize(TextFieldAutoSize::Horizontal);
    two.setHtmlText("<font color='#ff0000'>" + oneLine + " a<b </font>\n第二行<br>第三行");
    ASSERT_EQ(two.lineTexts().size(), 2u);
    EXPECT_EQ(two.lineTexts()[1], "第二行");
    EXPECT_TRUE(two.cut());

    TextField fits(400, 90, "主公", "simHei", 24);
    EXPECT_FALSE(fits.cut());
    EXPECT_EQ(fits.lineTexts(), std::vector<std::string>{"主公"});
}

// With the ellipsis on, a text cut short ends its last shown line with "…"
// inside the box; a text that fits is shown as it is.
TEST(TextField, AnEllipsisMarksTheCutInsideTheBox) {
    struct Case {
        const char* name;
        std::string text;
        bool cut;
    };
    const Case cases[] = {
        {"fits", "主公，城墙坚固", false},
        {"three lines of a box of two", "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十", true},
        {"a word longer than the box", std::string(3000, 'w'), true},
        {"a line break past the box", "第一行\n第二行\n第三行\n第四行", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextField t(200, 70, c.text, "simHei", 24);
        t.setHAlign(HAlign::LEFT);
        t.setVAlign(VAlign::TOP);
        t.setEllipsis(true);
        const auto lines = t.lineTexts();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(t.cut(), c.cut);
        EXPECT_EQ(lines.back().ends_with("…"), c.cut);
        const Rectangle b = t.textBounds();
        EXPECT_LE(b.x + b.width, t.width());
        EXPECT_LE(b.y + b.height, t.height());
    }
}
