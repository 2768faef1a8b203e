// SPDX-License-Identifier: MIT
#pragma once

// The reading's calendar as an iCalendar file (RFC 5545) that a calendar program imports: the
// periods, every day's card and the birthdays that open card years, as all-day events. Standard C++
// and libical, never Qt; a window writes the file with one call to writeYearFile.

// own
#include "Errors.h"
#include "Month.h"
#include "PeriodSpans.h"
#include "ReadingTexts.h"

// Std
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace calendar {

// The chosen date lies before the birth date: there is no reading year to write. The message
// is the reading's own: "2/21/2000 lies before the birth date 6/1/2030".
class EDateBeforeBirth : public platform::Exception {
public:
    EDateBeforeBirth(const std::string& date, const std::string& birthday);
};

// The calendar file could not be written whole; the file named is left as it was. The reason
// is the platform's words ("Permission denied").
class ECalendarWriteError : public platform::Exception {
public:
    ECalendarWriteError(const std::filesystem::path& path, const std::string& reason);
};

// The reading year that holds a date, as the main window counts it: from the birthday that
// opens the yearly spread to the next, its seven periods and every day's card.
struct ReadingYear {
    std::string birthday;                                  // the birth date text
    std::array<magi::PeriodSpan, magi::PLANET_NB> periods; // Mercury's begin .. Neptune's end
    std::vector<magi::MonthDay> days;                      // every day from the first to the last
    TSignificator significator;
    TDayCardMethod dayMethod;
    magi::Card longRange = 0; // the year's long range card

    platform::Date first() const { return periods.front().begin; }
    platform::Date last() const { return periods.back().end - std::chrono::days{1}; }
};

// The year of `reading` (an engine holding the birth date, its cusp sign answered, the
// significator and the day-card method) that holds `date`, in the yearly spread. The engine is
// copied, never changed. Throws EDateBeforeBirth for a date before the birth date, and what
// the engine throws (a missing data file).
ReadingYear readingYear(const TMagi& reading, platform::Date date);

// What a calendar file covers: the twelve months from the chosen day (the reading years they
// cross, each period as it falls), or the reading year that holds it.
enum class Cover : std::uint8_t { TwelveMonths, ReadingYear };

// The days a file covers and the reading years they cross, in order.
struct CalendarSpan {
    std::vector<ReadingYear> years;
    platform::Date first;
    platform::Date last;
};

// The span of `cover` from `date`, for an engine as readingYear takes it. Throws as it does.
CalendarSpan calendarSpan(const TMagi& reading, platform::Date date, Cover cover);

// What the events say beyond their titles, as plain text; an empty function or text leaves
// the description out.
struct Descriptions {
    std::function<std::string(const magi::PeriodSpan&)> period;
    std::function<std::string(platform::Date, const magi::DayCardOn&)> day;
    // The birthday that opens a card year.
    std::function<std::string(const ReadingYear&, magi::Card longRange)> year;
};

// The written reading's words: what a period's card brings in that period, what the day of
// its planet is like and what its card brings that day, and on the birthday the year's long
// range card. The descriptions keep their own copy of the texts.
Descriptions writtenDescriptions(const magi::ReadingTexts& texts);

// "Pellora: Nell Vostra, 3/17/2026 to 3/16/2027"; without a name, "Pellora: born 3/17/1972, ...".
std::string calendarName(const ReadingYear& year, const std::string& person);
std::string calendarName(const CalendarSpan& span, const std::string& person);

// The file's text. `stamp` is when it is written (every event's DTSTAMP); the events' UIDs
// are made from the birth date, the person's name, the event's kind and its date, so that a
// year written again updates the events a calendar program imported before. The periods that
// reach into the span are written whole, the days of the span one by one, and the birthday of
// every card year that opens inside it.
std::string calendarText(const CalendarSpan& span, const std::string& person,
                         const Descriptions& words, std::chrono::sys_seconds stamp);
// The reading year alone.
std::string calendarText(const ReadingYear& year, const std::string& person,
                         const Descriptions& words, std::chrono::sys_seconds stamp);

void writeYear(std::ostream& out, const TMagi& reading, platform::Date date,
               const std::string& person, const Descriptions& words, std::chrono::sys_seconds stamp,
               Cover cover = Cover::TwelveMonths);

// Writes the file, through its links, whole or not at all (platform::ReplaceFile). Throws
// ECalendarWriteError when it cannot, and what readingYear and the descriptions throw, in
// which case nothing is written.
void writeYearFile(
    const std::filesystem::path& path, const TMagi& reading, platform::Date date,
    const std::string& person, const Descriptions& words,
    std::chrono::sys_seconds stamp =
        std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now()),
    Cover cover = Cover::TwelveMonths);

} // namespace calendar
