/*
 * Builds an SVG document as text and writes it to disk. Colour and number helpers turn values into
 * attribute text, the free element builders wrap that text in tags, and an Svg object collects the
 * results in two buffers, one for gradients and one for the drawing. A gradient call returns the
 * reference that a later element uses as its paint, so it has to come before the element that
 * needs it. Nothing reaches the disk until save, which joins both buffers through text.
 */
#include "Svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace spritegen {

Rgb hexColour(const std::string& hex) {
    if (hex.size() != 7 || hex[0] != '#') throw std::invalid_argument("colour must be #rrggbb: " + hex);
    auto part = [&](int at) { return std::stoi(hex.substr(at, 2), nullptr, 16); };
    // Offsets 1, 3 and 5 skip the hash and take two digits each, so #ffc93a gives 255, 201, 58.
    return {part(1), part(3), part(5)};
}

std::string hex(Rgb c) {
    // Exactly a hash, six digits and the terminator; the clamp below keeps each channel to two
    // digits so that it fits.
    char buf[8];
    auto clamp = [](int v) { return std::clamp(v, 0, 255); };
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", clamp(c.r), clamp(c.g), clamp(c.b));
    return buf;
}

Rgb mix(Rgb a, Rgb b, double t) {
    // Rounds to the nearest step: darkening 255 by 0.25 gives 191.25, stored as 191. A t outside 0
    // to 1 extrapolates past the ends, and hex clamps the result when it is written.
    auto lerp = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b)};
}

Rgb lighten(Rgb c, double t) { return mix(c, {255, 255, 255}, t); }
Rgb darken(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }

std::string num(double v) {
    char buf[32];
    // The fixed two decimals guarantee a point in finite values, so stripping zeros stops there:
    // 100 goes from 100.00 to 100, not to 1.
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    // Small negatives such as -0.001 round to -0.00 and would otherwise leave a signed zero.
    if (s == "-0") s = "0";
    return s;
}

std::string points(const std::vector<Point>& pts) {
    std::string s;
    for (const Point& p : pts) {
        if (!s.empty()) s += ' ';
        s += num(p.x) + "," + num(p.y);
    }
    return s;
}

Svg::Svg(double width, double height) : width_(width), height_(height) {}

static std::string stopList(const std::vector<Stop>& stops) {
    std::string s;
    for (const Stop& st : stops) {
        // Offsets stay fractions in either coordinate mode; only the gradient's geometry switches
        // to percentages.
        s += "<stop offset=\"" + num(st.offset) + "\" stop-color=\"" + hex(st.colour) + "\"";
        if (st.opacity < 1.0) s += " stop-opacity=\"" + num(st.opacity) + "\"";
        s += "/>";
    }
    return s;
}

// The game's SVG loader reads bare numbers of a bounding-box gradient as pixels, so fractions of
// the box are written as percentages, which it does scale.
static std::string gradientCoord(double v, bool userSpace) { return userSpace ? num(v) : num(v * 100) + "%"; }

// The id must be unique within one drawing, because elements find the gradient by it. Without
// userSpace, 0, 0, 0, 1 becomes 0% to 100% down the painted element's own box.
std::string Svg::linear(const std::string& id, double x1, double y1, double x2, double y2,
                        const std::vector<Stop>& stops, bool userSpace) {
    auto c = [userSpace](double v) { return gradientCoord(v, userSpace); };
    defs_ << "<linearGradient id=\"" << id << "\" x1=\"" << c(x1) << "\" y1=\"" << c(y1) << "\" x2=\""
          << c(x2) << "\" y2=\"" << c(y2) << "\"" << (userSpace ? " gradientUnits=\"userSpaceOnUse\"" : "")
          << ">" << stopList(stops) << "</linearGradient>\n";
    return "url(#" + id + ")";
}

std::string Svg::radial(const std::string& id, double cx, double cy, double r, const std::vector<Stop>& stops,
                        bool userSpace) {
    auto c = [userSpace](double v) { return gradientCoord(v, userSpace); };
    defs_ << "<radialGradient id=\"" << id << "\" cx=\"" << c(cx) << "\" cy=\"" << c(cy) << "\" r=\""
          << c(r) << "\"" << (userSpace ? " gradientUnits=\"userSpaceOnUse\"" : "") << ">" << stopList(stops)
          << "</radialGradient>\n";
    return "url(#" + id + ")";
}

Svg& Svg::add(const std::string& element) {
    body_ << element << "\n";
    return *this;
}

std::string Svg::text() const {
    std::ostringstream out;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << num(width_) << "\" height=\"" << num(height_)
        << "\" viewBox=\"0 0 " << num(width_) << " " << num(height_) << "\">\n"
        << "<!-- made by tools/spritegen: change the generator, not this file -->\n";
    std::string defs = defs_.str();
    // A drawing without gradients gets no defs block.
    if (!defs.empty()) out << "<defs>\n" << defs << "</defs>\n";
    out << body_.str() << "</svg>\n";
    return out.str();
}

void Svg::save(const std::filesystem::path& dir, const std::string& name) const {
    // The folder must already exist, since opening a file does not create it; an existing file of
    // that name is replaced. Binary mode keeps line endings the same on every platform.
    std::ofstream out(dir / (name + ".svg"), std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + (dir / (name + ".svg")).string());
    out << text();
}

std::string circle(double cx, double cy, double r, const std::string& extra) {
    return "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\" " + extra + "/>";
}

std::string ellipse(double cx, double cy, double rx, double ry, const std::string& extra) {
    return "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) +
           "\" " + extra + "/>";
}

std::string rect(double x, double y, double w, double h, double rx, const std::string& extra) {
    std::string s = "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) + "\"";
    // With only rx written, SVG uses the same radius vertically.
    if (rx > 0) s += " rx=\"" + num(rx) + "\"";
    return s + " " + extra + "/>";
}

std::string polygon(const std::vector<Point>& pts, const std::string& extra) {
    return "<polygon points=\"" + points(pts) + "\" " + extra + "/>";
}

std::string path(const std::string& d, const std::string& extra) { return "<path d=\"" + d + "\" " + extra + "/>"; }

std::string group(const std::string& attributes, const std::string& content) {
    // The closing tag follows content directly, so callers end it with a newline to keep the tag
    // on its own line.
    return "<g " + attributes + ">\n" + content + "</g>";
}

// Takes a gradient reference as well as a colour; this opacity multiplies with that of the
// gradient's stops.
std::string fill(const std::string& paint, double opacity) {
    std::string s = "fill=\"" + paint + "\"";
    if (opacity < 1.0) s += " fill-opacity=\"" + num(opacity) + "\"";
    return s;
}

std::string fill(Rgb c, double opacity) { return fill(hex(c), opacity); }

std::string stroke(Rgb c, double width, double opacity) {
    std::string s = "stroke=\"" + hex(c) + "\" stroke-width=\"" + num(width) + "\"";
    if (opacity < 1.0) s += " stroke-opacity=\"" + num(opacity) + "\"";
    return s;
}

}  // namespace spritegen
