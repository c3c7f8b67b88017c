#include "platform/render/SvgSizing.h"

#include <array>
#include <cstdio>
#include <regex>
#include <string_view>

namespace engine {

namespace {

// The value of attribute `name` in an element's text, or "" when absent.
std::string attribute(const std::string& element, const std::string& name) {
    std::smatch m;
    std::regex pattern("\\s" + name + "\\s*=\\s*[\"']([^\"']*)[\"']");
    return std::regex_search(element, m, pattern) ? m[1].str() : std::string();
}

std::string withoutAttribute(const std::string& element, const std::string& name) {
    return std::regex_replace(element, std::regex("\\s" + name + "\\s*=\\s*[\"'][^\"']*[\"']"), "");
}

// "128", "128px" or "128.5" as a number; 0 for anything else (percentages).
double length(const std::string& value) {
    std::smatch m;
    return std::regex_match(value, m, std::regex("\\s*([0-9]*\\.?[0-9]+)\\s*(px)?\\s*")) ? std::stod(m[1].str()) : 0;
}

// The root element's attributes, or nullopt when there is no <svg> element.
std::optional<std::string> rootAttributes(const std::string& document) {
    size_t start = document.find("<svg");
    if (start == std::string::npos) return std::nullopt;
    size_t end = document.find('>', start);
    if (end == std::string::npos) return std::nullopt;
    return " " + document.substr(start + 4, end - start - 4);
}

}  // namespace

std::optional<Vec2> svgDeclaredSize(const std::string& document) {
    auto root = rootAttributes(document);
    if (!root) return std::nullopt;
    double w = length(attribute(*root, "width")), h = length(attribute(*root, "height"));
    if (w > 0 && h > 0) return Vec2{static_cast<float>(w), static_cast<float>(h)};
    std::smatch m;
    std::string viewBox = attribute(*root, "viewBox");
    std::regex numbers("\\s*[-0-9.]+[\\s,]+[-0-9.]+[\\s,]+([0-9.]+)[\\s,]+([0-9.]+)\\s*");
    if (std::regex_match(viewBox, m, numbers)) {
        float vw = std::stof(m[1].str()), vh = std::stof(m[2].str());
        if (vw > 0 && vh > 0) return Vec2{vw, vh};
    }
    return std::nullopt;
}

namespace {

// The document with its root element's size and viewBox replaced; `viewBox`
// empty keeps what the root says (or makes one from its width and height).
std::string withRoot(const std::string& document, int width, int height, std::string viewBox) {
    size_t start = document.find("<svg");
    if (start == std::string::npos) return document;
    size_t end = document.find('>', start);
    if (end == std::string::npos) return document;
    bool selfClosing = end > start && document[end - 1] == '/';
    std::string root = document.substr(start + 4, end - start - 4 - (selfClosing ? 1 : 0));

    if (viewBox.empty()) viewBox = attribute(" " + root, "viewBox");
    if (viewBox.empty()) {
        double w = length(attribute(" " + root, "width")), h = length(attribute(" " + root, "height"));
        if (w > 0 && h > 0) viewBox = "0 0 " + std::to_string(w) + " " + std::to_string(h);
    }
    for (const char* name : {"width", "height", "viewBox", "preserveAspectRatio"}) root = withoutAttribute(root, name);

    std::string sized = " width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
                        "\" preserveAspectRatio=\"none\"";
    if (!viewBox.empty()) sized += " viewBox=\"" + viewBox + "\"";
    return document.substr(0, start) + "<svg" + sized + root + (selfClosing ? "/" : "") + document.substr(end);
}

// The root's viewBox as x, y, width, height; from its width and height when it has none.
std::optional<std::array<double, 4>> viewBoxOf(const std::string& document) {
    auto root = rootAttributes(document);
    if (!root) return std::nullopt;
    std::smatch m;
    std::string viewBox = attribute(*root, "viewBox");
    std::regex numbers("\\s*([-0-9.]+)[\\s,]+([-0-9.]+)[\\s,]+([0-9.]+)[\\s,]+([0-9.]+)\\s*");
    if (std::regex_match(viewBox, m, numbers)) {
        std::array<double, 4> box{std::stod(m[1].str()), std::stod(m[2].str()), std::stod(m[3].str()),
                                  std::stod(m[4].str())};
        if (box[2] > 0 && box[3] > 0) return box;
        return std::nullopt;
    }
    if (!viewBox.empty()) return std::nullopt;
    double w = length(attribute(*root, "width")), h = length(attribute(*root, "height"));
    if (w > 0 && h > 0) return std::array<double, 4>{0, 0, w, h};
    return std::nullopt;
}

// Whether every part of the drawing is placed in user units, so that a band
// shows exactly its rows of the whole: lengths in percent of the viewport
// would be measured against the band's.
bool placedInUserUnits(const std::string& document) {
    if (document.find("userSpaceOnUse") != std::string::npos) return false;
    for (size_t at = document.find('%'); at != std::string::npos; at = document.find('%', at + 1)) {
        size_t open = document.rfind('<', at);
        if (open == std::string::npos) return false;
        // Gradients (in the shape's own box by default) and their stops may use percentages.
        std::string_view element(document.data() + open, at - open);
        bool gradientPart = element.starts_with("<linearGradient") || element.starts_with("<radialGradient") ||
                            element.starts_with("<stop");
        if (!gradientPart) return false;
    }
    return true;
}

}  // namespace

std::string svgStretchedTo(const std::string& document, int width, int height) {
    return withRoot(document, width, height, "");
}

std::optional<std::string> svgRowsOf(const std::string& document, int width, int height, int firstRow, int rowCount) {
    if (width <= 0 || height <= 0 || firstRow < 0 || rowCount <= 0 || firstRow + rowCount > height) return std::nullopt;
    auto box = viewBoxOf(document);
    if (!box || !placedInUserUnits(document)) return std::nullopt;
    double unitsPerRow = (*box)[3] / height;
    char viewBox[160];
    std::snprintf(viewBox, sizeof viewBox, "%.9g %.9g %.9g %.9g", (*box)[0], (*box)[1] + firstRow * unitsPerRow,
                  (*box)[2], rowCount * unitsPerRow);
    return withRoot(document, width, rowCount, viewBox);
}

}  // namespace engine
