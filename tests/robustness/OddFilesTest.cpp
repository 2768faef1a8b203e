// SPDX-License-Identifier: MIT
// Something other than a plain file where the program's own files should be: a folder, a pipe,
// a link, a link to nothing. The window and the reading tool say so once, never wait on it,
// and lose nothing; a link is read and written through.
// own
#include "ContentFolder.h"
#include "ModalCloser.h"
#include "ProgramFixture.h"
#include "ReadingTool.h"
#include "Watchdog.h"

// Qt
#include <QAction>
#include <QDir>
#include <QLineEdit>

// Std
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace robustness;
using support::ModalCloser;
namespace fs = std::filesystem;

enum class Kind { Folder, Pipe, Link, LinkToNothing, Unreadable };

const char* nameOf(Kind kind)
{
    switch (kind) {
    case Kind::Folder: return "folder";
    case Kind::Pipe: return "pipe";
    case Kind::Link: return "link";
    case Kind::LinkToNothing: return "link to nothing";
    case Kind::Unreadable: return "unreadable";
    }
    return "";
}

// Puts the odd thing in the place of `file`; a link names "elsewhere/<file>", which holds
// `bytes` unless it is a link to nothing. Returns false where the kind cannot be made here.
bool make(Kind kind, const fs::path& folder, const std::string& file, const QByteArray& bytes)
{
    const fs::path place = folder / file;
    const fs::path elsewhere = folder / "elsewhere";
    fs::remove(place);
    switch (kind) {
    case Kind::Folder: fs::create_directory(place); break;
    case Kind::Pipe: return ::mkfifo(place.c_str(), 0600) == 0;
    case Kind::Link:
        fs::create_directories(elsewhere);
        support::writeFile(QString::fromStdString((elsewhere / file).string()), bytes);
        fs::create_symlink(elsewhere / file, place);
        break;
    case Kind::LinkToNothing:
        fs::create_directories(elsewhere);
        fs::create_symlink(elsewhere / file, place);
        break;
    case Kind::Unreadable:
        support::writeFile(QString::fromStdString(place.string()), bytes);
        fs::permissions(place, fs::perms::none);
        // The superuser reads it all the same.
        return ::access(place.c_str(), R_OK) != 0;
    }
    return true;
}

const QByteArray Settings = "[Main]\nName=Ansel Dorrow\nBirthday=5/5/1980\n";
const QByteArray People =
    R"({"people":[{"name":"Ada","birthday":"3/21/1990","sign":""}],"cusps":[]})";

QByteArray contentOf(const QString& file)
{
    if (file == "Pellora.ini")
        return Settings;
    if (file == "People.json")
        return People;
    return support::readFile(support::shippedPath("Verticle.DTA"));
}

struct WindowRow {
    Kind kind;
    const char* file;
    QString atStart; // a part of the one message at start, empty for none
    QString atClose; // the same at close
};

// The window starts, reads and closes; every message is checked, and afterwards the odd thing
// is still there as it was (or kept aside, for the people file), or the link's file holds what
// the window wrote through it.
TEST(OddFiles, TheWindowSaysSoOnceAndNeverWaits)
{
    // clang-format off
    const WindowRow rows[] = {
        {Kind::Folder,        "Pellora.ini",  "", "Unable to write to "},
        {Kind::Pipe,          "Pellora.ini",  "", "Unable to write to "},
        {Kind::Link,          "Pellora.ini",  "", ""},
        {Kind::LinkToNothing, "Pellora.ini",  "", ""},
        {Kind::Unreadable,    "Pellora.ini",  "", "Unable to write to "},
        {Kind::Folder,        "People.json",  "could not be read (Is a directory)", ""},
        {Kind::Pipe,          "People.json",  "could not be read (Not a regular file)", ""},
        {Kind::Link,          "People.json",  "", ""},
        {Kind::LinkToNothing, "People.json",  "", ""},
        {Kind::Unreadable,    "People.json",  "could not be read (Permission denied)", ""},
        {Kind::Folder,        "Verticle.DTA", "Is a directory", ""},
        {Kind::Pipe,          "Verticle.DTA", "Not a regular file", ""},
        {Kind::Link,          "Verticle.DTA", "", ""},
        {Kind::LinkToNothing, "Verticle.DTA", "File not found", ""},
        {Kind::Unreadable,    "Verticle.DTA", "Permission denied", ""},
    };
    // clang-format on
    for (const WindowRow& row : rows) {
        const std::string trace = std::string(row.file) + " as a " + nameOf(row.kind);
        SCOPED_TRACE(trace);
        support::Watchdog watchdog(trace, std::chrono::seconds(60));
        support::ContentFolder content{support::ContentFolder::Numbered};
        const fs::path folder = fs::path(content.path().toStdString()).parent_path();
        const QByteArray bytes = contentOf(row.file);
        if (!make(row.kind, folder, row.file, bytes)) {
            std::cout << "[ skipped  ] " << trace << ": cannot be made here\n";
            continue;
        }
        ModalCloser closer;
        {
            Program program;
            program.start();
            const QStringList atStart = closer.messages();
            // The data file is read by the first reading and again by the stored birth date's, as
            // a damaged one is (ContentFiles): each says the same.
            if (row.atStart.isEmpty())
                EXPECT_EQ(atStart, QStringList());
            else if (QString(row.file) == "Verticle.DTA")
                EXPECT_FALSE(atStart.isEmpty());
            else
                EXPECT_EQ(atStart.size(), 1) << atStart.join('\n').toStdString();
            for (const QString& message : atStart)
                EXPECT_TRUE(message.contains(row.atStart)) << message.toStdString();
            if (row.kind == Kind::Link && QString(row.file) == "Pellora.ini")
                EXPECT_EQ(program.child<QLineEdit>("Edit1")->text(), "Ansel Dorrow");
            closer.clear();
            program.child<QLineEdit>("Edit1")->setText("Quorvale Reader");
            // Saving builds the People menu again, deleting the actions this loop walks.
            if (QString(row.file) == "People.json")
                for (QAction* a : program.form1.findChildren<QAction*>())
                    if (a->text() == "&Save This Person") {
                        a->trigger();
                        break;
                    }
            program.close();
            const QStringList atClose = closer.messages();
            EXPECT_EQ(atClose.size(), row.atClose.isEmpty() ? 0 : 1)
                << atClose.join('\n').toStdString();
            if (!atClose.isEmpty())
                EXPECT_TRUE(atClose.front().contains(row.atClose)) << atClose.front().toStdString();
        }
        const fs::path place = folder / row.file;
        const fs::path target = folder / "elsewhere" / row.file;
        const bool people = QString(row.file) == "People.json";
        const QString written = QString::fromStdString(target.string());
        switch (row.kind) {
        case Kind::Folder:
            EXPECT_TRUE(fs::is_directory(people ? folder / "People.json.bak" : place));
            break;
        case Kind::Pipe:
            EXPECT_TRUE(fs::is_fifo(people ? folder / "People.json.bak" : place));
            break;
        case Kind::Link:
        case Kind::LinkToNothing:
            EXPECT_TRUE(fs::is_symlink(place));
            if (QString(row.file) == "Verticle.DTA")
                break;
            // Written through the link: the file it names holds the change.
            EXPECT_TRUE(support::readFile(written).contains("Quorvale Reader"));
            break;
        case Kind::Unreadable:
            fs::permissions(people ? folder / "People.json.bak" : place, fs::perms::owner_read);
            EXPECT_EQ(support::readFile(QString::fromStdString(
                          (people ? folder / "People.json.bak" : place).string())),
                      bytes);
            break;
        }
    }
}

struct ToolRow {
    Kind kind;
    const char* file;
    int status;
    std::string message; // the whole of standard error; %s is the file's full name
};

// The reading tool on the same odd files: an exit status and the platform's words after the
// file's name, never a wait.
TEST(OddFiles, TheToolExitsWithTheReason)
{
    // clang-format off
    const ToolRow rows[] = {
        {Kind::Folder,        "People.json",  1, "pellora-reading: %s: Is a directory\n"},
        {Kind::Pipe,          "People.json",  1, "pellora-reading: %s: Not a regular file\n"},
        {Kind::Link,          "People.json",  0, ""},
        {Kind::LinkToNothing, "People.json",  2, "pellora-reading: --person: no one is saved as \"Ada\": there is no %s\n"},
        {Kind::Unreadable,    "People.json",  1, "pellora-reading: %s: Permission denied\n"},
        {Kind::Folder,        "Verticle.DTA", 1, "pellora-reading: %s: Is a directory\n"},
        {Kind::Pipe,          "Verticle.DTA", 1, "pellora-reading: %s: Not a regular file\n"},
        {Kind::Link,          "Verticle.DTA", 0, ""},
        {Kind::LinkToNothing, "Verticle.DTA", 1, "pellora-reading: %s: File not found\n"},
        {Kind::Unreadable,    "Verticle.DTA", 1, "pellora-reading: %s: Permission denied\n"},
    };
    // clang-format on
    for (const ToolRow& row : rows) {
        const std::string trace = std::string(row.file) + " as a " + nameOf(row.kind);
        SCOPED_TRACE(trace);
        support::Watchdog watchdog(trace, std::chrono::seconds(20));
        support::ContentFolder content{support::ContentFolder::Numbered};
        const fs::path folder = fs::path(content.path().toStdString()).parent_path();
        support::writeFile(content.path("People.json"), People);
        if (!make(row.kind, folder, row.file, contentOf(row.file))) {
            std::cout << "[ skipped  ] " << trace << ": cannot be made here\n";
            continue;
        }
        std::ostringstream out, err;
        const int status = cli::runReading(
            {"--person", "Ada", "--today", "6/1/2010", "--content", folder.string()}, out, err);
        EXPECT_EQ(status, row.status);
        std::string message = row.message;
        if (const auto at = message.find("%s"); at != std::string::npos)
            message.replace(at, 2, (folder / row.file).string());
        EXPECT_EQ(err.str(), message);
        EXPECT_EQ(out.str().empty(), row.status != 0);
        if (row.kind == Kind::Unreadable)
            fs::permissions(folder / row.file, fs::perms::owner_read);
    }
}

} // namespace
