#include "platform/storage/JsonReader.h"

namespace engine {

std::string jsonErrorText(const std::exception& e) {
    std::string text = e.what();
    if (text.rfind("[json.exception.", 0) == 0) {
        auto close = text.find("] ");
        if (close != std::string::npos) text.erase(0, close + 2);
    }
    return text;
}

JsonRead parseJson(std::string_view text, const std::string& source) {
    JsonRead r;
    try {
        r.value = nlohmann::json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        r.value = nullptr;
        r.reason = "is not valid JSON: " + jsonErrorText(e);
        r.error = source + " " + r.reason;
    }
    return r;
}

JsonRead readJsonFile(const std::string& path, std::size_t maxBytes) {
    FileRead file = readFile(path, maxBytes);
    if (!file.ok()) {
        JsonRead r;
        r.file = file.status;
        r.reason = file.reason;
        r.error = file.error;
        return r;
    }
    return parseJson(file.text, path);
}

}  // namespace engine
