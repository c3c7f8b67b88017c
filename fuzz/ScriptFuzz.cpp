// Input scripts (--script FILE): the reader on any text.
#include "FuzzSupport.h"
#include "platform/app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Script script;
    std::string error;
    if (!engine::Script::parse(fuzz::text(data, size), script, error) && error.empty()) std::abort();
    return 0;
}
