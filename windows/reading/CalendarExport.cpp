// SPDX-License-Identifier: MIT
// own
#include "CalendarExport.h"
#include "Accessible.h"
#include "FileBytes.h"
#include "ReadingWords.h"
#include "YearCalendar.h"

// Qt
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace calendarExport {

QString askWhere(QWidget* owner, const QString& suggested)
{
    QFileDialog dialog(owner, QStringLiteral("Export Year to Calendar"), suggested,
                       QStringLiteral("Calendar files (*.ics)"));
    dialog.setObjectName(QStringLiteral("SaveCalendar"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("ics"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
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
    const QString file = ask(owner, QDir(platform::SaveFolder()).filePath(fileNameFor(person)));
    if (file.isEmpty())
        return;
    calendar::writeYearFile(file.toStdString(), reading, date, person.toStdString(),
                            calendar::writtenDescriptions(readingTexts()));
    platform::announceOnFocus(QStringLiteral("Saved the calendar as ") +
                              QFileInfo(file).fileName());
}

} // namespace calendarExport
