#include "platform/render/SvgSizing.h"

#include <regex>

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

std::string svgStretchedTo(const std::string& document, int width, int height) {
    size_t start = document.find("<svg");
    if (start == std::string::npos) return document;
    size_t end = document.find('>', start);
    if (end == std::string::npos) return document;
    bool selfClosing = end > start && document[end - 1] == '/';
    std::string root = document.substr(start + 4, end - start - 4 - (selfClosing ? 1 : 0));

    std::string viewBox = attribute(" " + root, "viewBox");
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

}  // namespace engine
