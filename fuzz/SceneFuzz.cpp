// Scene files ("scene/Main.json"): the scene loader on any file, one frame
// of what it built, then the scene torn down.
#include "FuzzSupport.h"
#include "platform/app/EngineComponents.h"
#include "platform/storage/Template.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet();
    engine::registerEngineComponents();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string file = fuzz::writeScratch("scene/Fuzzed.json", data, size);
    engine::Scene scene;
    engine::loadScene(scene, file);
    scene.tick(1.0 / 60);
    return 0;
}
