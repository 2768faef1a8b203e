// SPDX-License-Identifier: MIT
// One write of one of the program's files, as a person makes it, in the content folder that is
// the current directory; killed (SIGKILL) at a chosen moment of the write when asked. The kill
// test runs it once to be killed and once more for the next write.
//
//   kill_writer KIND [MOMENT COUNT [named]]
//
// KIND is people, settings, pdf, page, calendar-window or calendar-tool; MOMENT one of opened,
// wrote, synced, named, renamed, its COUNT the how-manieth time it comes; "named" writes as on a
// file system without unnamed temporary files.
// own
#include "Application.h"
#include "Files.h"
#include "ModalCloser.h"
#include "ProgramFixture.h"
#include "ReadingTool.h"
#include "ReadingWindow.h"

// Qt
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>

// Std
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>

namespace {

// The file each kind writes, in the content folder.
const std::map<std::string, std::string> Files = {
    {"people", "People.json"},  {"settings", "Pellora.ini"},     {"pdf", "reading.pdf"},
    {"page", "Texts/temp.rtf"}, {"calendar-window", "year.ics"}, {"calendar-tool", "tool.ics"},
};

std::string killedFile;
platform::ReplaceStep killedAt;
int killedAfter = 0;

void watch(platform::ReplaceStep step, const std::filesystem::path& target)
{
    if (step == killedAt && target.filename() == std::filesystem::path(killedFile).filename() &&
        --killedAfter == 0)
        ::raise(SIGKILL);
}

QAction* action(const robustness::Program& program, const QString& text)
{
    for (QAction* a : program.form1.findChildren<QAction*>())
        if (a->text() == text)
            return a;
    std::cerr << "kill_writer: no menu item " << text.toStdString() << "\n";
    std::_Exit(3);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::map<std::string, platform::ReplaceStep> moments = {
        {"opened", platform::ReplaceStep::Opened},
        {"wrote", platform::ReplaceStep::Wrote},
        {"synced", platform::ReplaceStep::Synced},
        {"named", platform::ReplaceStep::Named},
        {"renamed", platform::ReplaceStep::Renamed}};
    if (argc < 2 || !Files.count(argv[1]) || (argc > 2 && (argc < 4 || !moments.count(argv[2])))) {
        std::cerr << "usage: kill_writer KIND [MOMENT COUNT [named]]\n";
        return 2;
    }
    const std::string kind = argv[1];
    killedFile = Files.at(kind);
    const QString path = QDir::current().absoluteFilePath(QString::fromStdString(killedFile));
    platform::ReplaceWatch replaceWatch;
    if (argc > 2) {
        killedAt = moments.at(argv[2]);
        killedAfter = std::atoi(argv[3]);
        replaceWatch.at = watch;
        replaceWatch.unnamed = !(argc > 4 && std::strcmp(argv[4], "named") == 0);
    }
    platform::SetReplaceWatch(replaceWatch);

    if (kind == "calendar-tool") {
        std::ostringstream out, err;
        const int status = cli::runReading({"--birthday", "3/17/1972", "--today", "2/21/2000",
                                            "--content", ".", "--calendar", path.toStdString()},
                                           out, err);
        std::cerr << err.str();
        return status;
    }

    platform::Application app(argc, argv);
    support::ModalCloser closer;
    robustness::Program program;
    program.start();
    if (kind == "people") {
        action(program, "&Save This Person")->trigger();
    } else if (kind == "settings") {
        program.child<QLineEdit>("Edit1")->setText("Kill Tester, renamed");
        program.close();
    } else if (kind == "pdf") {
        program.form1.readingWindow().setSaveRunner(
            [path](QWidget*, const QString&) { return path; });
        action(program, "&Save Reading as PDF...")->trigger();
    } else if (kind == "page") {
        program.form3.findChild<QPushButton*>("Button1")->click();
    } else {
        closer.inside("SaveCalendar", [path](QDialog& dialog) {
            // As a person who answers that the earlier file may be replaced.
            static_cast<QFileDialog&>(dialog).setOption(QFileDialog::DontConfirmOverwrite);
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
            dialog.accept();
        });
        action(program, "&Export Year to Calendar...")->trigger();
    }
    for (const QString& message : closer.messages())
        std::cerr << "kill_writer: " << message.toStdString() << "\n";
    // Nothing more is written: the settings of the other kinds are not this write's.
    std::_Exit(closer.messages().isEmpty() ? 0 : 1);
}
