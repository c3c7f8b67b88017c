#pragma once
// The name of this build: the version and the commit of its source
// ("0.1.0-3f2a9c1e07b4", with "-dirty" for uncommitted changes). A replay
// records it and plays only in the same build.
namespace engine {

const char* buildId();

}  // namespace engine
