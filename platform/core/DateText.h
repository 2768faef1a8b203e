// SPDX-License-Identifier: MIT
#pragma once

// Std
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using Date = std::chrono::sys_days;
// A local wall-clock moment: the calendar day and the time of day, no zone.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// Date texts are always month/day/four-digit year, whatever the machine's locale.
// Surrounding blanks and leading zeros are accepted; nothing else is.
std::optional<Date> TryStrToDate(std::string_view text);
// As TryStrToDate, but throws EConvertError "'<text>' is not a valid date".
Date StrToDate(std::string_view text);
// "m/d/yyyy": month and day without leading zeros.
std::string DateToStr(Date date);

struct YMD {
    int year;
    int month;
    int day;
};

// The years a date can hold, as every date text and calendar reads them: 1/1/0001 to 12/31/9999.
struct YearRange {
    int first;
    int last;
    constexpr bool contains(int year) const { return year >= first && year <= last; }
};
inline constexpr YearRange DateYears{1, 9999};
YMD DecodeDate(Date date);
// Throws EConvertError when the parts name no real day.
Date EncodeDate(int year, int month, int day);
std::optional<Date> TryEncodeDate(int year, int month, int day);
// The Gregorian rule.
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// Where a 29 February comes back in another year: on 28 February in common years only (a
// birthday, a date box), or on 28 February in every year (the day an age turns).
enum class LeapDayIn : std::uint8_t { CommonYears, EveryYear };
// The day of a date that comes back every year in `year`; every other day stays as it is.
int AnniversaryDay(int year, int month, int day, LeapDayIn moved = LeapDayIn::CommonYears);
// That date in `year`, for any year the calendar can count.
Date AnniversaryIn(Date date, int year, LeapDayIn moved = LeapDayIn::CommonYears);

// The wall clock; tests replace it to fix the day. An empty function restores the real clock.
LocalTime Now();
Date Today();
void SetNowSource(std::function<LocalTime()> source);
// Days (with the time of day as fraction) of a local moment since 1/1/1970.
double DaysOf(LocalTime moment);
Date DateOf(LocalTime moment);

} // namespace platform
