/*
 * Passes links to one process-wide opener that can be set from outside, and escapes text that goes
 * into them. With no opener set, a link is logged and reported as not opened.
 */
#include "platform/app/ExternalUrl.h"

#include <cctype>

#include "platform/core/Log.h"

namespace engine {

namespace {
// A static inside a function is built on first use, so an opener can be set even while other
// files' globals are being built.
std::function<bool(const std::string&)>& opener() {
    static std::function<bool(const std::string&)> o;
    return o;
}
}  // namespace

void setExternalUrlOpener(std::function<bool(const std::string&)> o) { opener() = std::move(o); }

bool openExternalUrl(const std::string& url) {
    Log::info("open " + url);
    // An empty std::function throws when called, so it is tested first.
    if (!opener()) return false;
    if (opener()(url)) return true;
    Log::warn("the system could not open " + url);
    return false;
}

// The bytes are read as unsigned so that the shift and the isalnum call get 0 to 255: 0xC3 gives
// digits 12 and 3, "%C3". A "%" in the text becomes "%25" unless `keep` lists it.
std::string percentEncode(const std::string& text, const std::string& keep) {
    static const char* const digits = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || keep.find(static_cast<char>(c)) != std::string::npos) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

}  // namespace engine
