#pragma once
// Lets templates carry animation curves: include this where a component is
// registered and an AnimationCurve member registers like any other field,
//     ComponentRegistry::instance().add<GameManager>("GameManager").field("curve", &GameManager::curve);
// with data [[time, value], ...] or [[time, value, inTangent, outTangent], ...].
#include <string>

#include "platform/storage/FieldCodec.h"
#include "platform/tween/AnimationCurve.h"

namespace engine {

template <>
struct FieldCodec<AnimationCurve> {
    using Prepared = AnimationCurve;
    static bool prepare(const nlohmann::json& v, Prepared& out, TemplateLoadContext& ctx) {
        std::string error;
        auto curve = AnimationCurve::fromJson(v, &error);
        if (!curve) {
            ctx.fail(error);
            return false;
        }
        out = std::move(*curve);
        return true;
    }
    static void apply(const Prepared& p, AnimationCurve& out, FieldContext&) { out = p; }
    static void copy(const AnimationCurve& from, AnimationCurve& to, const CopyContext&) { to = from; }
};

}  // namespace engine
