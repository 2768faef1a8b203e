// SPDX-License-Identifier: MIT
// Every file the program writes, on a full disk: the old file stays byte for byte, the person
// is told once, and nothing is left beside it.
// own
#include "FullDisk.h"
#include "ContentFolder.h"
#include "ModalCloser.h"
#include "Printing.h"
#include "ProgramFixture.h"
#include "ReadingWindow.h"
#include "SpinEdit.h"

// Qt
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>

// Std
#include <functional>
#include <gtest/gtest.h>
#include <iostream>

namespace {

using namespace robustness;
using support::ModalCloser;
namespace fs = std::filesystem;

// The program's content on the small disk: links to the shipped files, which take no room,
// and a Texts folder of its own, where the information dialog saves its page.
void linkContent(const fs::path& folder)
{
    const fs::path shipped = support::shippedPath().toStdString();
    for (const char* name : {"Verticle.DTA", "bmps", "BCards", "basic"})
        fs::create_symlink(shipped / name, folder / name);
    fs::create_directory(folder / "Texts");
    for (const auto& entry : fs::directory_iterator(shipped / "Texts"))
        fs::create_symlink(entry.path(), folder / "Texts" / entry.path().filename());
}

// Every name under the folder but the filler, links not followed.
QStringList namesIn(const fs::path& folder)
{
    QStringList names;
    QDirIterator it(QString::fromStdString(folder.string()),
                    QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name =
            QDir(QString::fromStdString(folder.string())).relativeFilePath(it.next());
        if (name != support::FullDisk::Filler)
            names << name;
    }
    names.sort();
    return names;
}

QAction* action(const Program& program, const QString& text)
{
    for (QAction* a : program.form1.findChildren<QAction*>())
        if (a->text() == text)
            return a;
    ADD_FAILURE() << "no menu item " << text.toStdString();
    return nullptr;
}

struct Row {
    const char* name;
    const char* file; // in the content folder
    QByteArray old;
    std::function<void(Program&, const QString& path)> write;
    QString message; // %1 is the file's full name
};

TEST(FullDisk, EveryFileTheProgramWritesStaysWholeAndTheUserIsTold)
{
    const QByteArray oldPdf = "%PDF-1.4\n% an earlier reading, whole\n%%EOF\n";
    // clang-format off
    const Row rows[] = {
        {"settings at close", "Pellora.ini", "[Main]\nName=Disk Full Tester\nBirthday=7/7/1977\n",
         [](Program& p, const QString&) { p.close(); },
         "Unable to write to %1"},
        {"people", "People.json",
         "{\n  \"people\": [{\"name\": \"Ansel\", \"birthday\": \"5/5/1980\", \"sign\": \"\"}],\n  \"cusps\": []\n}\n",
         [](Program& p, const QString&) { action(p, "&Save This Person")->trigger(); },
         "Unable to write to %1"},
        {"PDF", "reading.pdf", oldPdf,
         [](Program& p, const QString& path) {
             p.form1.readingWindow().setSaveRunner([path](QWidget*, const QString&) { return path; });
             action(p, "&Save Reading as PDF...")->trigger();
         },
         "Unable to write to %1"},
        {"print to file", "printed.pdf", oldPdf,
         [](Program& p, const QString& path) {
             p.form1.readingWindow().printDialog().setRunner([path](QPrinter& printer, QWidget*) {
                 printer.setOutputFormat(QPrinter::PdfFormat);
                 printer.setOutputFileName(path);
                 return true;
             });
             action(p, "&Print Reading...")->trigger();
         },
         "Unable to write to %1"},
        {"the page save", "Texts/temp.rtf", "{\\rtf1 an earlier page\\par}",
         [](Program& p, const QString&) { p.form3.findChild<QPushButton*>("Button1")->click(); },
         "Cannot create file %1"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        support::FullDisk disk;
        linkContent(disk.path());
        const QString previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(disk.path().string()));
        const QString path = QDir::current().absoluteFilePath(row.file);
        support::writeFile(path, row.old);
        {
            ModalCloser closer;
            Program program;
            program.start();
            EXPECT_EQ(closer.messages(), QStringList());
            const QStringList before = namesIn(disk.path());

            disk.fill();
            row.write(program, path);
            EXPECT_EQ(closer.messages(), QStringList{QString(row.message).arg(path)});
            EXPECT_EQ(support::readFile(path), row.old);
            EXPECT_EQ(namesIn(disk.path()), before);
            disk.release();
            closer.clear();
            program.form1.hide(); // the settings are not this row's
        }
        QDir::setCurrent(previous);
        if (!disk.isTmpfs())
            std::cout << "[ note     ] no tmpfs could be mounted; the write limiter stood in\n";
    }
}

} // namespace
