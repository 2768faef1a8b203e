// SPDX-License-Identifier: MIT
// own
#include "RecordFile.h"
#include "Errors.h"

// Std
#include <cassert>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

[[noreturn]] void raise(int code)
{
    throw EInOutError(code == ENOENT ? "File not found" : std::strerror(code));
}

} // namespace

RecordFile::RecordFile(const std::string& name, std::size_t recordSize) : m_recordSize(recordSize)
{
    errno = 0;
    m_file = std::fopen(name.c_str(), "rb");
    if (!m_file)
        raise(errno ? errno : EIO);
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
    throw EInOutError("Read beyond end of file");
}

void RecordFile::close()
{
    if (!m_file)
        return;
    std::FILE* f = m_file;
    m_file = nullptr;
    if (std::fclose(f) != 0)
        raise(errno ? errno : EIO);
}

} // namespace platform
