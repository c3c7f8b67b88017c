/*
 * Finds how large a sprite is meant to be without rasterising it for the screen, and remembers the
 * answer by name. A lookup tries the stored sizes first, then resolves the name to a file: an SVG
 * has the start of its text parsed, and another format is decoded by SDL_image for its pixel size.
 * Failures are stored too, so a name is tried once until clear() is called.
 */
#include "platform/ui/SpriteSizes.h"

#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <regex>

#include "platform/storage/Resources.h"

namespace engine {

namespace {

// The value of attribute `name` in the tag, as a number of user units ("48", "48px").
std::optional<float> numericAttribute(const std::string& tag, const std::string& name) {
    std::smatch m;
    // The leading whitespace keeps width from matching inside stroke-width. A value such as 100%
    // does not match, which sends parseSvgSize() to the viewBox.
    std::regex pattern("\\s" + name + "\\s*=\\s*[\"']\\s*([0-9.]+)\\s*(px)?\\s*[\"']");
    if (!std::regex_search(tag, m, pattern)) return std::nullopt;
    return std::strtof(m[1].str().c_str(), nullptr);
}

}  // namespace

SpriteSizes& SpriteSizes::instance() {
    static SpriteSizes sizes;
    return sizes;
}

void SpriteSizes::clear() { sizes_.clear(); }

std::optional<Vec2> SpriteSizes::parseSvgSize(const std::string& document) {
    size_t start = document.find("<svg");
    if (start == std::string::npos) return std::nullopt;
    size_t end = document.find('>', start);
    // A tag cut off by the 4096-byte read is parsed as far as it goes.
    std::string tag = document.substr(start, end == std::string::npos ? std::string::npos : end - start);
    auto w = numericAttribute(tag, "width"), h = numericAttribute(tag, "height");
    if (w && h && *w > 0 && *h > 0) return Vec2{*w, *h};
    std::smatch m;
    // The first two numbers, the origin, are skipped: "0 0 200 100" gives 200 by 100.
    static const std::regex viewBox(
        "viewBox\\s*=\\s*[\"']\\s*[-0-9.]+[\\s,]+[-0-9.]+[\\s,]+([0-9.]+)[\\s,]+([0-9.]+)\\s*[\"']");
    if (std::regex_search(tag, m, viewBox)) {
        float vw = std::strtof(m[1].str().c_str(), nullptr), vh = std::strtof(m[2].str().c_str(), nullptr);
        if (vw > 0 && vh > 0) return Vec2{vw, vh};
    }
    return std::nullopt;
}

std::optional<Vec2> SpriteSizes::naturalSize(const std::string& name) {
    if (auto it = sizes_.find(name); it != sizes_.end()) return it->second;
    std::optional<Vec2> size;
    std::string file = name.empty() ? std::string() : Resources::spriteFile(name);  // logs a missing sprite
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0) {
        std::ifstream in(file);
        std::string head(4096, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<size_t>(in.gcount()));
        size = parseSvgSize(head);
    } else if (!file.empty()) {
        if (SDL_Surface* s = IMG_Load(file.c_str())) {
            size = Vec2{static_cast<float>(s->w), static_cast<float>(s->h)};
            SDL_FreeSurface(s);
        }
    }
    sizes_[name] = size;
    return size;
}

}  // namespace engine
