#pragma once
// No window, no audio device, no drawing: for tests, bots and benchmarks.
#include "platform/backend/Backend.h"

namespace engine {

class HeadlessBackend final : public Backend {
public:
    bool open(const BackendOptions&) override { return true; }
    void poll(Input&, std::vector<AppEvent>&) override {}
    bool draw(Scene&) override { return false; }
    bool screenshot(const std::string& pngPath) override;
    bool paced() const override { return false; }
    std::string name() const override { return "headless"; }
};

}  // namespace engine
