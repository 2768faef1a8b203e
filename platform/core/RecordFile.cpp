// SPDX-License-Identifier: MIT
// own
#include "RecordFile.h"
#include "Errors.h"
#include "Files.h"

// Std
#include <cassert>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Reads whole records in sequence from a regular file and reports failures as EInOutError. The
// constructor opens and checks the file, each readRecords call continues where the last one
// stopped, and close or the destructor ends the reading.
[[noreturn]] void raise(int code)
{
    throw EInOutError(FileError{code}.text());
}

} // namespace

RecordFile::RecordFile(const std::string& name, std::size_t recordSize) : m_recordSize(recordSize)
{
    // Without O_NONBLOCK the open of a pipe waits for a writer that never comes.
    errno = 0;
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        raise(errno ? errno : EIO);
    struct stat st;
    int failure = ::fstat(fd, &st) != 0 ? (errno ? errno : EIO) : 0;
    if (!failure && !S_ISREG(st.st_mode))
        failure = S_ISDIR(st.st_mode) ? EISDIR : FileError::NotRegular;
    // From here on the stream owns fd, and fclose closes both.
    if (!failure && !(m_file = ::fdopen(fd, "rb")))
        failure = errno ? errno : EIO;
    // A throwing constructor runs no destructor, so fd is closed by hand.
    if (failure) {
        ::close(fd);
        raise(failure);
    }
}

RecordFile::~RecordFile()
{
    if (m_file)
        std::fclose(m_file);
}

void RecordFile::readRecords(std::span<std::byte> out)
{
    assert(out.size() % m_recordSize == 0);
    if (!m_file)
        raise(EBADF);
    errno = 0;
    std::size_t got = std::fread(out.data(), 1, out.size(), m_file);
    if (got == out.size())
        return;
    if (std::ferror(m_file))
        raise(errno ? errno : EIO);
    // A short count without a stream error means the file ended; out may already be partly filled.
    throw EInOutError("Read beyond end of file");
}

void RecordFile::close()
{
    if (!m_file)
        return;
    std::FILE* f = m_file;
    // Cleared before raise can throw, so that the destructor does not close the stream again.
    m_file = nullptr;
    if (std::fclose(f) != 0)
        raise(errno ? errno : EIO);
}

} // namespace platform
