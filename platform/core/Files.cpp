// SPDX-License-Identifier: MIT
// own
#include "Files.h"

// Std
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now, so that a failure to close is seen.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

int errorOr(int fallback)
{
    return errno ? errno : fallback;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The error for a name that is there but is no regular file, or 0.
int kindError(mode_t mode)
{
    if (S_ISREG(mode))
        return 0;
    return S_ISDIR(mode) ? EISDIR : FileError::NotRegular;
}

} // namespace

std::string FileError::text() const
{
    if (code == ENOENT)
        return "File not found";
    if (code == NotRegular)
        return "Not a regular file";
    return std::strerror(code);
}

fs::path LinkTarget(const fs::path& path)
{
    fs::path at = path;
    // As many links as the system itself follows before it gives up.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(at, error)))
            return at;
        const fs::path target = fs::read_symlink(at, error);
        if (error)
            return at;
        at = target.is_absolute() ? target : at.parent_path() / target;
    }
    return at;
}

FileError ReadWholeFile(const fs::path& path, std::string& bytes, std::size_t maxSize)
{
    bytes.clear();
    // Without O_NONBLOCK the open of a pipe waits for a writer that never comes.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        return {errorOr(EIO)};
    struct stat st;
    if (::fstat(fd.get(), &st) != 0)
        return {errorOr(EIO)};
    if (int kind = kindError(st.st_mode))
        return {kind};
    if (static_cast<std::uintmax_t>(st.st_size) > maxSize)
        return {EFBIG};
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {errorOr(EIO)};
        if (n == 0)
            return {};
        if (bytes.size() + static_cast<std::size_t>(n) > maxSize)
            return {EFBIG};
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

FileError ReplaceFile(const fs::path& path, std::string_view bytes)
{
    const fs::path target = LinkTarget(path);
    struct stat old;
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (int kind = kindError(old.st_mode))
            return {kind};
    } else if (errno != ENOENT) {
        return {errorOr(EIO)};
    }

    static std::atomic<unsigned> counter{0};
    fs::path temporary;
    int opened = -1;
    for (int attempt = 0; attempt < 100 && opened < 0; ++attempt) {
        temporary = target;
        temporary += "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        // 0666 less the umask, as any new file of the user's.
        opened = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (opened < 0 && errno != EEXIST)
            return {errorOr(EIO)};
    }
    if (opened < 0)
        return {EEXIST};
    Descriptor fd(opened);
    int failure = 0;
    if (!writeAll(fd.get(), bytes))
        failure = errorOr(EIO);
    if (!failure && exists)
        ::fchmod(fd.get(), old.st_mode & 07777); // a file system without modes keeps its own
    // A full disk can hold back its error until the data reaches it.
    if (!failure && ::fsync(fd.get()) != 0)
        failure = errorOr(EIO);
    if (!fd.close() && !failure)
        failure = errorOr(EIO);
    if (!failure && ::rename(temporary.c_str(), target.c_str()) != 0)
        failure = errorOr(EIO);
    if (failure) {
        ::unlink(temporary.c_str());
        return {failure};
    }
    // The rename reaches the disk with its folder.
    Descriptor folder(::open(target.parent_path().empty() ? "." : target.parent_path().c_str(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
    return {};
}

} // namespace platform
