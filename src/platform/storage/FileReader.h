#pragma once
// The one way the game reads a file from disk: the whole of a regular file,
// up to a size cap. Anything else is refused with a message that names the
// file: a folder, a FIFO (which would block the start for ever), a socket or
// a device; a file that exists but cannot be read is reported as such, never
// taken for a missing one, so that callers do not overwrite it.
#include <cstddef>
#include <string>

namespace engine {

enum class FileReadStatus {
    Ok,
    Missing,     // nothing by that name
    NotRegular,  // a folder, FIFO, socket or device
    Unreadable,  // exists, but opening or reading it failed (permissions, I/O)
    TooLarge,    // larger than the cap
};

struct FileRead {
    FileReadStatus status = FileReadStatus::Missing;
    std::string text;   // the file's bytes when status is Ok
    std::string reason;  // "is a FIFO (named pipe), not a regular file"; empty when Ok
    std::string error;   // the path, then the reason

    bool ok() const { return status == FileReadStatus::Ok; }
    // Something is there that is not ours to replace (everything but Missing and Ok).
    bool existsButUnusable() const { return status != FileReadStatus::Ok && status != FileReadStatus::Missing; }
};

// No file the game reads comes near this; a larger one is damaged or not ours.
inline constexpr std::size_t kMaxReadBytes = 32u << 20;

FileRead readFile(const std::string& path, std::size_t maxBytes = kMaxReadBytes);

}  // namespace engine
