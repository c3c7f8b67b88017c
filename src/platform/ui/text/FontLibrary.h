#pragma once
// The label fonts, opened by name ("NotoSans-Regular", "NotoSans-Bold",
// "NotoSansThai-Regular") and pixel size, shaped by HarfBuzz for their script.
// Files come from the assets' fonts folder, else the system's Noto fonts.
// Rasterising needs no window: only TTF_Init, which the library runs itself.
#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class FontLibrary {
public:
    static FontLibrary& instance();
    ~FontLibrary();

    // The font set to `size` pixels, or nullptr (logged once) when no font
    // file of that name exists or TTF cannot start. Each font file is open
    // once, at the size asked for last: a font opened again for every size
    // would hold its shaping tables and glyph cache once a size (there are
    // some twenty sizes on the screens). So a font is good for the size it
    // was asked for until the next call for the same name.
    TTF_Font* font(const std::string& name, int size);
    // The fonts asked, in turn, for a glyph `name` lacks: the Latin and the
    // Thai Noto font of the same weight, then the regular ones, then Noto's
    // symbol fonts (stars, arrows), without `name` itself.
    std::vector<std::string> fallbacks(const std::string& name) const;

    // Closes every font (after the assets folder changed).
    void reset();

    static constexpr const char* kLatinRegular = "NotoSans-Regular";
    static constexpr const char* kLatinBold = "NotoSans-Bold";
    static constexpr const char* kThaiRegular = "NotoSansThai-Regular";
    static constexpr const char* kThaiBold = "NotoSansThai-Bold";
    static constexpr const char* kSymbols = "NotoSansSymbols-Regular";
    static constexpr const char* kSymbols2 = "NotoSansSymbols2-Regular";

private:
    FontLibrary() = default;
    bool start();

    struct OpenFont {
        TTF_Font* font;
        int size;
    };
    std::map<std::string, OpenFont> open_;
    std::set<std::string> missing_;
    bool started_ = false;
    bool startFailed_ = false;
};

}  // namespace engine
