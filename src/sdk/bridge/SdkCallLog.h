#pragma once
// sdk-calls.jsonl (--sdk-log): every call the game makes to the native side
// and every event the native side reports back, one JSON object a line, in
// the order they happened, with the frame:
//   {"frame":412,"call":"Load2ShowAd","args":[8,"ext_key1,fl_dollar#"],"result":false}
//   {"frame":440,"callback":"OnAdShow","position":8}
// Lines of the second entry carry "entry":"Sdk". Each line is flushed as it
// is written, so a crash keeps every line before it.
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace hexpop {

class SdkCallLog {
public:
    static constexpr const char* kFileName = "sdk-calls.jsonl";

    // Starts the file afresh; nullptr (with the reason in `error`) when it cannot be written.
    static std::shared_ptr<SdkCallLog> open(const std::string& path, std::string& error);

    void call(const std::string& entry, const char* name, nlohmann::json args,
              std::optional<nlohmann::json> result = std::nullopt);
    void callback(const char* name, nlohmann::json fields);

private:
    void write(const std::string& line);

    std::mutex mutex_;
    std::ofstream out_;
};

}  // namespace hexpop
