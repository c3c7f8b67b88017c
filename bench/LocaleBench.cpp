// The text table and the language switch:
//  - loading the whole shipped table, and one of 500 rows, more than the whole
//    game will need (target < 5 ms);
//  - the frame after a language change on the home screen, drawn offscreen
//    with the software renderer: every visible label is laid out and
//    rasterised again in that one frame (target: well inside 16.7 ms).
#include <benchmark/benchmark.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "MainScene.h"
#include "locale/Localization.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Text.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/SUIManager.h"

namespace {

using namespace hexpop;

void BM_LoadTextTable(benchmark::State& state) {
    engine::Log::setLevel(engine::Log::Level::Error);
    engine::Paths::setAssetsDir(HEXPOP_SOURCE_ASSETS);
    for (auto _ : state) {
        Localization::reset();
        Localization::Init();
        benchmark::DoNotOptimize(Localization::localizationDatas.data());
    }
    state.SetLabel(std::to_string(Localization::localizationDatas.size()) + " rows");
    Localization::reset();
}
BENCHMARK(BM_LoadTextTable)->Unit(benchmark::kMicrosecond);

void BM_LoadTextTable500Rows(benchmark::State& state) {
    namespace fs = std::filesystem;
    engine::Log::setLevel(engine::Log::Level::Error);
    const fs::path assets = fs::temp_directory_path() / "hexpop-bench-texts";
    fs::create_directories(assets / "Localization");
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < 500; ++i)
        rows.push_back({{"Key", "界面-文本" + std::to_string(i)},
                        {"English", "Collect the coins of level " + std::to_string(i)},
                        {"Portuguese", "Junte as moedas da fase " + std::to_string(i)},
                        {"Vietnamese", "Thu thập xu của màn " + std::to_string(i)},
                        {"Thai", "สะสมเหรียญของด่าน " + std::to_string(i)},
                        {"Indonesian", "Kumpulkan koin level " + std::to_string(i)},
                        {"Malaysia", "Kumpul syiling tahap " + std::to_string(i)}});
    std::ofstream(assets / "Localization/Localization.json") << nlohmann::json{{"Data", rows}}.dump(1);
    engine::Paths::setAssetsDir(assets.string());
    for (auto _ : state) {
        Localization::reset();
        Localization::Init();
        benchmark::DoNotOptimize(Localization::localizationDatas.data());
    }
    Localization::reset();
    engine::Paths::setAssetsDir(HEXPOP_SOURCE_ASSETS);
    std::error_code ec;
    fs::remove_all(assets, ec);
}
BENCHMARK(BM_LoadTextTable500Rows)->Unit(benchmark::kMicrosecond);

void BM_LanguageSwitchFrame(benchmark::State& state) {
    hexpop::bench::MainScene game;
    QSDKManager::setFunOpen(true);                    // every entry of the home screen shows
    SUIManager::Instance->CloseUI(EUITYPE::Loding);  // straight on to the home screen
    game.frame();
    SUIBase* home = SUIManager::Instance->find(EUITYPE::MainUI);
    if (!home) {
        state.SkipWithError("the home screen did not open");
        return;
    }
    engine::SdlBackend backend;
    engine::BackendOptions options;
    options.offscreen = true;
    options.keepFrame = true;
    if (!backend.open(options)) {
        state.SkipWithError("cannot open the offscreen backend");
        return;
    }
    backend.draw(game.scene);
    std::vector<engine::Text*> labels;
    home->object().getComponentsInChildren<engine::Text>(labels, false);
    bool thai = false;
    for (auto _ : state) {
        thai = !thai;
        Localization::SetLanguage(thai ? LanguageId::Thai : LanguageId::English);
        game.frame();
        backend.draw(game.scene);
    }
    state.SetLabel(std::to_string(labels.size()) + " visible labels");
    backend.close();
    Localization::reset();
    QSDKManager::clearRemoteValues();
}
BENCHMARK(BM_LanguageSwitchFrame)->Unit(benchmark::kMillisecond);

}  // namespace
