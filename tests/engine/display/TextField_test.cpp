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
