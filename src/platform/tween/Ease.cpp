/*
 * Turns an elapsed fraction into an eased one by picking the matching tweeny curve, and looks up a
 * curve by its text name. Both halves are stateless.
 */
#include "platform/tween/Ease.h"

#include <tweeny/easing.h>

namespace engine {

float evaluateEase(Ease ease, float t) {
    // The ends are settled before a curve runs, so rounding inside tweeny cannot shift them.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear: return t;
        // Running from 0 to 1 makes the result itself a fraction: InQuad at 0.5 gives 0.25.
        case Ease::InQuad: return E::quadraticIn.run(t, 0.f, 1.f);
        case Ease::OutQuad: return E::quadraticOut.run(t, 0.f, 1.f);
        case Ease::InSine: return E::sinusoidalIn.run(t, 0.f, 1.f);
        case Ease::InOutSine: return E::sinusoidalInOut.run(t, 0.f, 1.f);
        case Ease::OutCubic: return E::cubicOut.run(t, 0.f, 1.f);
        case Ease::InBack: return E::backIn.run(t, 0.f, 1.f);
        case Ease::OutBack: return E::backOut.run(t, 0.f, 1.f);
        case Ease::OutBounce: return E::bounceOut.run(t, 0.f, 1.f);
    }
    return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
    static constexpr struct { std::string_view name; Ease ease; } kNames[] = {
        {"Linear", Ease::Linear},   {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad},
        {"InSine", Ease::InSine},   {"InOutSine", Ease::InOutSine}, {"OutCubic", Ease::OutCubic}, {"InBack", Ease::InBack},
        {"OutBack", Ease::OutBack}, {"OutBounce", Ease::OutBounce},
    };
    // Matching is exact and case-sensitive: "outback" gives nullopt.
    for (const auto& n : kNames)
        if (n.name == name) return n.ease;
    return std::nullopt;
}

}  // namespace engine
