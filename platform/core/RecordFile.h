// SPDX-License-Identifier: MIT
#pragma once

// Std
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>

namespace platform {

// A file of fixed-length records, opened read-only by name. Every open, read
// and close that fails throws EInOutError with the platform's message: "File
// not found" for a missing file, "Read beyond end of file" for a short record,
// the system's text for anything else.
class RecordFile {
public:
    RecordFile(const std::string& name, std::size_t recordSize);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Reads out.size() / recordSize whole records in one go; a file too short for them all
    // fails with "Read beyond end of file".
    void readRecords(std::span<std::byte> out);
    void close();

private:
    std::FILE* m_file = nullptr;
    std::size_t m_recordSize;
};

} // namespace platform
