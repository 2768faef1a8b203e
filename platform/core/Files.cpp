// SPDX-License-Identifier: MIT
// own
#include "Files.h"

// Std
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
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

namespace {

ReplaceWatch watch;

void reached(ReplaceStep step, const fs::path& target)
{
    if (watch.at)
        watch.at(step, target);
}

// A part at a time, so that no single write holds a whole large file.
bool writeInParts(int fd, std::string_view bytes, const fs::path& target)
{
    constexpr std::size_t Part = std::size_t(1) << 16;
    do {
        const std::string_view part = bytes.substr(0, Part);
        if (!writeAll(fd, part))
            return false;
        bytes.remove_prefix(part.size());
        reached(ReplaceStep::Wrote, target);
    } while (!bytes.empty());
    return true;
}

// The temporary name of a writer: "<target>.<pid>-<n>.tmp" beside it.
fs::path temporaryName(const fs::path& target, unsigned n)
{
    fs::path name = target;
    name += "." + std::to_string(::getpid()) + "-" + std::to_string(n) + ".tmp";
    return name;
}

// The writer's process of a temporary name of the target's, or 0 for any other name.
pid_t writerOf(std::string_view entry, std::string_view target)
{
    if (!entry.starts_with(target) || entry.size() <= target.size() + 1 ||
        entry[target.size()] != '.' || !entry.ends_with(".tmp"))
        return 0;
    const std::string_view middle =
        entry.substr(target.size() + 1, entry.size() - target.size() - 1 - 4);
    const auto dash = middle.find('-');
    if (dash == 0 || dash == middle.npos || dash + 1 == middle.size() ||
        middle.find_first_not_of("0123456789-") != middle.npos ||
        middle.find('-', dash + 1) != middle.npos)
        return 0;
    long pid = 0;
    for (const char c : middle.substr(0, dash)) {
        pid = pid * 10 + (c - '0');
        if (pid > 4'194'304) // the most a system gives
            return 0;
    }
    return pid_t(pid);
}

// Removes the temporary files of the target that writers killed before they were done left
// beside it; a running writer's are its own.
void removeStrays(const fs::path& target)
{
    const fs::path folder = target.parent_path().empty() ? "." : target.parent_path();
    const std::string name = target.filename().string();
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t writer = writerOf(entry->d_name, name);
        if (writer <= 0 || writer == ::getpid())
            continue;
        if (::kill(writer, 0) == 0 || errno != ESRCH)
            continue;
        struct stat st;
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode))
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// A failure of the disk itself, which writing another way would meet again.
bool diskFailure(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EROFS || error == EIO || error == EFBIG;
}

std::atomic<unsigned> counter{0};

// Fills an unnamed file in the folder and gives it a temporary name once it is whole. Returns
// 0 with the name, or the error; -1 when the file system cannot do it, to write another way.
int writeUnnamed(const fs::path& target, std::string_view bytes, const struct stat* old,
                 fs::path& temporary)
{
    const fs::path folder = target.parent_path().empty() ? "." : target.parent_path();
    Descriptor fd(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (fd.get() < 0)
        return -1;
    reached(ReplaceStep::Opened, target);
    if (!writeInParts(fd.get(), bytes, target))
        return errorOr(EIO);
    if (old)
        ::fchmod(fd.get(), old->st_mode & 07777); // a file system without modes keeps its own
    if (::fsync(fd.get()) != 0)
        return errorOr(EIO);
    reached(ReplaceStep::Synced, target);
    const std::string self = "/proc/self/fd/" + std::to_string(fd.get());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = temporaryName(target, counter++);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return fd.close() ? 0 : errorOr(EIO);
        if (errno != EEXIST)
            return diskFailure(errno) ? errno : -1;
    }
    return EEXIST;
}

// Fills a temporary file that has its name from the start.
int writeNamed(const fs::path& target, std::string_view bytes, const struct stat* old,
               fs::path& temporary)
{
    int opened = -1;
    for (int attempt = 0; attempt < 100 && opened < 0; ++attempt) {
        temporary = temporaryName(target, counter++);
        // 0666 less the umask, as any new file of the user's.
        opened = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (opened < 0 && errno != EEXIST)
            return errorOr(EIO);
    }
    if (opened < 0)
        return EEXIST;
    Descriptor fd(opened);
    reached(ReplaceStep::Opened, target);
    int failure = 0;
    if (!writeInParts(fd.get(), bytes, target))
        failure = errorOr(EIO);
    if (!failure && old)
        ::fchmod(fd.get(), old->st_mode & 07777);
    // A full disk can hold back its error until the data reaches it.
    if (!failure && ::fsync(fd.get()) != 0)
        failure = errorOr(EIO);
    if (!fd.close() && !failure)
        failure = errorOr(EIO);
    if (failure) {
        ::unlink(temporary.c_str());
        return failure;
    }
    reached(ReplaceStep::Synced, target);
    return 0;
}

} // namespace

void SetReplaceWatch(ReplaceWatch w)
{
    watch = w;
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
    removeStrays(target);

    fs::path temporary;
    int failure =
        watch.unnamed ? writeUnnamed(target, bytes, exists ? &old : nullptr, temporary) : -1;
    if (failure < 0)
        failure = writeNamed(target, bytes, exists ? &old : nullptr, temporary);
    if (failure)
        return {failure};
    reached(ReplaceStep::Named, target);
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = errorOr(EIO);
        ::unlink(temporary.c_str());
        return {failure};
    }
    reached(ReplaceStep::Renamed, target);
    // The rename reaches the disk with its folder.
    Descriptor folder(::open(target.parent_path().empty() ? "." : target.parent_path().c_str(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
    return {};
}

} // namespace platform
