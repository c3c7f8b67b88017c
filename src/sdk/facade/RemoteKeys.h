#pragma once
// The remote values the game reads (GetAB, in the app's A/B group), each
// with the default it takes while the native side has none: one home for
// both, so every reader of a value agrees on its default.
namespace hexpop {

struct RemoteKey {
    const char* key;
    int defaultValue;
};

namespace remote {
inline constexpr RemoteKey numerical_switch{"numerical_switch", 2};        // loading screen, first run
inline constexpr RemoteKey progress_bar_first{"progress_bar_first", 2};    // game start, level won
inline constexpr RemoteKey progress_bar_second{"progress_bar_second", 5};  // game start, level won
inline constexpr RemoteKey progress_bar_logic{"progress_bar_logic", 5};    // level won
inline constexpr RemoteKey leveldollar_nofull{"leveldollar_nofull", 10};   // dollar-ball burst
inline constexpr RemoteKey leveldollar_full{"leveldollar_full", 1};        // dollar-ball burst
inline constexpr RemoteKey free_props_ad{"free_props_ad", 1};              // home screen
inline constexpr RemoteKey pot_switch{"pot_switch", 2};                    // home screen
inline constexpr RemoteKey pot_open_level{"pot_open_level", 5};            // home screen
}  // namespace remote

}  // namespace hexpop
