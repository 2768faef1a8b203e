// SPDX-License-Identifier: MIT
#pragma once

// own
#include "DateText.h"
#include "Magi.h"
#include "YearCalendar.h"

// Qt
#include <QString>

// Std
#include <functional>

class QWidget;

// The reading year as a calendar file, from the Reading menu and the Whole Reading window.
namespace calendarExport {

// Where to save and what the file covers; an empty file cancels.
struct Answer {
    QString file;
    calendar::Cover cover = calendar::Cover::TwelveMonths;
};

// Asks where to save, given the path to suggest.
using Ask = std::function<Answer(QWidget* owner, const QString& suggested)>;

// The save dialog: a calendar file, the suggested name in the given folder, and below the
// file's name a check box for the reading year alone in place of the twelve months from the
// date.
Answer askWhere(QWidget* owner, const QString& suggested);

// A file name every system takes, made from a person's name: letters (of any alphabet),
// digits, blanks, '-' and '_' stay; quotes, slashes, line breaks and every other mark become
// blanks, runs of blanks one. "Pellora - Nell Vostra.ics"; "Pellora.ics" for no name left.
QString fileNameFor(const QString& person);

// Asks where to save, suggesting fileNameFor(person) in the save folder (platform::SaveFolder), and
// writes there the twelve months from `date` (or, when asked, the reading year that holds it)
// of `reading`, whole or not at all. A cancelled
// dialog writes nothing; throws what writing throws (the message names the file) and what
// reading the texts throws.
void exportYear(QWidget* owner, const Ask& ask, const TMagi& reading, platform::Date date,
                const QString& person);

} // namespace calendarExport
