/*
 * Checks that text is cut into runs whose fonts have the glyphs, wrapped to a width, and turned
 * into pixels again only when its shape changes. The first two tests call layoutText directly and
 * look at its lines and runs. The last draws a label through a SoftwareFrame and compares readings
 * of a running count of rasterisations, so only differences matter.
 */
#include <gtest/gtest.h>
#include <SDL_ttf.h>

#include <string>

#include "UiFixture.h"
#include "platform/ui/Text.h"
#include "platform/ui/text/FontLibrary.h"
#include "platform/ui/text/TextLayout.h"
#include "platform/ui/text/TextRaster.h"
#include "platform/ui/text/Utf8.h"

using namespace engine;
using uitest::SoftwareFrame;
using uitest::UiScene;

namespace {

struct Sample {
    const char* language;
    const char* font;
    const char* text;
};

// The last sample asks for a font without Thai letters, so it passes only if the layout changes
// font within a line.
const Sample kSamples[] = {
    {"Thai", "NotoSansThai-Regular", "ยินดีด้วย! คุณได้รับ 1,250 บาท ถอนเงิน $5.00 ได้แล้ว"},
    {"Thai, bold", "NotoSansThai-Bold", "ด่าน 12 ผ่านแล้ว ★ รับ 300 เหรียญ"},
    {"Vietnamese", "NotoSans-Regular", "Chúc mừng! Bạn nhận được 25.000 ₫ — rút tiền ngay, cố lên nhé"},
    {"Vietnamese, bold", "NotoSans-Bold", "Hoàn thành cấp độ! Phần thưởng: Ưu đãi đặc biệt"},
    {"Indonesian", "NotoSans-Regular", "Selamat! Anda mendapat Rp 15.000"},
    {"Portuguese", "NotoSans-Regular", "Parabéns! Você ganhou R$ 10,00 — saque já"},
    {"Thai text in a Latin label", "NotoSans-Regular", "Level 3: ผ่าน"},
};

// Takes any code point; std::isdigit is undefined for values that do not fit an unsigned char.
bool isAsciiDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

}  // namespace

TEST(Text, EveryCharacterIsDrawnByAFontThatHasItsGlyph) {
    for (const auto& s : kSamples) {
        SCOPED_TRACE(s.language);
        // Width 0 sets no limit, so the runs joined in order can be compared with the whole text.
        TextLayout layout = layoutText(s.text, TextStyle{s.font, 32}, 0);
        ASSERT_TRUE(layout.ok);
        std::string joined;
        for (const auto& line : layout.lines) {
            for (const auto& run : line.runs) {
                joined += run.utf8;
                for (char32_t cp : utf8::decode(run.utf8)) {
                    EXPECT_TRUE(TTF_GlyphIsProvided32(run.font, cp))
                        << "U+" << std::hex << static_cast<unsigned>(cp) << " has no glyph in " << run.fontName;
                    // Digits and "$" inside Thai text come from Noto Sans.
                    if (std::string(s.font).find("Thai") != std::string::npos && (isAsciiDigit(cp) || cp == U'$')) {
                        // rfind from position 0 can match only at the start, and the hyphen in the
                        // prefix keeps NotoSansThai- from passing as Noto Sans.
                        EXPECT_EQ(run.fontName.rfind("NotoSans-", 0), 0u) << run.fontName;
                    }
                }
            }
        }
        EXPECT_EQ(joined, s.text);  // nothing lost or reordered on one line
    }
}

TEST(Text, WrapsAtTheRectangleWidthWithoutSplittingMarksFromTheirLetters) {
    const Sample cases[] = {
        {"English", "NotoSans-Regular", "Watch a short video to double the dollars you won in this level"},
        {"Thai, no spaces", "NotoSansThai-Regular", "ยินดีต้อนรับสู่เกมยิงลูกบอลที่สนุกที่สุดในโลกนี้แล้ว"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The Thai sample has no spaces, so its line breaks must be found inside the unbroken
        // text.
        TextLayout layout = layoutText(c.text, TextStyle{c.font, 32}, 200);
        EXPECT_GT(layout.lines.size(), 2u);
        for (const auto& line : layout.lines) {
            EXPECT_LE(line.width, 200);
            // An assert, because front() below is undefined on an empty list.
            ASSERT_FALSE(line.runs.empty());
            // A line that began with a combining mark would have torn a vowel or tone sign from
            // its consonant.
            EXPECT_FALSE(utf8::isCombiningMark(utf8::decode(line.runs.front().utf8).front()));
        }
    }
}

TEST(Text, AnUnchangedLabelIsNotRasterisedAgain) {
    SoftwareFrame frame;
    ASSERT_TRUE(frame.ok()) << SDL_GetError();
    UiScene ui;
    Text& text = uitest::centredLabel(ui, "Level 12");
    Object& label = text.object();

    // Read once the label exists, so the single rasterisation expected below belongs to the draw.
    long before = textRasterizations();
    frame.draw(ui.scene);
    EXPECT_EQ(textRasterizations(), before + 1);
    EXPECT_GT(frame.atLayer({0, 0}).a, 0);
    int lit = 0;  // the label is drawn, centred in its rectangle
    // Each comparison adds 0 or 1: 200 points across the middle of the label, of which more than
    // 10 must be bright.
    for (int x = -200; x < 200; x += 2) lit += frame.atLayer({static_cast<float>(x), 0}).r > 128;
    EXPECT_GT(lit, 10);

    struct Change {
        const char* name;
        void (*apply)(Object&, Text&);
        long rebuilds;
    };
    // The changes pile up on one label, in this order. Colour and position only affect how
    // finished pixels are placed and tinted; text, font size and width go into the layout and cost
    // one rebuild.
    const Change changes[] = {
        {"nothing", [](Object&, Text&) {}, 0},
        {"colour and fade are a tint", [](Object&, Text& t) { t.setColor({1, 0.8f, 0, 0.5f}); }, 0},
        {"moved", [](Object& o, Text&) { o.transform().setLocalPosition({30, 40, 0}); }, 0},
        {"text", [](Object&, Text& t) { t.setText("Level 13"); }, 1},
        {"font size", [](Object&, Text& t) { t.setFontSize(36); }, 1},
        {"rectangle width", [](Object& o, Text&) { o.getComponent<RectTransform>()->setSizeDelta({300, 80}); }, 1},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        // Drawn before the count is read, so that nothing left over from the previous change is
        // charged to this one.
        frame.draw(ui.scene);
        long start = textRasterizations();
        change.apply(label, text);
        // The first draw may rebuild; the other two must reuse its result, or the difference would
        // exceed 1.
        for (int i = 0; i < 3; ++i) frame.draw(ui.scene);
        EXPECT_EQ(textRasterizations() - start, change.rebuilds);
    }
}
