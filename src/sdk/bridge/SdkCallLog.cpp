/*
 * Builds one JSON object for each call or native event, stamps it with the current frame and
 * appends it to the log file. Both kinds of line share startLine and the locked write.
 */
#include "sdk/bridge/SdkCallLog.h"

#include "platform/core/Scene.h"

namespace hexpop {

namespace {
nlohmann::ordered_json startLine() {
    engine::Scene* scene = engine::Scene::current();
    // The ordered type keeps insertion order, so the frame stays first in the line.
    nlohmann::ordered_json line;
    line["frame"] = scene ? scene->time().frameCount : -1;
    return line;
}
}  // namespace

std::shared_ptr<SdkCallLog> SdkCallLog::open(const std::string& path, std::string& error) {
    auto log = std::make_shared<SdkCallLog>();
    log->out_.open(path, std::ios::trunc);
    if (!log->out_) {
        error = "cannot write " + path;
        return nullptr;
    }
    return log;
}

void SdkCallLog::call(const std::string& entry, const char* name, nlohmann::json args,
                      std::optional<nlohmann::json> result) {
    nlohmann::ordered_json line = startLine();
    if (!entry.empty()) line["entry"] = entry;
    line["call"] = name;
    line["args"] = std::move(args);
    if (result) line["result"] = std::move(*result);
    // Indent -1 keeps the object on one line, and the replace handler substitutes invalid UTF-8
    // where dump would otherwise throw.
    write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void SdkCallLog::callback(const char* name, nlohmann::json fields) {
    nlohmann::ordered_json line = startLine();
    line["callback"] = name;
    for (auto& [key, value] : fields.items()) line[key] = value;
    write(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void SdkCallLog::write(const std::string& line) {
    // Keeps lines from different threads from mixing.
    std::lock_guard lock(mutex_);
    out_ << line << '\n' << std::flush;
}

}  // namespace hexpop
