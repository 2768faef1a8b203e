// SPDX-License-Identifier: MIT
#pragma once

// Std
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// A failure of a file operation: 0 for none, else the system's error number or one of the
// codes below.
struct FileError {
    // The name is something other than a regular file or a folder: a pipe, a device, a socket.
    static constexpr int NotRegular = -1;

    int code = 0;
    explicit operator bool() const { return code != 0; }
    // The platform's words: "File not found", "Is a directory", "Permission denied", ...
    std::string text() const;
};

// The file a path names once every symbolic link on the way is followed; a link to nothing
// gives the name the link points at, where a write creates the file.
std::filesystem::path LinkTarget(const std::filesystem::path& path);

// Reads a whole regular file. A folder, pipe, device or socket is refused without waiting on
// it; a file larger than maxSize bytes fails with EFBIG.
FileError ReadWholeFile(const std::filesystem::path& path, std::string& bytes,
                        std::size_t maxSize = std::size_t(1) << 30);

// Replaces the file a path names (through its links) with bytes: a temporary file beside it
// takes them, every write and the flush to disk are checked, and only then is it renamed over
// the old one. On any failure the old file stays as it was, byte for byte, and nothing is
// left beside it. A new file gets the old one's permissions, or 0666 less the umask.
// The temporary file has no name until it is whole (where the file system allows), so that a
// writer killed meanwhile leaves nothing; one it left with a name ("People.json.<pid>-<n>.tmp")
// is removed by the next replacement of that file once its writer no longer runs.
FileError ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// The moments of a replacement, in order.
enum class ReplaceStep {
    Opened,  // the temporary file is open, still empty
    Wrote,   // a part of the bytes is written (the bytes go in parts of at most 64 KiB)
    Synced,  // all of them are on the disk
    Named,   // the temporary file has its name beside the target
    Renamed, // it has replaced the target
};
// What a test sees of the replacements: `at` is called at every moment with the target (a
// test stops the writer there), and `unnamed` false writes as on a file system that gives no
// unnamed temporary file.
struct ReplaceWatch {
    void (*at)(ReplaceStep step, const std::filesystem::path& target) = nullptr;
    bool unnamed = true;
};
void SetReplaceWatch(ReplaceWatch watch);

} // namespace platform
