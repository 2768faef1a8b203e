// SPDX-License-Identifier: MIT
// Reading a setting once reserved room for the largest settings file the program accepts,
// on every read: slow everywhere, and a failure where memory is short.
// own
#include "IniFile.h"
#include "Sanitized.h"

// Qt
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

// Std
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

using support::Sanitized;

long addressSpaceBytes()
{
    long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return pages * 4096;
}

// Far less room than the largest settings file would take.
[[noreturn]] void readWithLittleRoom(const QString& path)
{
    const rlim_t room = rlim_t(addressSpaceBytes()) + (64 << 20);
    const rlimit limit{room, room};
    setrlimit(RLIMIT_AS, &limit);
    const bool read = platform::IniFile(path).readString("Main", "Name", {}) == "Nell Vostra";
    // This process made its own folder and ends without unwinding: the folder goes here.
    QDir(QFileInfo(path).path()).removeRecursively();
    // Ends at once: the application object of the test's process is still standing.
    std::_Exit(read ? 0 : 1);
}

TEST(SettingsMemory, ReadingASmallFileNeedsLittleMemory)
{
    if (Sanitized)
        GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Pellora.ini"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Main]\nName=Nell Vostra\n");
    file.close();

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(readWithLittleRoom(path), ::testing::ExitedWithCode(0), "");
}

} // namespace
