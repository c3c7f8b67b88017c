// The game's start-up: the real binary, from exec to its first frame shown,
// in a window on the display in DISPLAY (e.g. `Xvfb :99 &`), skipped without
// one. The time runs until the game logs "first frame drawn", so it includes
// loading the executable and its libraries. "ownFigureMs" is what the game
// itself reports, counted from when its program starts running.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_GameStartToFirstFrameWindow(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under Xvfb with DISPLAY set");
        return;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const fs::path dir = fs::temp_directory_path() / ("hexpop-start-" + std::to_string(::getpid()));
    const fs::path log = dir / "log.txt";
    std::vector<std::string> args{HEXPOP_BINARY, "--frames", "2", "--data-dir", (dir / "data").string(),
                                  "--log-file", log.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::regex reported("first frame drawn ([0-9]+) ms");

    double ownFigureMs = 0;
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        state.ResumeTiming();

        auto start = Clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the game");
            break;
        }
        std::smatch m;
        std::string text;
        int status = 0;
        bool exited = false;
        // The log is written line by line: look for the first frame until the game has gone.
        while (!std::regex_search(text = readAll(log), m, reported) && !exited) {
            exited = waitpid(pid, &status, WNOHANG) == pid;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        auto shown = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
        if (!exited) waitpid(pid, &status, 0);
        if (m.empty()) {
            state.SkipWithError(("the game drew no frame: " + text).c_str());
            break;
        }
        ownFigureMs += std::stod(m[1].str());
        ++runs;
    }
    fs::remove_all(dir);
    if (runs) state.counters["ownFigureMs"] = ownFigureMs / runs;
}
BENCHMARK(BM_GameStartToFirstFrameWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

}  // namespace
