// SPDX-License-Identifier: MIT
#pragma once

// The boundary between the reading year and libical: a calendar file as plain values, put
// into iCalendar text by a writer that the programs load on first use, so that only a
// calendar written pays for libical and ICU at start. Standard C++ types only on either side.

// Std
#include <string>
#include <vector>

namespace calendar {

struct ICalDate {
    int year, month, day;
};

// One all-day event; an empty description is left out.
struct ICalEvent {
    std::string uid;
    ICalDate begin, end; // end: the first day after the event
    std::string summary;
    std::string description;
};

struct ICalFile {
    std::string name;
    long long stamp; // seconds since 1/1/1970 UTC: every event's DTSTAMP
    std::vector<ICalEvent> events;
};

// Puts `file` into `text`; false, with what went wrong in `text`, when libical could not.
using ICalWriter = bool (*)(const ICalFile& file, std::string& text);

// The writer's name in its library.
inline constexpr const char* ICalWriterSymbol = "pellora_ical_text";
// The library's file name, in the programs' private library folder.
inline constexpr const char* ICalLibraryName = "libpellora-calendar.so";

// A program that links the writer in (the tests) names it here and is never asked to load it.
void linkICalWriter(ICalWriter writer);

} // namespace calendar
