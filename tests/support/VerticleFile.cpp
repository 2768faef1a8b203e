// SPDX-License-Identifier: MIT
// own
#include "VerticleFile.h"
#include "TestPaths.h"

// Std
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace support {

// Makes data files as byte strings in memory, from the shipped table or from junk, and writes them
// out on request. withField, firstRecords and followedBy leave their object alone and return a
// changed copy, so one whole table can be the base of many damaged ones. damagedDataFiles uses
// them that way to build its list.
VerticleFile VerticleFile::shipped()
{
    std::ifstream in(PELLORA_VERTICLE, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // The stream tells a failed open and the size a short or long file; withField works out its
    // offsets from exactly this layout.
    if (!in || bytes.size() != RecordSize * Records)
        throw std::runtime_error("cannot read " PELLORA_VERTICLE);
    return VerticleFile(std::move(bytes));
}

VerticleFile VerticleFile::junk(std::uint32_t seed)
{
    return VerticleFile(support::junk(RecordSize * Records, seed));
}

VerticleFile VerticleFile::withField(int record, int field, std::int16_t value) const
{
    if (record < 1 || record > Records || field < 1 || field > Fields)
        throw std::out_of_range("no such field of the vertical data file");
    std::string bytes = m_bytes;
    // Little-endian, as the engine reads it.
    const std::size_t at = RecordSize * std::size_t(record - 1) + 2 * std::size_t(field - 1);
    // Low byte first: 66 becomes 42 00 in hexadecimal, 32767 becomes FF 7F and -1 becomes FF FF.
    // On a table cut short by firstRecords, at() throws for a field beyond the end.
    bytes.at(at) = char(value & 0xFF);
    bytes.at(at + 1) = char((value >> 8) & 0xFF);
    return VerticleFile(std::move(bytes));
}

VerticleFile VerticleFile::firstRecords(int count) const
{
    // Zero is allowed and gives the empty file; Records gives the whole table.
    if (count < 0 || count > Records)
        throw std::out_of_range("no such count of records");
    return VerticleFile(m_bytes.substr(0, RecordSize * std::size_t(count)));
}

VerticleFile VerticleFile::followedBy(const std::string& bytes) const
{
    return VerticleFile(m_bytes + bytes);
}

std::string VerticleFile::writeTo(const std::string& path) const
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(m_bytes.data(), std::streamsize(m_bytes.size()));
    // The flush hands the buffered bytes over now, so a failed open or write throws here instead
    // of passing unseen when the stream is destroyed.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
    return path;
}

const std::vector<DamagedDataFile>& damagedDataFiles()
{
    using Error = DamagedDataFile::Error;
    // Built on the first call and kept for later ones. It stands before the list because the rows
    // are made from it; if the shipped file cannot be read, the exception leaves it unbuilt and
    // the next call tries again.
    static const VerticleFile whole = VerticleFile::shipped();
    // clang-format off
    static const std::vector<DamagedDataFile> files = {
        {"missing",                 std::nullopt,                                          Error::InOut, "File not found"},
        {"empty",                   whole.firstRecords(0),                                 Error::InOut, "Read beyond end of file"},
        {"51 records",              whole.firstRecords(51),                                Error::InOut, "Read beyond end of file"},
        {"junk",                    VerticleFile::junk(1),                                 Error::Slot,  "which is not a slot number"},
        {"slot past the last",      whole.withField(47, 1, 66),                            Error::Slot,  "record 47, field 1 holds 66, which is not a slot number"},
        {"slot far past the last",  whole.withField(47, 3, 70),                            Error::Slot,  "record 47, field 3 holds 70, which is not a slot number"},
        {"no slot in a direct field", whole.withField(1, 1, 0),                            Error::Slot,  "record 1, field 1 holds 0, which is not a slot number"},
        {"negative slot",           whole.withField(3, 7, -1),                             Error::Slot,  "record 3, field 7 holds -1, which is not a slot number"},
        {"negative crown slot",     whole.withField(52, 7, -1),                            Error::Slot,  "record 52, field 7 holds -1, which is not a slot number"},
        {"largest 16-bit value",    whole.withField(20, 2, 32767),                         Error::Slot,  "record 20, field 2 holds 32767, which is not a slot number"},
        {"1 MB, whole table first", whole.followedBy(support::junk(1 << 20, 2)),           Error::None,  ""},
    };
    // clang-format on
    return files;
}

} // namespace support
