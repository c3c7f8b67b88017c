// Level documents: the catalogue's reader and the level check on any text.
// The two must agree: a document the check passes is one the catalogue loads.
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "FuzzSupport.h"
#include "game/LevelCheck.h"
#include "game/LevelData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string doc = fuzz::text(data, size);
    const LevelDocumentCheck check = checkLevelDocument(doc);
    try {
        const hexpop::LevelData level = hexpop::LevelData::parse(doc);
        (void)level.toText();
    } catch (const std::exception& e) {
        if (check.problems.empty()) {
            std::fprintf(stderr, "the level check passed a document the catalogue refuses: %s\n", e.what());
            std::abort();
        }
    }
    return 0;
}
