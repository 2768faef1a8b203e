// SPDX-License-Identifier: MIT
// own
#include "VerticleFile.h"
#include "TestPaths.h"

// Std
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace support {

VerticleFile VerticleFile::shipped()
{
    std::ifstream in(PELLORA_VERTICLE, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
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
    bytes.at(at) = char(value & 0xFF);
    bytes.at(at + 1) = char((value >> 8) & 0xFF);
    return VerticleFile(std::move(bytes));
}

VerticleFile VerticleFile::firstRecords(int count) const
{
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
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
    return path;
}

} // namespace support
