// SPDX-License-Identifier: MIT
// own
#include "YearCalendar.h"
#include "Files.h"
#include "ICalText.h"
#include "ReadingRequest.h"
#include "WrittenReading.h"

// Std
#include <cstdint>
#include <cstdio>
#include <dlfcn.h>
#include <memory>
#include <ostream>
#include <system_error>

namespace calendar {

namespace fs = std::filesystem;

// Turns a reading into iCalendar text, to a stream or a file. The data runs one way: readingYear
// collects a year's periods and day cards, calendarSpan chains as many such years as the asked
// cover needs, and calendarText turns what falls inside the span into plain events. A separate
// writer, linked in or loaded on first use and then kept, puts those events into words. Failures
// travel as exceptions, and the text is complete before the stream or file is touched.
EDateBeforeBirth::EDateBeforeBirth(const std::string& date, const std::string& birthday)
    : platform::Exception(date + " lies before the birth date " + birthday)
{
}

ECalendarWriteError::ECalendarWriteError(const fs::path& path, const std::string& reason)
    : platform::Exception("Unable to write the calendar " + path.string() + ": " + reason)
{
}

// Works on an engine of its own, made from the caller's with the yearly spread, so the caller's
// reading keeps its date and spread. The significator and the day-card method carry over.
ReadingYear readingYear(const TMagi& reading, platform::Date date)
{
    if (date < reading.BirthDate())
        throw EDateBeforeBirth(platform::DateToStr(date), reading.Birthday());
    // The year's readings are one action: its sixty-odd computations read the data file once.
    const magi::DataFileHold hold;
    TMagi magi =
        magi::readingFrom(reading, {date, spYearly, reading.Card(), reading.DayCardMethod()});
    ReadingYear year{magi.Birthday(), magi::periodSpans(magi), {},
                     magi.Card(),     magi.DayCardMethod(),    magi::Card(magi.LR())};

    // A month of day cards costs a handful of readings; the year takes thirteen months at most.
    const platform::YMD first = platform::DecodeDate(year.first());
    const platform::YMD last = platform::DecodeDate(year.last());
    // Walks whole calendar months, so the days outside the year must be dropped. A year from
    // 3/17/2000 to 3/16/2001 visits March twice: the first visit gives the 17th onwards, the last
    // one the 1st to the 16th. December rolls over to month 1 of the next year.
    for (int y = first.year, m = first.month; y < last.year || (y == last.year && m <= last.month);
         m == 12 ? (++y, m = 1) : ++m)
        for (const magi::MonthDay& day : magi::monthOfDayCards(magi, y, m))
            if (day.date >= year.first() && day.date <= year.last())
                year.days.push_back(day);
    return year;
}

// The result holds at least one reading year, which calendarName and calendarText rely on when
// they take the first. For Cover::ReadingYear the span is that year's own limits, otherwise twelve
// months from `date`.
CalendarSpan calendarSpan(const TMagi& reading, platform::Date date, Cover cover)
{
    CalendarSpan span{{readingYear(reading, date)}, date, date};
    if (cover == Cover::ReadingYear) {
        span.first = span.years.front().first();
        span.last = span.years.front().last();
        return span;
    }
    const platform::YMD d = platform::DecodeDate(date);
    // The day before the same day a year on; a 29 February runs to 28 February.
    const std::chrono::year_month_day on{std::chrono::year{d.year + 1} /
                                         std::chrono::month{unsigned(d.month)} /
                                         std::chrono::day{unsigned(d.day)}};
    // From 2/29/2000 the same day in 2001 does not exist, so this takes the last of February plus
    // one day, 3/1/2001, and the span ends on 2/28/2001. From 3/17/2000 it is simply 3/17/2001,
    // and the span ends on 3/16/2001.
    const platform::Date yearOn =
        on.ok()
            ? platform::Date(std::chrono::sys_days(on))
            : platform::Date(std::chrono::sys_days(on.year() / on.month() / std::chrono::last)) +
                  std::chrono::days{1};
    span.last = yearOn - std::chrono::days{1};
    // Asking for the day after the last year's end makes the years follow each other without a gap
    // or a shared day. Nothing is added when the first year already reaches the end of the span.
    while (span.years.back().last() < span.last)
        span.years.push_back(readingYear(reading, span.years.back().last() + std::chrono::days{1}));
    return span;
}

namespace {

// An empty list gives an empty string, and the iCalendar writer then leaves the description out.
std::string paragraphs(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : "\n\n") + text;
    return joined;
}

// FNV-1a, 64 bits: small, and the same on every machine and in every release, which the UIDs
// rely on.
std::uint64_t fnv1a(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325ULL)
{
    for (char c : bytes) {
        // Without the cast, bytes above 127, as in accented names, would be sign-extended where
        // char is signed, and the UIDs would differ between machines. The product wraps at 64
        // bits, as the hash intends.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string compactDate(platform::Date date)
{
    const platform::YMD d = platform::DecodeDate(date);
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", d.year, d.month, d.day);
    return text;
}

// "period-20260317-<person>@pellora": the kind and the date keep the UIDs of one file apart,
// the person part keeps two people's years apart without writing the name into the UID.
std::string uid(const std::string& person, std::string_view kind, platform::Date date)
{
    // Sixteen hex digits, padded with zeros, and the closing null.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(fnv1a(person)));
    return std::string(kind) + "-" + compactDate(date) + "-" + hex + "@pellora";
}

calendar::ICalDate dateOf(platform::Date date)
{
    const platform::YMD d = platform::DecodeDate(date);
    return {d.year, d.month, d.day};
}

// Set to a constant, so it is ready before any dynamic initialiser runs: a linked-in writer may
// register itself before main without being overwritten.
ICalWriter linkedWriter = nullptr;

// The writer linked in, or else loaded from the programs' private library folder, once: a
// program that writes no calendar never loads libical. A writer that cannot be loaded is an
// error of the calendar alone, named with the loader's reason.
ICalWriter icalWriter()
{
    if (linkedWriter)
        return linkedWriter;
    // If the loading throws, the static stays uninitialised and the next call tries again. After a
    // success the library stays open, because the returned pointer leads into it.
    static const ICalWriter loaded = [] {
        std::error_code error;
        const fs::path self = fs::read_symlink("/proc/self/exe", error);
        // Found from the program's own place, not from the current folder.
        const fs::path library =
            self.parent_path() / PELLORA_PRIVATE_LIBDIR_FROM_BINDIR / ICalLibraryName;
        void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            throw platform::Exception(std::string("The calendar writer could not be loaded: ") +
                                      ::dlerror());
        void* symbol = ::dlsym(handle, ICalWriterSymbol);
        if (!symbol)
            throw platform::Exception(std::string("The calendar writer could not be loaded: ") +
                                      ::dlerror());
        // The symbol has C linkage and carries no types, so the compiler cannot check this cast:
        // the library's function must keep exactly the signature of ICalWriter.
        return reinterpret_cast<ICalWriter>(symbol);
    }();
    return loaded;
}

} // namespace

Descriptions writtenDescriptions(const magi::ReadingTexts& texts)
{
    // One copy of the texts, owned jointly by the three functions, so that they may outlive the
    // argument and be copied cheaply.
    auto shared = std::make_shared<const magi::ReadingTexts>(texts);
    Descriptions words;
    words.period = [shared](const magi::PeriodSpan& period) {
        return paragraphs(magi::periodDescription(*shared, spYearly, period));
    };
    words.day = [shared](platform::Date, const magi::DayCardOn& day) {
        return paragraphs(magi::dayDescription(*shared, day.planet, day.card));
    };
    words.year = [shared](const ReadingYear& year, magi::Card longRange) {
        return paragraphs(magi::yearDescription(*shared, longRange, year.first(), year.last()));
    };
    return words;
}

std::string calendarName(const ReadingYear& year, const std::string& person)
{
    return "Pellora: " + (person.empty() ? "born " + year.birthday : person) + ", " +
           platform::DateToStr(year.first()) + " to " + platform::DateToStr(year.last());
}

// A linked writer goes before the library at every call of icalWriter; null brings the loading
// back.
void linkICalWriter(ICalWriter writer)
{
    linkedWriter = writer;
}

std::string calendarName(const CalendarSpan& span, const std::string& person)
{
    return "Pellora: " + (person.empty() ? "born " + span.years.front().birthday : person) + ", " +
           platform::DateToStr(span.first) + " to " + platform::DateToStr(span.last);
}

std::string calendarText(const ReadingYear& year, const std::string& person,
                         const Descriptions& words, std::chrono::sys_seconds stamp)
{
    return calendarText(CalendarSpan{{year}, year.first(), year.last()}, person, words, stamp);
}

// A function left empty in `words` gives its events an empty description.
std::string calendarText(const CalendarSpan& span, const std::string& person,
                         const Descriptions& words, std::chrono::sys_seconds stamp)
{
    // The birth date is parsed and written again in fixed form, so the UIDs hang on the date and
    // not on how it was typed. It also keeps two people of one name apart; changing the name
    // changes the UIDs.
    const std::string who =
        compactDate(platform::StrToDate(span.years.front().birthday)) + "\n" + person;
    ICalFile file{calendarName(span, person), stamp.time_since_epoch().count(), {}};
    for (const ReadingYear& year : span.years) {
        // Twelve months from 6/1/2000 with years that begin on 3/17 skip the start of the first
        // year and show that of the second, 3/17/2001.
        if (year.first() >= span.first && year.first() <= span.last) {
            // The year's long range card, read on its first day.
            const magi::Card longRange = year.longRange;
            file.events.push_back({uid(who, "birthday", year.first()), dateOf(year.first()),
                                   dateOf(year.first() + std::chrono::days{1}),
                                   "Your card year begins: " + magi::cardPhrase(longRange),
                                   words.year ? words.year(year, longRange) : std::string()});
        }
        // A period's end is the first day after it, hence the strict comparison: one that ends on
        // span.first is already over. A period that only overlaps the span is kept at full length,
        // so its dates and UID are the same whichever day the calendar starts.
        for (const magi::PeriodSpan& period : year.periods)
            if (period.end > span.first && period.begin <= span.last)
                file.events.push_back({uid(who, "period", period.begin), dateOf(period.begin),
                                       dateOf(period.end),
                                       std::string(magi::planetName(period.planet)) +
                                           " period: " + magi::cardPhrase(period.card),
                                       words.period ? words.period(period) : std::string()});
        for (const magi::MonthDay& day : year.days) {
            if (day.date < span.first || day.date > span.last)
                continue;
            // Every day of a reading year lies on or after the birth date.
            const magi::DayCardOn& card = *day.dayCard;
            file.events.push_back({uid(who, "day", day.date), dateOf(day.date),
                                   dateOf(day.date + std::chrono::days{1}),
                                   "Day card: " + magi::cardPhrase(card.card) + " (" +
                                       std::string(magi::planetName(card.planet)) + " day)",
                                   words.day ? words.day(day.date, card) : std::string()});
        }
    }
    std::string text;
    // On failure the writer leaves its reason in `text` instead of a calendar.
    if (!icalWriter()(file, text))
        throw platform::Exception(text);
    return text;
}

void writeYear(std::ostream& out, const TMagi& reading, platform::Date date,
               const std::string& person, const Descriptions& words, std::chrono::sys_seconds stamp,
               Cover cover)
{
    out << calendarText(calendarSpan(reading, date, cover), person, words, stamp);
}

void writeYearFile(const fs::path& path, const TMagi& reading, platform::Date date,
                   const std::string& person, const Descriptions& words,
                   std::chrono::sys_seconds stamp, Cover cover)
{
    // Built before the file is replaced, so a date before birth or a writer that cannot be loaded
    // leaves an existing calendar as it was.
    const std::string text = calendarText(calendarSpan(reading, date, cover), person, words, stamp);
    if (const platform::FileError error = platform::ReplaceFile(path, text))
        throw ECalendarWriteError(path, error.text());
}

} // namespace calendar
