#pragma once
// How each supported field type is read from template data, set on a
// component and copied between live components.
//
// Every codec has:
//   Prepared                 what is kept after parsing the file once
//   prepare(json, out, ctx)  false (after ctx.fail) when the data is wrong
//   apply(prepared, field, ctx)   at instantiation
//   copy(from, to, copyCtx)       when a live tree is copied
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/storage/FieldContext.h"
#include "platform/storage/TemplateRef.h"

namespace engine {

// Readers for plain values (defined in FieldCodec.cpp). Each reports through
// ctx.fail and returns false when the data has the wrong shape.
bool readField(const nlohmann::json& v, bool& out, TemplateLoadContext& ctx);
bool readField(const nlohmann::json& v, int& out, TemplateLoadContext& ctx);
bool readField(const nlohmann::json& v, float& out, TemplateLoadContext& ctx);
bool readField(const nlohmann::json& v, double& out, TemplateLoadContext& ctx);
bool readField(const nlohmann::json& v, std::string& out, TemplateLoadContext& ctx);
bool readField(const nlohmann::json& v, Vec2& out, TemplateLoadContext& ctx);
bool readField(const nlohmann::json& v, Vec3& out, TemplateLoadContext& ctx);
bool readField(const nlohmann::json& v, Color& out, TemplateLoadContext& ctx);
bool readField(const nlohmann::json& v, TemplateRef& out, TemplateLoadContext& ctx);
// `{"ref": "Path/From/Root"}` or null (-1).
bool readNodeRef(const nlohmann::json& v, int& nodeIndex, TemplateLoadContext& ctx);
// Parses "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1; false when malformed.
bool parseColor(const nlohmann::json& v, Color& out);

template <class V, class = void>
struct FieldCodec {
    static_assert(sizeof(V) == 0, "this field type cannot be registered; use .custom()");
};

// Values that are stored as they are read.
template <class V>
struct PlainCodec {
    using Prepared = V;
    static bool prepare(const nlohmann::json& v, Prepared& out, TemplateLoadContext& ctx) {
        return readField(v, out, ctx);
    }
    static void apply(const Prepared& p, V& out, FieldContext&) { out = p; }
    static void copy(const V& from, V& to, const CopyContext&) { to = from; }
};

template <> struct FieldCodec<bool> : PlainCodec<bool> {};
template <> struct FieldCodec<int> : PlainCodec<int> {};
template <> struct FieldCodec<float> : PlainCodec<float> {};
template <> struct FieldCodec<double> : PlainCodec<double> {};
template <> struct FieldCodec<std::string> : PlainCodec<std::string> {};
template <> struct FieldCodec<Vec2> : PlainCodec<Vec2> {};
template <> struct FieldCodec<Vec3> : PlainCodec<Vec3> {};
template <> struct FieldCodec<Color> : PlainCodec<Color> {};

// A template keeps its references to other templates weakly: templates may
// refer to each other in a cycle, and the resource cache owns them all. The
// component built from it gets an ordinary (owning) handle.
template <>
struct FieldCodec<TemplateRef> {
    using Prepared = std::weak_ptr<const PreparedTemplate>;
    static bool prepare(const nlohmann::json& v, Prepared& out, TemplateLoadContext& ctx) {
        TemplateRef ref;
        const bool loaded = readField(v, ref, ctx);
        out = ref.weak();  // a template that did not load still tells its path
        return loaded;
    }
    static void apply(const Prepared& p, TemplateRef& out, FieldContext&) { out = TemplateRef(p.lock()); }
    static void copy(const TemplateRef& from, TemplateRef& to, const CopyContext&) { to = from; }
};

// Enums are written as their integer value.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using Prepared = E;
    static bool prepare(const nlohmann::json& v, Prepared& out, TemplateLoadContext& ctx) {
        int raw = 0;
        if (!readField(v, raw, ctx)) return false;
        out = static_cast<E>(raw);
        return true;
    }
    static void apply(const Prepared& p, E& out, FieldContext&) { out = p; }
    static void copy(const E& from, E& to, const CopyContext&) { to = from; }
};

template <>
struct FieldCodec<Ref<Object>> {
    using Prepared = int;  // node index, -1 for none
    static bool prepare(const nlohmann::json& v, Prepared& out, TemplateLoadContext& ctx) {
        return readNodeRef(v, out, ctx);
    }
    static void apply(const Prepared& p, Ref<Object>& out, FieldContext& ctx) { out = Ref<Object>(ctx.nodeAt(p)); }
    static void copy(const Ref<Object>& from, Ref<Object>& to, const CopyContext& cc) {
        to = Ref<Object>(cc.remap(from.get()));
    }
};

// A reference to a component: the node is named in the data, the component
// is the first one of type C on it.
template <class C>
struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    using Prepared = int;
    static bool prepare(const nlohmann::json& v, Prepared& out, TemplateLoadContext& ctx) {
        return readNodeRef(v, out, ctx);
    }
    static void apply(const Prepared& p, Ref<C>& out, FieldContext& ctx) {
        out.reset();
        Object* target = ctx.nodeAt(p);
        if (!target) return;
        if (C* c = target->getComponent<C>()) out = Ref<C>(c);
        else ctx.error("node \"" + ctx.nodePathAt(p) + "\" has no component of the referenced type");
    }
    static void copy(const Ref<C>& from, Ref<C>& to, const CopyContext& cc) {
        to = Ref<C>(dynamic_cast<C*>(cc.remap(from.get())));
    }
};

template <class V>
struct FieldCodec<std::vector<V>, std::enable_if_t<!std::is_same_v<V, bool>>> {
    using Element = FieldCodec<V>;
    using Prepared = std::vector<typename Element::Prepared>;
    static constexpr bool kPlain = std::is_same_v<typename Element::Prepared, V>;

    static bool prepare(const nlohmann::json& v, Prepared& out, TemplateLoadContext& ctx) {
        if (!v.is_array()) {
            ctx.fail(std::string("expected an array, got ") + v.type_name());
            return false;
        }
        // A bad element is reported and kept as it came out; the others stay,
        // so one missing ball template does not take the whole table with it.
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i) Element::prepare(v[i], out[i], ctx);
        return true;
    }
    static void apply(const Prepared& p, std::vector<V>& out, FieldContext& ctx) {
        if constexpr (kPlain) {
            out = p;
        } else {
            out.resize(p.size());
            for (size_t i = 0; i < p.size(); ++i) Element::apply(p[i], out[i], ctx);
        }
    }
    static void copy(const std::vector<V>& from, std::vector<V>& to, const CopyContext& cc) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) Element::copy(from[i], to[i], cc);
    }
};

}  // namespace engine
