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

    // The font at `size` pixels, or nullptr (logged once) when no font file
    // of that name exists or TTF cannot start.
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

    std::map<std::pair<std::string, int>, TTF_Font*> open_;
    std::set<std::string> missing_;
    bool started_ = false;
    bool startFailed_ = false;
};

}  // namespace engine
