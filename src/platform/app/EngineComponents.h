#pragma once
// Registers every engine component type with its template fields (physics,
// drawing, UI toolkit, audio, animation). Safe to call more than once.
namespace engine {

void registerEngineComponents();

}  // namespace engine
