// Small SVG writing helpers for the sprite generator.
//
// Everything written here stays inside the subset the game's SVG loader understands: basic
// shapes, paths, linear and radial gradients in <defs>, fill/stroke/opacity and transforms.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace spritegen {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

Rgb hexColour(const std::string& hex);  // "#rrggbb"
std::string hex(Rgb c);
Rgb mix(Rgb a, Rgb b, double t);  // t = 0 gives a, 1 gives b
Rgb lighten(Rgb c, double t);     // towards white
Rgb darken(Rgb c, double t);      // towards black

// A number written compactly: at most two decimals, no trailing zeros.
std::string num(double v);

struct Point {
    double x = 0, y = 0;
};
std::string points(const std::vector<Point>& pts);  // "x,y x,y ..." for polygon/polyline

struct Stop {
    double offset;
    Rgb colour;
    double opacity = 1.0;
};

class Svg {
public:
    Svg(double width, double height);

    // Gradients go to <defs>; the returned text is the fill value "url(#id)".
    std::string linear(const std::string& id, double x1, double y1, double x2, double y2,
                       const std::vector<Stop>& stops, bool userSpace = false);
    std::string radial(const std::string& id, double cx, double cy, double r, const std::vector<Stop>& stops,
                       bool userSpace = false);

    // Raw element text appended to the drawing, in painting order.
    Svg& add(const std::string& element);

    std::string text() const;
    void save(const std::filesystem::path& dir, const std::string& name) const;

private:
    double width_, height_;
    std::ostringstream defs_;
    std::ostringstream body_;
};

// Element builders. `extra` is appended verbatim inside the tag (fill, stroke, transform ...).
std::string circle(double cx, double cy, double r, const std::string& extra);
std::string ellipse(double cx, double cy, double rx, double ry, const std::string& extra);
std::string rect(double x, double y, double w, double h, double rx, const std::string& extra);
std::string polygon(const std::vector<Point>& pts, const std::string& extra);
std::string path(const std::string& d, const std::string& extra);
std::string group(const std::string& attributes, const std::string& content);

// Common attribute snippets.
std::string fill(const std::string& paint, double opacity = 1.0);
std::string fill(Rgb c, double opacity = 1.0);
std::string stroke(Rgb c, double width, double opacity = 1.0);

}  // namespace spritegen
