#pragma once
// Writing a whole file so that a crash or a full disk never leaves half of
// it: the text goes to a temporary file in the same folder, is flushed to
// disk, and then renamed over the target in one step.
#include <string>

namespace engine {

// False with a message when anything fails; the old file is then untouched
// and no temporary file is left behind.
bool writeFileAtomically(const std::string& path, const std::string& contents, std::string& error);

}  // namespace engine

namespace engine {

// Removes the temporary files that a write interrupted by a crash or a kill
// left in `folder` ("prefs.json.tmp-Ab12Cd"); returns how many. Call it at
// start, before anything writes there.
int removeStaleTemporaryFiles(const std::string& folder);

}  // namespace engine
