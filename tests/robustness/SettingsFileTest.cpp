// SPDX-License-Identifier: MIT
// Damaged, outsized and unwritable settings files: the window opens with what could be read,
// and closing never leaves the person with less than they had.
// own
#include "ContentFolder.h"
#include "FileSizeLimit.h"
#include "IniFile.h"
#include "Junk.h"
#include "ModalCloser.h"
#include "ProgramFixture.h"
#include "SpinEdit.h"

// Qt
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLineEdit>

// Std
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

using namespace robustness;
using namespace support;

const QString Settings = QStringLiteral("Pellora.ini");

QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

// Every line of before, except the ones the save may replace, is still there, in order.
::testing::AssertionResult keepsLines(const QByteArray& before, const QByteArray& after,
                                      const QList<QByteArray>& replaced)
{
    const QList<QByteArray> now = linesOf(after);
    qsizetype at = 0;
    for (const QByteArray& line : linesOf(before)) {
        if (replaced.contains(line) || line.isEmpty())
            continue;
        while (at < now.size() && now[at] != line)
            ++at;
        if (at == now.size())
            return ::testing::AssertionFailure()
                   << "lost the line \"" << line.left(60).toStdString() << "\"";
        ++at;
    }
    return ::testing::AssertionSuccess();
}

QString boxesDate(const Program& program)
{
    return QStringLiteral("%1/%2/%3")
        .arg(program.child<platform::SpinEdit>("SpinEdit1")->value())
        .arg(program.child<platform::SpinEdit>("SpinEdit2")->value())
        .arg(program.child<platform::SpinEdit>("SpinEdit3")->value());
}

// What shows that a file was left alone: its size, its time and its first megabyte.
struct FileState {
    qint64 size;
    QDateTime modified;
    QByteArray head;
    bool operator==(const FileState&) const = default;
};

FileState stateOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {-1, {}, {}};
    return {file.size(), file.fileTime(QFileDevice::FileModificationTime), file.read(1 << 20)};
}

struct ReadableCase {
    const char* name;
    std::function<QByteArray()> file;
    QString nameShown;
    QString dateShown;
    QList<QByteArray> replaced; // the lines that hold what the person changes
    qint64 hole = 0;            // bytes of nothing after the file, before a last line
};

// A file of that text, then a sparse stretch of zero bytes that takes no disk to write, then
// one more line that must survive it.
void writeWithHole(const QString& path, const QByteArray& text, qint64 hole)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(text), text.size());
    ASSERT_TRUE(file.seek(text.size() + hole));
    const QByteArray last = "\r\n[History]\r\nEntry=after the stretch\r\n";
    ASSERT_EQ(file.write(last), last.size());
}

// A damaged or outsized file that can still be read: the window shows what it holds (or the
// defaults), says nothing, draws the reading, and closing adds the person's entries to the
// file without losing any of its other lines.
TEST(SettingsFile, DamagedFilesAreReadAndKept)
{
    const QByteArray header = "[Main]\r\nName=Ansel Dorrow\r\nBirthday=2/29/1972\r\n";
    // clang-format off
    const ReadableCase cases[] = {
        {"binary junk", [] { return junk<QByteArray>(64 * 1024, 4); }, "Nell Vostra", "3/17/1972", {}},
        {"100 MB", [&] { return header + "\r\n"; }, "Ansel Dorrow", "2/29/1972", {"Name=Ansel Dorrow"},
         qint64(100) << 20},
        {"a 1 MB line", [] {
             return "[Main]\nNotes=" + QByteArray(1 << 20, 'n') + "\nName=Nell Vostra Jr.\nBirthday=12/31/1999\n";
         }, "Nell Vostra Jr.", "12/31/1999", {"Name=Nell Vostra Jr."}},
        {"Main twice", [] {
             return QByteArray("[Main]\nName=First Entry\nBirthday=1/2/1980\n[Other]\nKey=1\n"
                               "[Main]\nName=Second Entry\nBirthday=5/6/1990\n");
         }, "First Entry", "1/2/1980", {"Name=First Entry"}},
    };
    // clang-format on
    for (const ReadableCase& c : cases) {
        SCOPED_TRACE(c.name);
        ContentFolder content{ContentFolder::Shipped};
        if (c.hole)
            writeWithHole(content.path(Settings), c.file(), c.hole);
        else
            content.write(Settings, c.file());
        const QByteArray before = readFile(content.path(Settings));
        ModalCloser closer;
        Program program;
        program.start();
        EXPECT_EQ(closer.messages(), QStringList());
        EXPECT_EQ(program.child<QLineEdit>("Edit1")->text(), c.nameShown);
        EXPECT_EQ(boxesDate(program), c.dateShown);
        EXPECT_TRUE(program.shows("Image2"));

        program.child<QLineEdit>("Edit1")->setText(QStringLiteral("Quorvale Reader"));
        program.close();
        EXPECT_EQ(closer.messages(), QStringList());
        const QByteArray after = readFile(content.path(Settings));
        platform::IniFile saved(content.path(Settings));
        EXPECT_EQ(saved.readString("Main", "Name", {}), QStringLiteral("Quorvale Reader"));
        EXPECT_EQ(saved.readString("Main", "Birthday", {}), c.dateShown);
        EXPECT_TRUE(keepsLines(before, after, c.replaced));
    }
}

using support::FileSizeLimit;

// A save that cannot be done says so, leaves the old file as it was and no stray file beside
// it, and the window still closes.
TEST(SettingsFile, FailedSaveLeavesTheOldFileWhole)
{
    struct FailingCase {
        const char* name;
        std::function<void(const QString& path)> make;
        rlim_t writeLimit;
    };
    // clang-format off
    const FailingCase cases[] = {
        {"larger than the program reads", [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("[Main]\nName=Ansel Dorrow\n");
             ASSERT_TRUE(file.resize(platform::IniFile::MaxFileSize + 1)); // sparse: no disk used
         }, RLIM_INFINITY},
        {"disk full while saving", [](const QString& path) {
             writeFile(path, "[Main]\nName=Ansel Dorrow\nBirthday=2/29/1972\n;" + QByteArray(4 << 20, 'p') + "\n");
         }, 1 << 20},
    };
    // clang-format on
    for (const FailingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ContentFolder content{ContentFolder::Shipped};
        c.make(content.path(Settings));
        const FileState before = stateOf(content.path(Settings));
        const QStringList filesBefore = QDir(content.path()).entryList(QDir::Files);
        ModalCloser closer;
        Program program;
        program.start();
        program.child<QLineEdit>("Edit1")->setText(QStringLiteral("Quorvale Reader"));
        {
            FileSizeLimit limit(c.writeLimit);
            program.close();
        }
        EXPECT_EQ(closer.messages(),
                  QStringList{"Unable to write to " + QDir::current().absoluteFilePath(Settings)});
        EXPECT_FALSE(program.form1.isVisible());
        EXPECT_TRUE(stateOf(content.path(Settings)) == before);
        EXPECT_EQ(QDir(content.path()).entryList(QDir::Files), filesBefore);
    }
}

} // namespace
