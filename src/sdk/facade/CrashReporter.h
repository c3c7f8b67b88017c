#pragma once
// The crash reporter, started on Android and iOS with the app's id. The id
// is a setting: "crashReporterId" in the packaged "QConfig/QSdkSettings.json"
// (empty by default: no reporter), never a value in the code, and never
// written to a log.
#include <string>

namespace hexpop {

class CrashReporter {
public:
    static constexpr const char* kSettingsFile = "QConfig/QSdkSettings.json";

    // The id from the settings; empty when there is none or the file is damaged (logged).
    static std::string configuredAppId();
    // Reports unhandled exceptions from now on; with an empty id it stays off.
    static void start(const std::string& appId);
    static bool started();
};

}  // namespace hexpop
