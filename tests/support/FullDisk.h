// SPDX-License-Identifier: MIT
#pragma once

// own
#include "FileSizeLimit.h"
#include "TempFolder.h"

// Std
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace support {

// A folder on a small file system of one test's own, which fill() makes full: a tmpfs mounted
// in a mount namespace of this process alone, so that nothing else sees it and it goes with
// the process. Where the process may not mount (no CAP_SYS_ADMIN), the folder is an ordinary
// one and fill() stops every write past a few bytes with the write limiter instead, which
// fails the same writes with EFBIG rather than ENOSPC.
class FullDisk {
public:
    FullDisk()
    {
        static const bool ownNamespace =
            ::unshare(CLONE_NEWNS) == 0 &&
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        m_mounted = ownNamespace && ::mount("tmpfs", m_folder.path().c_str(), "tmpfs",
                                            MS_NOSUID | MS_NODEV, "size=1m,mode=0700") == 0;
    }
    ~FullDisk()
    {
        m_limit.reset();
        if (m_mounted)
            ::umount2(m_folder.path().c_str(), MNT_DETACH);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    const fs::path& path() const { return m_folder.path(); }
    fs::path operator/(const std::string& name) const { return m_folder / name; }
    bool isTmpfs() const { return m_mounted; }

    // From now on no file grows: the free space is taken by "filler", or the limiter holds.
    void fill()
    {
        if (!m_mounted) {
            m_limit.emplace(Limit);
            return;
        }
        const int fd = ::open((m_folder / Filler).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        static const char block[4096] = {};
        while (fd >= 0 && ::write(fd, block, sizeof block) > 0) {
        }
        // The last few bytes of a page.
        while (fd >= 0 && ::write(fd, block, 1) > 0) {
        }
        if (fd >= 0)
            ::close(fd);
    }
    // The disk has room again.
    void release()
    {
        m_limit.reset();
        if (m_mounted)
            fs::remove(m_folder / Filler);
    }

    static constexpr const char* Filler = "filler";

private:
    static constexpr rlim_t Limit = 8;
    Folder m_folder;
    bool m_mounted = false;
    std::optional<FileSizeLimit> m_limit;
};

} // namespace support
