/*
 * Lays out a contact sheet on one canvas: a title with the sprite count, a grid of the listed
 * sprites with their names, and a line of sample text per language at the bottom. Title and
 * language lines take strips of fixed height, and the grid gets the space between them. Cell size
 * follows from the number of sprites, and label and picture sizes follow from the cell. A sound
 * check component joins the canvas at the end.
 */
#include "app/Gallery.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/SoundCheck.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/text/FontLibrary.h"

namespace hexpop {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

// Positions count from the middle of this area, so x runs from -360 to 360 and y from -640 to 640.
constexpr float kWidth = 720, kHeight = 1280;
constexpr float kMargin = 10;
constexpr float kTitleHeight = 44;
constexpr float kLanguageLine = 34;
constexpr float kLabelShare = 0.22f;  // of a cell's height, under the sprite

// One font draws the whole line, the language's name included, so it must cover the characters of
// both strings.
struct Sample {
    const char* language;
    const char* text;
    const char* font;
};

// One line per language the game ships, with the characters each one needs
// (Thai vowels and tone marks, Vietnamese stacked diacritics, currency signs).
const Sample kSamples[] = {
    {"English", "Pop three of a colour and win! Coins 1,250 · $10.00", engine::FontLibrary::kLatinRegular},
    {"ไทย", "ยิงลูกบอลสีเดียวกันให้แตก รับรางวัล ฿100 และ $5", engine::FontLibrary::kThaiRegular},
    {"Tiếng Việt", "Bắn trúng ba quả bóng cùng màu để nhận thưởng 20.000₫", engine::FontLibrary::kLatinRegular},
    {"Indonesia", "Tembak tiga bola berwarna sama dan menangkan Rp 15.000", engine::FontLibrary::kLatinRegular},
    {"Português (Brasil)", "Estoure três bolhas da mesma cor e ganhe R$ 5,00! Ação", engine::FontLibrary::kLatinRegular},
    {"Melayu", "Letupkan tiga bola sewarna dan menangi RM 5.00 hari ini", engine::FontLibrary::kLatinRegular},
};

// A screen-layer element centred at `centre` (origin at the screen's middle, y up).
Object& element(engine::Scene& scene, const std::string& name, Object& parent, Vec2 centre, Vec2 size) {
    Object& obj = scene.createObject(name, &parent);
    auto& rect = obj.addComponent<engine::RectTransform>();
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(centre);
    return obj;
}

engine::Text& label(Object& obj, const std::string& text, int size, engine::TextAnchor alignment,
                    const char* font = engine::FontLibrary::kLatinRegular) {
    auto& t = obj.addComponent<engine::Text>();
    t.setText(text);
    t.setFont(font);
    t.setFontSize(size);
    t.setAlignment(alignment);
    // Without wrapping a long sprite name stays on one line, and best fit shrinks it, down to size
    // 7, to fit its box.
    t.setWrap(false);
    t.setBestFit(true);
    t.setBestFitMinSize(7);
    t.raycastTarget = false;
    return t;
}

// The largest square cell that fits `count` cells into the area.
struct Grid {
    int columns = 1;
    float cell = 0;
};
// Tries each column count and keeps the one with the largest cell; on a tie the fewer columns
// stay. Five sprites in 700 by 1012: two columns need three rows and give min(350, 337.3) = 337.3,
// while three columns give only 233.3, so two win.
Grid fitGrid(int count, float areaW, float areaH) {
    Grid best;
    for (int columns = 1; columns <= std::max(1, count); ++columns) {
        // Rounds up so that a part-filled last row gets its space: 5 sprites in 2 columns make 6 /
        // 2 = 3 rows.
        int rows = (count + columns - 1) / columns;
        float cell = std::min(areaW / columns, areaH / rows);
        if (cell > best.cell) best = {columns, cell};
    }
    return best;
}

void addSpriteGrid(engine::Scene& scene, Object& canvas, const std::vector<std::string>& names, float top,
                   float bottom) {
    float areaW = kWidth - 2 * kMargin, areaH = top - bottom;
    Grid grid = fitGrid(static_cast<int>(names.size()), areaW, areaH);
    // Half of the unused width goes on each side. Two columns of 337.3 leave 25.3 of 700, so the
    // grid starts at -350 + 12.7 = -337.3.
    float left = -areaW / 2 + (areaW - grid.columns * grid.cell) / 2;
    // The size follows the cell but never drops below 8: a cell of 100 gives 13, a cell of 50
    // would give 6 and gets 8.
    int labelSize = std::max(8, static_cast<int>(grid.cell * kLabelShare * 0.62f));
    for (size_t i = 0; i < names.size(); ++i) {
        int column = static_cast<int>(i) % grid.columns, row = static_cast<int>(i) / grid.columns;
        Vec2 centre{left + (column + 0.5f) * grid.cell, top - (row + 0.5f) * grid.cell};
        Object& cell = element(scene, names[i], canvas, centre, {grid.cell - 2, grid.cell - 2});
        auto& tile = cell.addComponent<engine::Image>();
        // Alternating shades make a checkerboard, so the edges of neighbouring cells show.
        tile.setColor((row + column) % 2 ? Color{0.22f, 0.25f, 0.33f, 1} : Color{0.26f, 0.29f, 0.38f, 1});
        tile.raycastTarget = false;

        // The cell is split into a picture part above and a name strip below. In a cell of 100 the
        // strip is 22 high and centred at -39, and the picture part is 78 high and centred at 11;
        // the 6 taken off leaves a picture box of 72.
        float spriteBox = grid.cell * (1 - kLabelShare) - 6;
        Object& picture = element(scene, "sprite", cell, {0, grid.cell * kLabelShare / 2}, {spriteBox, spriteBox});
        auto& image = picture.addComponent<engine::Image>();
        image.setSprite(names[i]);
        // Sprites that are not square keep their shape inside the square box.
        image.setPreserveAspect(true);
        image.raycastTarget = false;

        Object& name = element(scene, "name", cell, {0, -grid.cell * (1 - kLabelShare) / 2},
                               {grid.cell - 4, grid.cell * kLabelShare});
        label(name, names[i], labelSize, engine::TextAnchor::MiddleCenter).setColor(Color{0.9f, 0.93f, 1, 1});
    }
}

void addLanguageLines(engine::Scene& scene, Object& canvas) {
    // Finds the centre of the first line, counting up from the bottom margin. With six lines that
    // is -640 + 10 + 34 * 5.5 = -443, and the last line's centre comes to -613, its lower edge one
    // margin above the screen's edge.
    float y = -kHeight / 2 + kMargin + kLanguageLine * (std::size(kSamples) - 0.5f);
    for (const Sample& s : kSamples) {
        Object& line = element(scene, std::string("sample ") + s.language, canvas, {0, y},
                               {kWidth - 2 * kMargin, kLanguageLine});
        // The language's own name comes first, in its own script.
        label(line, std::string(s.language) + ": " + s.text, 22, engine::TextAnchor::MiddleLeft, s.font)
            .setColor(Color{0.95f, 0.96f, 1, 1});
        y -= kLanguageLine;
    }
}

}  // namespace

void buildGallery(engine::Scene& scene) {
    Object& canvas = scene.createObject("Gallery");
    canvas.addComponent<engine::Canvas>();
    Object& background = element(scene, "background", canvas, {0, 0}, {kWidth, kHeight});
    background.addComponent<engine::Image>().setColor(Color{0.12f, 0.14f, 0.2f, 1});

    std::vector<std::string> names = engine::listSprites(engine::spritesFolder());
    Object& title = element(scene, "title", canvas, {0, kHeight / 2 - kTitleHeight / 2}, {kWidth - 2 * kMargin, kTitleHeight});
    label(title, "Hexpop sprites: " + std::to_string(names.size()), 28, engine::TextAnchor::MiddleCenter)
        .setColor(Color{1, 0.85f, 0.3f, 1});

    float top = kHeight / 2 - kTitleHeight;
    // This must match the strip addLanguageLines fills. Six lines reach up to -426, and the second
    // margin puts the grid's lower edge at -416, so another sample shrinks the grid instead of
    // overlapping it.
    float bottom = -kHeight / 2 + kMargin + kLanguageLine * std::size(kSamples) + kMargin;
    addSpriteGrid(scene, canvas, names, top, bottom);
    addLanguageLines(scene, canvas);
    canvas.addComponent<SoundCheck>();
}

}  // namespace hexpop
