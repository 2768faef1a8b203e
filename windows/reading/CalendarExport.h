// SPDX-License-Identifier: MIT
#pragma once

// own
#include "DateText.h"
#include "Magi.h"

// Qt
#include <QString>

// Std
#include <functional>

class QWidget;

// The reading year as a calendar file, from the Reading menu and the Whole Reading window.
namespace calendarExport {

// Asks where to save, given the path to suggest; an empty answer cancels.
using Ask = std::function<QString(QWidget* owner, const QString& suggested)>;

// The save dialog: a calendar file, the suggested name in the given folder.
QString askWhere(QWidget* owner, const QString& suggested);

// A file name every system takes, made from a person's name: letters (of any alphabet),
// digits, blanks, '-' and '_' stay; quotes, slashes, line breaks and every other mark become
// blanks, runs of blanks one. "Pellora - Nell Vostra.ics"; "Pellora.ics" for no name left.
QString fileNameFor(const QString& person);

// Asks where to save, suggesting fileNameFor(person) in the save folder (platform::SaveFolder), and
// writes the reading year of `reading` that holds `date` there, whole or not at all. A cancelled
// dialog writes nothing; throws what writing throws (the message names the file) and what
// reading the texts throws.
void exportYear(QWidget* owner, const Ask& ask, const TMagi& reading, platform::Date date,
                const QString& person);

} // namespace calendarExport
