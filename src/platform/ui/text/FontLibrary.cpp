/*
 * Opens fonts by name on first use and keeps one handle per name, resizing it when another size is
 * asked for. SDL_ttf is started lazily by the first lookup that needs a file. Names that fail to
 * open are remembered, so they are neither retried nor logged again until reset().
 */
#include "platform/ui/text/FontLibrary.h"

#include "platform/core/Log.h"
#include "platform/storage/Resources.h"

namespace engine {

namespace {
bool isThai(const std::string& name) { return name.find("Thai") != std::string::npos; }
bool isBold(const std::string& name) { return name.find("Bold") != std::string::npos; }
}  // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit() shuts the library down.
    reset();
    if (started_) TTF_Quit();
}

void FontLibrary::reset() {
    for (auto& [name, open] : open_) TTF_CloseFont(open.font);
    open_.clear();
    // Lets names that failed before be looked up again.
    missing_.clear();
}

bool FontLibrary::start() {
    if (started_) return true;
    // A failed start is final for this instance, which keeps the error to one log line.
    if (startFailed_) return false;
    if (TTF_Init() != 0) {
        Log::error(std::string("text cannot start: ") + TTF_GetError());
        startFailed_ = true;
        return false;
    }
    started_ = true;
    return true;
}

TTF_Font* FontLibrary::font(const std::string& name, int size) {
    if (size < 1) size = 1;
    if (auto it = open_.find(name); it != open_.end()) {
        OpenFont& open = it->second;
        if (open.size != size) {
            if (TTF_SetFontSize(open.font, size) != 0) Log::warn("cannot size font " + name + ": " + TTF_GetError());
            // Stored even if resizing failed, so repeated calls at that size do not warn each
            // time.
            open.size = size;
        }
        return open.font;
    }
    if (missing_.count(name) || !start()) return nullptr;

    std::string file = Resources::fontFile(name);  // logs a missing file
    TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), size);
    if (!font) {
        if (!file.empty()) Log::warn("cannot open font " + file + ": " + TTF_GetError());
        missing_.insert(name);
        return nullptr;
    }
    // Shaping: Thai needs its script set so marks stack on their consonants.
    TTF_SetFontScriptName(font, isThai(name) ? "Thai" : "Latn");
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    open_[name] = {font, size};
    return font;
}

std::vector<std::string> FontLibrary::fallbacks(const std::string& name) const {
    bool bold = isBold(name);
    std::vector<std::string> out;
    // For NotoSans-Bold this yields Thai bold, Latin regular, Thai regular, then the two symbol
    // fonts. For a regular name the first two candidates recur and the duplicates are dropped.
    for (const char* candidate : {bold ? kLatinBold : kLatinRegular, bold ? kThaiBold : kThaiRegular,
                                  kLatinRegular, kThaiRegular, kSymbols, kSymbols2}) {
        if (candidate == name) continue;
        bool seen = false;
        for (auto& o : out) seen = seen || o == candidate;
        if (!seen) out.push_back(candidate);
    }
    return out;
}

}  // namespace engine
