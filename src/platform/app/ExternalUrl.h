#pragma once
// Outward links (a mail to support, a store page): handed to the system's
// handler where there is one. A window run registers the system's opener;
// headless and offscreen runs only log the link.
#include <functional>
#include <string>

namespace engine {

// Logs "open <url>" and hands it to the opener; false when there is none or
// it refused.
bool openExternalUrl(const std::string& url);
void setExternalUrlOpener(std::function<bool(const std::string&)> opener);

// `text` with every byte outside the unreserved set (letters, digits, "-._~")
// and `keep` written as %XX, so it cannot change the shape of a URL.
std::string percentEncode(const std::string& text, const std::string& keep = "");

}  // namespace engine
