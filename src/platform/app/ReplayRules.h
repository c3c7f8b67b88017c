#pragma once
// What a replay needs of the run that plays it. A replay plays only in the
// build that recorded it; its seed, developer keys, language and country
// become the run's, and a command line that asks for others is refused, as
// is --bot (a replay brings its own input). A replay that names how many
// frames it ran stops there unless --frames says otherwise.
#include <string>

#include "platform/app/CommandLine.h"
#include "platform/app/Script.h"

namespace engine {

// The header names (also the command-line options they stand for).
namespace replay_field {
constexpr const char* kBuild = "build";
constexpr const char* kSeed = "seed";
constexpr const char* kDev = "dev";
constexpr const char* kLang = "lang";
constexpr const char* kCountry = "country";
constexpr const char* kFrames = "frames";
constexpr const char* kRecorded = "recorded";
}  // namespace replay_field

// For a replay (script.replay), takes its run settings into `options`; false
// with a message naming `file` when it must not be played. A plain script
// changes nothing.
bool adoptReplay(const Script& script, const std::string& file, const std::string& build, AppOptions& options,
                 std::string& error);

}  // namespace engine
