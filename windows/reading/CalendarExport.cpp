// SPDX-License-Identifier: MIT
// own
#include "CalendarExport.h"
#include "Accessible.h"
#include "FileBytes.h"
#include "ReadingWords.h"
#include "YearCalendar.h"

// Qt
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>

namespace calendarExport {

// Exports a year of a reading as a calendar file. exportYear builds a suggested path in the save
// folder from the person's name, passes it to the ask callback and writes the file when a path
// comes back. askWhere fits that callback: it runs the dialog and turns the check box into the
// cover the writer is given.
Answer askWhere(QWidget* owner, const QString& suggested)
{
    QFileDialog dialog(owner, QStringLiteral("Export Year to Calendar"), suggested,
                       QStringLiteral("Calendar files (*.ics)"));
    dialog.setObjectName(QStringLiteral("SaveCalendar"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("ics"));
    // Qt's own dialog, which takes a control of ours below the file's name and type.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* yearOnly =
        new QCheckBox(QStringLiteral("Only the &reading year, from birthday to birthday"), &dialog);
    yearOnly->setObjectName(QStringLiteral("readingYearOnly"));
    yearOnly->setAccessibleDescription(QStringLiteral(
        "Unchecked, the file covers the twelve months from the date of the reading"));
    // The box goes in a new row, since rowCount() is one past the last, and spans all the columns.
    // The other branch serves a layout that is not a grid.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(yearOnly, grid->rowCount(), 0, 1, grid->columnCount());
    else
        dialog.layout()->addWidget(yearOnly);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // value(0) gives an empty string for an empty list, which exportYear takes as cancelled.
    return {dialog.selectedFiles().value(0),
            yearOnly->isChecked() ? calendar::Cover::ReadingYear : calendar::Cover::TwelveMonths};
}

QString fileNameFor(const QString& person)
{
    const QString plain = platform::FileNamePart(person);
    return plain.isEmpty() ? QStringLiteral("Pellora.ics")
                           : QStringLiteral("Pellora - %1.ics").arg(plain);
}

void exportYear(QWidget* owner, const Ask& ask, const TMagi& reading, platform::Date date,
                const QString& person)
{
    const Answer answer = ask(owner, QDir(platform::SaveFolder()).filePath(fileNameFor(person)));
    const QString& file = answer.file;
    if (file.isEmpty())
        return;
    calendar::writeYearFile(
        file.toStdString(), reading, date, person.toStdString(),
        calendar::writtenDescriptions(readingTexts()),
        std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now()),
        answer.cover);
    // Reached after the write has returned, so a write that throws is not announced as saved.
    platform::announceOnFocus(QStringLiteral("Saved the calendar as ") +
                              QFileInfo(file).fileName());
}

} // namespace calendarExport
