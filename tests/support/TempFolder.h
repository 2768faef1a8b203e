// SPDX-License-Identifier: MIT
#pragma once

// Std
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>

namespace support {

namespace fs = std::filesystem;

// A fresh, empty folder for one test, removed with everything in it afterwards.
class Folder {
public:
    Folder()
    {
        // mkdtemp replaces the six X's in place, so it needs a writable buffer, and pattern holds
        // the real path afterwards.
        std::string pattern = ::testing::TempDir() + "pellora-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        m_path = pattern;
    }
    ~Folder()
    {
        // With an error code remove_all reports a filesystem error instead of throwing it out of
        // the destructor.
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    // Two copies would both remove the same folder.
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const fs::path& path() const { return m_path; }
    fs::path operator/(const std::string& name) const { return m_path / name; }

    // The names in the folder, sorted.
    std::set<std::string> names() const { return namesIn(m_path); }
    static std::set<std::string> namesIn(const fs::path& folder)
    {
        std::set<std::string> all;
        for (const auto& entry : fs::directory_iterator(folder))
            all.insert(entry.path().filename().string());
        return all;
    }

private:
    fs::path m_path;
};

inline void writeBytes(const fs::path& path, const std::string& bytes)
{
    // The temporary stream closes at the end of the statement, so the bytes can be read back on
    // the next line.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that does not open gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace support
