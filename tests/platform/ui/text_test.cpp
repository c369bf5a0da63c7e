#include "platform/ui/text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/font.h"
#include "platform/ui/glyph_atlas.h"
#include "platform/ui/ui_fixture.h"
#include "platform/ui/unicode.h"

namespace gb {
namespace {

struct Texts : UiFixture {
    Object& root = canvas("Canvas");
    Text& label(glm::vec2 size, const std::string& text) {
        Text& t = element(root, "Label", {.size = size}).add<Text>();
        t.set_text(text);
        return t;
    }
    static Rect bounds(const GraphicMesh& mesh) {
        glm::vec2 lo{1e9f}, hi{-1e9f};
        for (const Vertex& v : mesh.vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
        return Rect::from_corners(lo, hi);
    }
};

TEST_F(Texts, WrapsAtSpacesWithinTheWidthAndFlagsWhatDoesNotFitTheHeight) {
    Text& t = label({300, 400}, "Match three bubbles of the same colour to pop them");
    t.font_size = 40;
    const TextLayout one_line = lay_out(unicode::decode(t.text()), 40);
    EXPECT_GT(one_line.width, 300);
    GraphicMesh mesh;
    t.populate(mesh);
    EXPECT_FALSE(t.overflows());
    EXPECT_GE(bounds(mesh).size.y, 2 * 40);  // more than one line
    EXPECT_LE(bounds(mesh).size.x, 300);

    t.rect_transform().set_size({300, 60});
    EXPECT_TRUE(t.overflows());
    t.wrap = false;
    t.rect_transform().set_size({300, 400});
    EXPECT_TRUE(t.overflows());  // one line, too wide
}

TEST_F(Texts, BestFitTakesTheLargestSizeThatFitsAndTheSmallestWhenNoneDoes) {
    Text& t = label({400, 60}, "CONTINUE");
    t.best_fit = true;
    t.min_size = 10;
    t.max_size = 80;
    const int shown = t.shown_size();
    EXPECT_LT(shown, 80);
    EXPECT_FALSE(t.overflows());
    // One size more would not fit.
    const TextLayout bigger = lay_out(unicode::decode(t.text()), shown + 1, 400);
    EXPECT_TRUE(bigger.height > 60.5f || bigger.width > 400.5f);

    t.set_text("An unreasonably long sentence that cannot ever fit a box this small at any size at all, however hard");
    t.rect_transform().set_size({100, 20});
    EXPECT_EQ(t.shown_size(), 10);
    EXPECT_TRUE(t.overflows());

    // A size at which a word would break inside it is passed over for a smaller one that keeps the word whole.
    t.set_text("Miễn\u00a0phí");
    t.rect_transform().set_size({120, 200});
    t.max_size = 60;
    const TextLayout whole = lay_out(unicode::decode(t.text()), t.shown_size(), 120);
    EXPECT_FALSE(whole.split_word);
    EXPECT_EQ(whole.lines.size(), 1u);
    EXPECT_TRUE(lay_out(unicode::decode(t.text()), 60, 120).split_word);
    EXPECT_FALSE(t.overflows());
}

TEST_F(Texts, OutlineAndShadowDrawBeneathTheFillAndReachFurther) {
    Text& t = label({400, 100}, "Go!");
    t.font_size = 48;
    GraphicMesh plain;
    t.populate(plain);
    const size_t fill_quads = plain.vertices.size() / 4;
    ASSERT_GT(fill_quads, 0u);

    t.outline = {Color::bytes(0x16, 0x30, 0x5c), 4};
    t.shadow = {Color::black(0.5f), {3, -3}};
    GraphicMesh styled;
    t.populate(styled);
    ASSERT_EQ(styled.vertices.size(), plain.vertices.size() * 3);
    // Shadow first, outline next, the fill last and unchanged.
    EXPECT_EQ(styled.vertices[0].color.a, 0.5f);
    EXPECT_EQ(styled.vertices[fill_quads * 4].color, t.outline.color);
    EXPECT_EQ(styled.vertices[fill_quads * 8].position, plain.vertices[0].position);
    const Rect fill = bounds(plain);
    GraphicMesh outline_only;
    outline_only.vertices.assign(styled.vertices.begin() + static_cast<long>(fill_quads * 4),
                                 styled.vertices.begin() + static_cast<long>(fill_quads * 8));
    const Rect ring = bounds(outline_only);
    EXPECT_NEAR(ring.min.x, fill.min.x - 4, 1.5f);
    EXPECT_NEAR(ring.max().y, fill.max().y + 4, 1.5f);
}

TEST_F(Texts, KoreanComesFromTheFallbackAndUnknownCharactersAreReported) {
    Text& t = label({600, 100}, "ねこ 고양이 Cat \U000F0001");
    EXPECT_EQ(Fonts::face_for(U'고'), &Fonts::fallback());
    EXPECT_EQ(Fonts::face_for(U'ね'), &Fonts::main());
    EXPECT_EQ(Fonts::face_for(U'C'), &Fonts::main());
    EXPECT_EQ(t.missing_glyphs(), U"\U000F0001");
    frame();
    auto texts = Interface::texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_THAT(texts[0].missing_glyphs, testing::ElementsAre("\xF3\xB0\x80\x81"));
}

// The characters that begin each line of a layout.
std::u32string line_starts(const TextLayout& l) {
    std::u32string starts;
    for (const TextLine& line : l.lines) starts.push_back(l.glyphs[static_cast<size_t>(line.first)].character);
    return starts;
}

TEST_F(Texts, LinesBreakWhereEachScriptAllows) {
    // Japanese breaks between any two characters but never before a closing mark, an ellipsis or a small kana, nor
    // inside a word of katakana.
    const auto katakana = [](char32_t c) { return (c >= U'ァ' && c <= U'ヺ') || c == U'ー'; };
    for (const std::u32string japanese : {U"続けるにはインターネットに接続してください。ちょっと待ってね！",
                                          U"読み込み中…しばらくお待ちください…接続中…", U"Appleでサインイン"}) {
        for (int width = 100; width < 700; width += 7) {
            const TextLayout l = lay_out(japanese, 32, width);
            for (char32_t c : line_starts(l))
                EXPECT_EQ(std::u32string_view(U"。！ょっ…").find(c), std::u32string_view::npos) << width;
            // A word wider than the line must break, and says so.
            for (size_t i = 1; i < l.lines.size() && !l.split_word; ++i) {
                const auto first = static_cast<size_t>(l.lines[i].first);
                EXPECT_FALSE(katakana(l.glyphs[first - 1].character) && katakana(l.glyphs[first].character))
                    << unicode::encode(japanese) << " at " << width;
            }
        }
    }
    // Korean is written with spaces and breaks only at them.
    const std::u32string korean = U"계속하려면 인터넷에 연결해 주세요.";
    const TextLayout narrow = lay_out(korean, 32, 260);
    ASSERT_GT(narrow.lines.size(), 1u);
    std::u32string rejoined;
    for (const TextLine& line : narrow.lines) {
        if (!rejoined.empty()) rejoined += U' ';
        for (int i = line.first; i < line.first + line.count; ++i)
            rejoined += narrow.glyphs[static_cast<size_t>(i)].character;
        while (rejoined.back() == U' ') rejoined.pop_back();
    }
    EXPECT_TRUE(rejoined == korean);
}

TEST_F(Texts, WrappedLinesComeOutEvenWithNoWordLeftAloneAtTheEnd) {
    // Each box is just too narrow for the whole text, so that a plain wrap leaves the last word alone.
    for (const std::u32string& text :
         {std::u32string(U"Tu n'as pas sauvé tous les bébés chats."),
          std::u32string(U"Bạn chưa cứu được tất cả mèo con."), std::u32string(U"第一次連結就能立即獲得禮物：")}) {
        const float width = lay_out(text, 32).width - 2;
        const TextLayout plain = lay_out(text, 32, width);
        ASSERT_EQ(plain.lines.size(), 2u);
        const TextLayout even = balanced(text, plain);
        ASSERT_EQ(even.lines.size(), 2u);
        EXPECT_EQ(even.glyphs.size(), plain.glyphs.size());
        EXPECT_LE(even.width, width);
        EXPECT_GT(even.lines[1].width, even.lines[0].width / 2) << unicode::encode(text);
    }
    // A text on one line stays as it is.
    const TextLayout one = lay_out(U"Play", 32, 400);
    EXPECT_EQ(balanced(U"Play", one).width, one.width);

    // A label shows its text so.
    const std::string text = "Tu n'as pas sauvé tous les bébés chats.";
    const float width = lay_out(unicode::decode(text), 32).width - 2;
    Text& t = label({width, 200}, text);
    t.font_size = 32;
    GraphicMesh mesh;
    t.populate(mesh);
    EXPECT_FALSE(t.overflows());
    EXPECT_LT(bounds(mesh).size.x, 0.75f * width);
}

TEST_F(Texts, AccentsTakeNoMoreRoomThanTheirLetter) {
    // Vietnamese letters with two marks reach past their advance, and the circumflex of a narrow i reaches out on
    // both sides; the letters around them still stand where they stand around the bare letter.
    const std::pair<std::u32string, std::u32string> pairs[] = {
        {U"Kết nối tiếp tục", U"Ket noi tiep tuc"},
        {U"maître connaît", U"maitre connait"},
    };
    for (const auto& [accented, bare] : pairs) {
        const TextLayout marked = lay_out(accented, 40);
        const TextLayout plain = lay_out(bare, 40);
        ASSERT_EQ(marked.glyphs.size(), plain.glyphs.size());
        for (size_t i = 0; i < plain.glyphs.size(); ++i)
            EXPECT_NEAR(marked.glyphs[i].x, plain.glyphs[i].x, 2.5f) << unicode::encode(bare) << " " << i;
    }
}

TEST_F(Texts, TraditionalChineseTakesEveryCharacterFromOneFace) {
    Fonts::set_han_forms(HanForms::Traditional);
    for (char32_t c : std::u32string(U"請連上網路以繼續。")) EXPECT_EQ(Fonts::face_for(c), &Fonts::fallback());
    Fonts::set_han_forms(HanForms::Japanese);
    EXPECT_EQ(Fonts::face_for(U'続'), &Fonts::main());
}

TEST_F(Texts, MarkupIsShownAsItIs) {
    Text& t = label({2000, 100}, "<b>Ann</b>");
    const TextLayout l = lay_out(unicode::decode("<b>Ann</b>"), t.font_size);
    EXPECT_EQ(l.glyphs.size(), 10u);
}

TEST(Unicode, CutsCountsAndChangesCaseByCharacter) {
    const std::string name = "Ngọc Ánh 猫🐱";
    EXPECT_EQ(unicode::length(name), 11u);
    EXPECT_EQ(unicode::truncate(name, 3), "Ngọ");
    EXPECT_EQ(unicode::substr(name, 9, 2), "猫🐱");
    EXPECT_EQ(unicode::drop_last(name), "Ngọc Ánh 猫");
    EXPECT_EQ(unicode::upper("ngọc ánh"), "NGỌC ÁNH");
    EXPECT_EQ(unicode::lower("ÀÉÎ"), "àéî");
    // A broken byte reads as one replacement character rather than cutting its neighbours.
    EXPECT_EQ(unicode::decode("a\xff"
                              "b"),
              U"a\uFFFDb");
}

}  // namespace
}  // namespace gb
