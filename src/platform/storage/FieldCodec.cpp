/*
 * Turns single JSON values into the engine's plain values, colours, template handles and node
 * indices. The readers share one pattern: check the shape, report a mismatch through the load
 * context, and return false so that the caller knows the field failed. References need more than
 * the value itself, so they go back to the context, which looks up node paths and loads other
 * templates. A well-formed reference can therefore still fail, with its own message.
 */
#include "platform/storage/FieldCodec.h"

#include <cmath>

namespace engine {
namespace {

using nlohmann::json;

// Passes `ok` through, so a reader can test and report in one line. The text of 2.5 read as an
// integer is "expected an integer, got number 2.5".
bool expect(bool ok, const char* what, const json& v, TemplateLoadContext& ctx) {
    if (!ok) ctx.fail(std::string("expected ") + what + ", got " + v.type_name() + " " + v.dump());
    return ok;
}

// [x, y] or [x, y, z]: `minSize`..`maxSize` numbers.
bool readNumbers(const json& v, float* out, size_t minSize, size_t maxSize, const char* what,
                 TemplateLoadContext& ctx) {
    // The size is checked before anything is stored, because `out` is a bare array with room for
    // only `maxSize` floats.
    bool ok = v.is_array() && v.size() >= minSize && v.size() <= maxSize;
    // `ok` in the loop condition stops at the first element that is not a number. Nothing is
    // written until all have passed, so a bad array leaves `out` as it was.
    for (size_t i = 0; ok && i < v.size(); ++i) ok = v[i].is_number();
    if (!expect(ok, what, v, ctx)) return false;
    for (size_t i = 0; i < v.size(); ++i) out[i] = v[i].get<float>();
    return true;
}

// Returns 0 to 15, or -1 for a character that is no hex digit, which callers must test before
// combining digits.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool readField(const json& v, bool& out, TemplateLoadContext& ctx) {
    if (!expect(v.is_boolean(), "true or false", v, ctx)) return false;
    out = v.get<bool>();
    return true;
}

bool readField(const json& v, int& out, TemplateLoadContext& ctx) {
    // 3.0 is accepted as 3; 2.5 is not an integer.
    bool ok = v.is_number_integer() || (v.is_number_float() && std::floor(v.get<double>()) == v.get<double>());
    // The range is tested on the double, because casting a double outside the range of int is
    // undefined. A double holds every 32-bit integer exactly, so the limits are sharp: 2147483647
    // passes, while 3000000000 is refused although JSON calls it an integer.
    if (ok) {
        double d = v.get<double>();
        ok = d >= -2147483648.0 && d <= 2147483647.0;
    }
    if (!expect(ok, "an integer", v, ctx)) return false;
    out = static_cast<int>(v.get<double>());
    return true;
}

bool readField(const json& v, float& out, TemplateLoadContext& ctx) {
    if (!expect(v.is_number(), "a number", v, ctx)) return false;
    out = v.get<float>();
    return true;
}

bool readField(const json& v, double& out, TemplateLoadContext& ctx) {
    if (!expect(v.is_number(), "a number", v, ctx)) return false;
    out = v.get<double>();
    return true;
}

bool readField(const json& v, std::string& out, TemplateLoadContext& ctx) {
    if (!expect(v.is_string(), "a string", v, ctx)) return false;
    out = v.get<std::string>();
    return true;
}

bool readField(const json& v, Vec2& out, TemplateLoadContext& ctx) {
    float xy[2] = {0, 0};
    if (!readNumbers(v, xy, 2, 2, "[x, y]", ctx)) return false;
    out = {xy[0], xy[1]};
    return true;
}

bool readField(const json& v, Vec3& out, TemplateLoadContext& ctx) {
    // With two numbers z keeps this 0, so [4, 5] is read as (4, 5, 0).
    float xyz[3] = {0, 0, 0};
    if (!readNumbers(v, xyz, 2, 3, "[x, y] or [x, y, z]", ctx)) return false;
    out = {xyz[0], xyz[1], xyz[2]};
    return true;
}

// Takes no context and reports nothing, so it can be used outside template loading. `out` is
// assigned only once the whole value has proved good.
bool parseColor(const json& v, Color& out) {
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        // The two lengths are '#' plus three or four pairs of digits. This also guarantees that
        // s[i + 1] exists in the loop below.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
        // Alpha starts at 1, so a colour given without it is opaque.
        float channel[4] = {0, 0, 0, 1};
        for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
            int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) return false;
            // Two digits make 0 to 255, scaled to 0..1. "#FF8000" gives 255/255 = 1, 128/255 =
            // about 0.502 and 0.
            channel[k] = static_cast<float>(hi * 16 + lo) / 255.f;
        }
        out = {channel[0], channel[1], channel[2], channel[3]};
        return true;
    }
    if (!v.is_array() || v.size() < 3 || v.size() > 4) return false;
    float channel[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) return false;
        channel[i] = v[i].get<float>();
    }
    out = {channel[0], channel[1], channel[2], channel[3]};
    return true;
}

bool readField(const json& v, Color& out, TemplateLoadContext& ctx) {
    // `parseColor` has already filled `out` by the time `expect` looks at the result; on failure
    // `out` is unchanged.
    return expect(parseColor(v, out), "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]", v, ctx);
}

bool readField(const json& v, TemplateRef& out, TemplateLoadContext& ctx) {
    // Null is a valid "no template": it clears the handle and counts as success.
    if (v.is_null()) {
        out = {};
        return true;
    }
    const std::string* path = referencePath(v, "template");
    if (!expect(path != nullptr, "{\"template\": \"path\"} or null", v, ctx)) return false;
    // The handle is stored even when it tests as empty, so the caller receives what the resolver
    // returned along with the false result.
    out = ctx.loadTemplate(*path);
    if (!out) {
        ctx.fail("template \"" + *path + "\" could not be loaded");
        return false;
    }
    return true;
}

bool readNodeRef(const json& v, int& nodeIndex, TemplateLoadContext& ctx) {
    if (v.is_null()) {
        nodeIndex = -1;
        return true;
    }
    const std::string* path = referencePath(v, "ref");
    if (!expect(path != nullptr, "{\"ref\": \"path\"} or null", v, ctx)) return false;
    // Finds only nodes already added to the context, so the node paths have to be registered
    // before the fields that refer to them are read.
    nodeIndex = ctx.nodeIndex(*path);
    // A missing node leaves -1 in `nodeIndex`, the same value as null; only the return value and
    // the report tell them apart.
    if (nodeIndex < 0) {
        ctx.fail("no node \"" + *path + "\" in this template");
        return false;
    }
    return true;
}

}  // namespace engine
