// Template files ("UIPrefabs/…", "effects/…", "balls/…"): the loader on any
// file, then a copy of what it prepared built into a scene and torn down.
// The engine's components are registered; the game's components read their
// fields through the same field readers.
#include "FuzzSupport.h"
#include "platform/app/EngineComponents.h"
#include "platform/storage/Template.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet();
    engine::registerEngineComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = fuzz::writeScratch("UIPrefabs/Fuzzed.json", data, size);
    engine::TemplateLoadResult loaded = engine::loadTemplateFile(file, "UIPrefabs/Fuzzed");
    if (!loaded.ref) return 0;
    engine::Scene scene;
    engine::instantiate(scene, loaded.ref, nullptr);
    scene.tick(1.0 / 60);
    return 0;
}
