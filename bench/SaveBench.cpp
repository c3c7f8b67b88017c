// Saving progress: what a changed preference store with 500 keys costs the
// main thread (the write itself happens on the background writer), and
// writing and reading back an encrypted 1,000-point board snapshot, and what
// handing a snapshot to the worker costs the main thread during play.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "game/GameInfo.h"
#include "platform/storage/BackgroundWriter.h"
#include "platform/storage/Paths.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/util/QUtil.h"

namespace {

std::string scratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hexpop-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

void BM_PrefsHandOver500Keys(benchmark::State& state) {
    const std::string dir = scratchFolder();
    engine::PlayerPrefs prefs(dir);
    for (int i = 0; i < 500; ++i) {
        if (i % 3 == 0) prefs.setInt("m_boxInfo" + std::to_string(i), i);
        else if (i % 3 == 1) prefs.setFloat("dollar" + std::to_string(i), i * 0.25f);
        else prefs.setString("key" + std::to_string(i), "value " + std::to_string(i));
    }
    double now = 0;
    int gold = 0;
    for (auto _ : state) {
        prefs.setInt("gold", ++gold);
        now += engine::PlayerPrefs::kAutosaveInterval;
        prefs.autosave(now);  // the copy for the writer: all the main thread pays
    }
    engine::BackgroundWriter::shared().flush();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PrefsHandOver500Keys)->Unit(benchmark::kMicrosecond);

struct SnapshotFolder {
    SnapshotFolder() : dir(scratchFolder()) { engine::Paths::setDataDir(dir); }
    ~SnapshotFolder() {
        engine::BackgroundWriter::shared().flush();
        engine::Paths::setDataDir("");
        std::filesystem::remove_all(dir);
    }
    std::string dir;
};

hexpop::Infos thousandPoints() {
    hexpop::Infos infos;
    for (int i = 0; i < 1000; ++i) infos.objList.push_back({0.295f * (i % 21), 0.511f * (i / 21)});
    return infos;
}

void BM_SnapshotWrite1000Points(benchmark::State& state) {
    SnapshotFolder folder;
    const hexpop::Infos infos = thousandPoints();
    for (auto _ : state) hexpop::GameInfo::Instance().WriteInfos(infos);
}
BENCHMARK(BM_SnapshotWrite1000Points)->Unit(benchmark::kMicrosecond);

// What the game pays while it plays: the record handed to the worker, which
// enciphers and writes it (pause, focus loss and quit wait for it instead).
void BM_SnapshotHandOver1000Points(benchmark::State& state) {
    SnapshotFolder folder;
    const hexpop::Infos infos = thousandPoints();
    for (auto _ : state) {
        hexpop::GameInfo::Instance().setListSoon(infos.objList);
        state.PauseTiming();
        engine::BackgroundWriter::shared().flush();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SnapshotHandOver1000Points)->Unit(benchmark::kMicrosecond);

void BM_SnapshotRead1000Points(benchmark::State& state) {
    SnapshotFolder folder;
    QGF::QUtil::Instance().WriteToPersistentData("Infos.json", thousandPoints());
    for (auto _ : state) {
        auto infos = QGF::QUtil::Instance().ReadFromPersistentData<hexpop::Infos>("Infos.json");
        benchmark::DoNotOptimize(infos.objList.data());
    }
}
BENCHMARK(BM_SnapshotRead1000Points)->Unit(benchmark::kMicrosecond);

}  // namespace
