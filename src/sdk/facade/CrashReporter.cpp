/*
 * Reads an id from the packaged settings and, if it is not empty, installs a terminate handler
 * that logs an uncaught exception before the process aborts. The running flag lets start install
 * it once, and previous keeps the replaced handler so that reportUnhandled can chain to it.
 */
#include "sdk/facade/CrashReporter.h"

#include <atomic>
#include <cstdlib>
#include <exception>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/JsonReader.h"
#include "sdk/util/QUtil.h"

namespace hexpop {

namespace {
std::atomic<bool> running{false};
std::terminate_handler previous = nullptr;

// An exception nobody caught: write what it was before the process goes.
void reportUnhandled() {
    std::string what = "an unknown error";
    // Terminate can also be called with no exception in flight; then the default text stays, as it
    // does for a type outside std::exception.
    if (std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            what = ex.what();
        } catch (...) {
        }
    }
    engine::Log::error("crash reporter: unhandled exception: " + what);
    if (previous) previous();
    // A terminate handler must not return; this covers having no previous handler, or one that
    // comes back.
    std::abort();
}
}  // namespace

std::string CrashReporter::configuredAppId() {
    const std::string text = QGF::QUtil::Instance().ReadTextFromStreamAssets(kSettingsFile);
    if (text.empty()) return {};
    const nlohmann::json doc = engine::parseJson(text, kSettingsFile).value;
    auto it = doc.is_object() ? doc.find("crashReporterId") : doc.end();
    // A missing key is no fault and gives an empty id without a warning.
    if (!doc.is_object() || (it != doc.end() && !it->is_string())) {
        engine::Log::warn(std::string("SDK>>>>") + kSettingsFile + ": crashReporterId is not a text; no crash reporter");
        return {};
    }
    return it == doc.end() ? std::string() : it->get<std::string>();
}

void CrashReporter::start(const std::string& appId) {
    if (appId.empty()) {
        engine::Log::info("SDK>>>>crash reporter off: no crashReporterId is set");
        return;
    }
    // A second installation would store reportUnhandled as its own previous, and it would then
    // call itself without end.
    if (running.exchange(true)) return;
    previous = std::set_terminate(reportUnhandled);
    engine::Log::info("SDK>>>>crash reporter on");
}

bool CrashReporter::started() { return running; }

}  // namespace hexpop
