/*
 * Reads a whole regular file through one descriptor: open, check type and size, then read to the
 * end. The checks use the open descriptor and not the path, so they describe the same file that is
 * read. The size reported at the start is only a first guess, since the file may grow or shrink
 * meanwhile; the cap is enforced again on the bytes received. Each failure returns a status with a
 * message, and no partial text.
 */
#include "platform/storage/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO (named pipe)";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a plain file";
}

FileRead failure(FileReadStatus status, const std::string& path, std::string reason) {
    FileRead r;
    r.status = status;
    // `error` is built before `reason` is moved from.
    r.error = path + " " + reason;
    r.reason = std::move(reason);
    return r;
}

// Owns the descriptor so that every return path closes it. It cannot be copied, since two owners
// would close the same number twice. A negative value from a failed open is held but not closed.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

FileRead readFile(const std::string& path, std::size_t maxBytes) {
    // Non-blocking, so that opening a FIFO returns at once instead of waiting
    // for a writer; the type is checked on the open descriptor itself.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        // `errno` is saved at once, because later calls may change it.
        const int err = errno;
        // ENOTDIR means that a parent in the path is not a folder, so nothing can exist by that
        // name either.
        if (err == ENOENT || err == ENOTDIR) return failure(FileReadStatus::Missing, path, "does not exist");
        return failure(FileReadStatus::Unreadable, path, std::string("cannot be read: ") + std::strerror(err));
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return failure(FileReadStatus::Unreadable, path, std::string("cannot be read: ") + std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        return failure(FileReadStatus::NotRegular, path, std::string("is ") + kindOf(info.st_mode) + ", not a regular file");
    const auto tooLarge = [&](unsigned long long size) {
        return failure(FileReadStatus::TooLarge, path,
                       "is too large (" + std::to_string(size) + " bytes; at most " + std::to_string(maxBytes) +
                           " are read)");
    };
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) return tooLarge(info.st_size);

    FileRead r;
    r.text.resize(static_cast<std::size_t>(info.st_size));
    std::size_t used = 0;
    // The end is known only when `read` returns 0. A 10-byte file with a cap of 100 fills its 10
    // bytes, gets room for min(101, 4106) = 101, reads 0 and is cut back to 10.
    for (;;) {
        // One byte of room past the cap tells a file that grew while we read it.
        if (used == r.text.size()) {
            if (used > maxBytes) return tooLarge(used);
            // There must be free room before each read: a request for 0 bytes would return 0 and
            // look like the end of the file. This also covers files whose reported size is 0.
            r.text.resize(std::min(maxBytes + 1, used + 4096));
        }
        ssize_t n = ::read(fd.get(), r.text.data() + used, r.text.size() - used);
        // A signal interrupted the call before any data came; the same read is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failure(FileReadStatus::Unreadable, path, std::string("cannot be read: ") + std::strerror(errno));
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    if (used > maxBytes) return tooLarge(used);
    r.text.resize(used);
    r.status = FileReadStatus::Ok;
    return r;
}

}  // namespace engine
