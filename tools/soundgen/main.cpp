// soundgen OUTDIR: renders every clip of the game into OUTDIR/<clip>.wav and lists them in
// OUTDIR/README.md. The output is the same on every run.
#include "Recipes.h"
#include "WavWriter.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

double rmsOf(const soundgen::Buffer& clip)
{
    double sum = 0.0;
    for (float sample : clip) sum += static_cast<double>(sample) * sample;
    return clip.empty() ? 0.0 : std::sqrt(sum / clip.size());
}

bool writeReadme(const std::filesystem::path& path)
{
    std::ofstream out(path, std::ios::trunc);
    out << "# Sounds\n\n"
           "Every clip here is synthesised by `tools/soundgen` as a 16-bit mono WAV at "
        << soundgen::kSampleRate
        << " Hz.\nDo not edit the files by hand: change a recipe and run `soundgen assets/sounds`.\n"
           "The names are the clip fields of the game's sound player; `girlClip0` .. `girlClip4` are\n"
           "its praise set, `bgm` the looped background music.\n\n"
           "| clip | sound |\n|---|---|\n";
    for (const soundgen::Recipe& recipe : soundgen::recipes()) {
        out << "| `" << recipe.name << "` | " << recipe.description << (recipe.loops ? " (loops)" : "") << " |\n";
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    if (error) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", outDir.c_str(), error.message().c_str());
        return 1;
    }

    for (const soundgen::Recipe& recipe : soundgen::recipes()) {
        const soundgen::Buffer clip = soundgen::finish(recipe);
        const std::filesystem::path file = outDir / (std::string(recipe.name) + ".wav");
        if (!soundgen::writeWav(file, clip)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", file.c_str());
            return 1;
        }
        std::printf("%-14s %6.2f s  peak %5.2f  rms %5.3f\n", std::string(recipe.name).c_str(),
                    static_cast<double>(clip.size()) / soundgen::kSampleRate, soundgen::peakOf(clip), rmsOf(clip));
    }
    if (!writeReadme(outDir / "README.md")) {
        std::fprintf(stderr, "soundgen: cannot write the README\n");
        return 1;
    }
    return 0;
}
