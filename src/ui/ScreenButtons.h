#pragma once
// Screens bind their buttons once, when built, by the button's path below
// the screen object:
//     onClick(object(), "home/btnStart", [this] { clickStartGame(); });
// A missing button is logged as "MainUI: no button home/btnStart" and gives
// nullptr; the screen goes on without it.
#include <functional>
#include <string_view>

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace hexpop {

engine::Button* onClick(engine::Object& screen, std::string_view path, std::function<void()> action);

// The button sound ("key" clip) that a button's handler plays first.
void buttonSound();

}  // namespace hexpop
