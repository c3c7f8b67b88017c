/*
 * Replaces a file by writing a temporary sibling, flushing it and renaming it over the target. The
 * order matters: the data must be on disk before the rename makes it visible, and the folder is
 * synced last. Each failure before the rename goes through one exit that records the error and
 * removes the temporary file. A separate pass deletes siblings left by interrupted writes,
 * recognising them by the name pattern used here.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace engine {
namespace {

std::string lastError(const std::string& what) { return what + ": " + std::strerror(errno); }

bool writeAll(int fd, const std::string& contents) {
    const char* at = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        // write() may accept only part: if 4 of 10 bytes go out, the next round starts at byte 4
        // with 6 left. An interrupted call is retried; a result of 0 counts as failure, so the
        // loop cannot spin.
        ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; a failure here is not worth reporting.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& contents, std::string& error) {
    std::filesystem::path target(path);
    std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    // The same folder keeps both names on one file system, which rename() requires. "prefs.json"
    // gives "./prefs.json.tmp-XXXXXX", and mkstemp() overwrites the X's in the buffer.
    std::string pattern = (std::filesystem::path(folder) / (target.filename().string() + ".tmp-XXXXXX")).string();
    std::vector<char> tempName(pattern.begin(), pattern.end());
    tempName.push_back('\0');

    int fd = ::mkstemp(tempName.data());
    if (fd < 0) {
        error = lastError("cannot create a temporary file in " + folder);
        return false;
    }
    std::string temp(tempName.data());
    auto fail = [&](const std::string& what) {
        // The message is built first, because close() and unlink() can change errno.
        error = lastError(what);
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        return false;
    };
    if (!writeAll(fd, contents)) return fail("cannot write " + temp);
    if (::fsync(fd) != 0) return fail("cannot flush " + temp);
    // mkstemp() creates the file readable and writable by its owner only; fchmod() is not subject
    // to the umask.
    if (::fchmod(fd, 0644) != 0) return fail("cannot set the permissions of " + temp);
    int closing = fd;
    // Marked closed beforehand, so that fail() does not close the descriptor a second time when
    // close() reports an error.
    fd = -1;
    if (::close(closing) != 0) return fail("cannot close " + temp);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("cannot replace " + path);
    syncFolder(folder);
    return true;
}

}  // namespace engine

namespace engine {

int removeStaleTemporaryFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    int removed = 0;
    std::error_code ec;
    // The error_code forms do not throw on file system errors: a folder that is absent or
    // unreadable just ends the loop.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const size_t at = name.rfind(".tmp-");
        // mkstemp's six characters after ".tmp-", on a file that is ours to remove.
        if (at == std::string::npos || at == 0 || name.size() != at + 5 + 6) continue;
        std::error_code kind;
        // symlink_status() does not follow links, so a link with a matching name is left alone.
        if (!fs::is_regular_file(it->symlink_status(kind))) continue;
        std::error_code gone;
        if (fs::remove(it->path(), gone)) ++removed;
    }
    return removed;
}

}  // namespace engine
