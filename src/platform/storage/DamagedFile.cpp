#include "platform/storage/DamagedFile.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string timeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

struct KeptCopy {
    fs::path path;
    std::string stamp;  // empty for the unstamped name of earlier versions ("prefs.json.bad")
    int number = 1;     // the "-2" of a second copy within one second
};

// The kept copies of `file`, oldest first.
std::vector<KeptCopy> keptCopies(const fs::path& file) {
    std::vector<KeptCopy> kept;
    const std::string prefix = file.filename().string() + ".bad";
    std::error_code ec;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name == prefix) {
            kept.push_back({it->path(), {}, 1});
        } else if (name.rfind(prefix + "-", 0) == 0) {
            std::string rest = name.substr(prefix.size() + 1);  // YYYYMMDD-HHMMSS[-n]
            KeptCopy copy{it->path(), rest.substr(0, 15), 1};
            if (rest.size() > 16) copy.number = std::atoi(rest.c_str() + 16);
            kept.push_back(copy);
        }
    }
    std::sort(kept.begin(), kept.end(), [](const KeptCopy& a, const KeptCopy& b) {
        return std::tie(a.stamp, a.number) < std::tie(b.stamp, b.number);
    });
    return kept;
}

}  // namespace

KeptAside keepAside(const std::string& path, KeepAside how) {
    KeptAside result;
    std::error_code kind;
    if (!fs::is_regular_file(fs::symlink_status(path, kind))) {
        result.error = "it is not a regular file";  // a folder or FIFO is not ours to move
        return result;
    }
    const std::string stamp = timeStamp();
    // Numbered after the last copy of the same second, so a name freed by
    // removing an old copy is never reused for a newer one.
    int number = 0;
    for (const KeptCopy& copy : keptCopies(path))
        if (copy.stamp == stamp) number = std::max(number, copy.number);
    std::string target = path + ".bad-" + stamp;
    if (number > 0) target += "-" + std::to_string(number + 1);
    std::error_code ec;

    if (how == KeepAside::Move) fs::rename(path, target, ec);
    else fs::copy_file(path, target, ec);
    if (ec) {
        result.error = ec.message();
        return result;
    }
    result.ok = true;
    result.path = target;

    std::vector<KeptCopy> kept = keptCopies(path);
    for (size_t i = 0; i + kKeptDamagedFiles < kept.size(); ++i) fs::remove(kept[i].path, ec);
    return result;
}

}  // namespace engine
