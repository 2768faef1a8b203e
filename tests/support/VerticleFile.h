// SPDX-License-Identifier: MIT
#pragma once

// own
#include "Junk.h"
#include "Magi.h"

// Std
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace support {

// A vertical data file for a test: the shipped one, or junk of its size, damaged as the test
// asks. Its sizes are the engine's own record layout, so the file follows the engine.
class VerticleFile {
public:
    static constexpr std::size_t RecordSize = TMagi::VERTICAL_RECORD_SIZE;
    static constexpr int Records = TMagi::VERTICAL_RECORDS;
    static constexpr int Fields = TMagi::VERTICAL_FIELDS;

    static VerticleFile shipped();
    // As many bytes of junk as the whole table takes.
    static VerticleFile junk(std::uint32_t seed);

    // Field `field` of record `record`, both counted from 1, holds value.
    VerticleFile withField(int record, int field, std::int16_t value) const;
    // The first `count` records alone; none is an empty file.
    VerticleFile firstRecords(int count) const;
    // More bytes after the table.
    VerticleFile followedBy(const std::string& bytes) const;

    // Bytes is std::string, or QByteArray where the test has Qt.
    template <typename Bytes = std::string>
    Bytes bytes() const
    {
        return Bytes(m_bytes.data(), m_bytes.size());
    }
    // Writes the file and gives its name back.
    std::string writeTo(const std::string& path) const;

private:
    explicit VerticleFile(std::string bytes) : m_bytes(std::move(bytes)) {}

    std::string m_bytes;
};

// The damaged data files that every reader of the file is tested with: the engine, the reading
// tool and the main window. The message is how what the engine throws ends (the data file's
// name leads the slot errors); empty for a file that still reads.
struct DamagedDataFile {
    enum class Error { None, InOut, Slot };
    const char* name;
    std::optional<VerticleFile> file; // none: there is no file
    Error error;
    std::string message;
};
const std::vector<DamagedDataFile>& damagedDataFiles();

} // namespace support
