// SPDX-License-Identifier: MIT
// own
#include "DateText.h"
#include "Errors.h"

// Std
#include <ctime>

namespace platform {

namespace {

// Converts between month/day/year text, calendar parts and day counts, and supplies the current
// local moment. Text passes through readNumber into TryEncodeDate, whose range check decides which
// dates exist for parsing and encoding alike; StrToDate and EncodeDate turn its empty result into
// an exception. Today takes its day from Now, so a source set through SetNowSource governs both.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Reads digits at pos; at most maxDigits significant digits beyond leading zeros.
std::optional<int> readNumber(std::string_view text, std::size_t& pos, std::size_t maxDigits)
{
    std::size_t start = pos;
    while (pos < text.size() && text[pos] == '0')
        ++pos;
    // Digits are counted from here, after the zeros, so "007" with maxDigits 2 reads as 7.
    std::size_t sig = pos;
    long value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // One digit too many fails the whole read instead of ending it, which also keeps the value
        // small enough for the cast to int.
        if (pos - sig >= maxDigits)
            return std::nullopt;
        value = value * 10 + (text[pos] - '0');
        ++pos;
    }
    // Compares with start, not sig: a lone "0" is a number, and TryEncodeDate then refuses it as a
    // month, day or year.
    if (pos == start)
        return std::nullopt;
    return static_cast<int>(value);
}

// Returned by reference so that SetNowSource can assign to the same object Now calls.
std::function<LocalTime()>& nowSource()
{
    static std::function<LocalTime()> source;
    return source;
}

} // namespace

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// A month outside 1 to 12 has 0 days, so no day fits in it.
int DaysInMonth(int year, int month)
{
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : lengths[month - 1];
}

// For 2/29, CommonYears gives 29 in 2024 and 28 in 2023; EveryYear gives 28 in both.
int AnniversaryDay(int year, int month, int day, LeapDayIn moved)
{
    const bool leapDay = month == 2 && day == 29;
    return leapDay && (moved == LeapDayIn::EveryYear || !IsLeapYear(year)) ? 28 : day;
}

// Builds the date without TryEncodeDate, so the year is not held to DateYears.
Date AnniversaryIn(Date date, int year, LeapDayIn moved)
{
    const YMD d = DecodeDate(date);
    return Date(std::chrono::year{year} / std::chrono::month{unsigned(d.month)} /
                std::chrono::day{unsigned(AnniversaryDay(year, d.month, d.day, moved))});
}

std::optional<Date> TryEncodeDate(int year, int month, int day)
{
    if (!DateYears.contains(year) || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month))
        return std::nullopt;
    return Date(std::chrono::year{year} / std::chrono::month{unsigned(month)} /
                std::chrono::day{unsigned(day)});
}

Date EncodeDate(int year, int month, int day)
{
    if (auto d = TryEncodeDate(year, month, day))
        return *d;
    throw EConvertError("Invalid argument to date encode");
}

std::optional<Date> TryStrToDate(std::string_view text)
{
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    text = text.substr(b, e - b);
    std::size_t pos = 0;
    auto month = readNumber(text, pos, 2);
    if (!month || pos >= text.size() || text[pos++] != '/')
        return std::nullopt;
    auto day = readNumber(text, pos, 2);
    if (!day || pos >= text.size() || text[pos++] != '/')
        return std::nullopt;
    // The year's width counts its leading zeros: "0099" is the year 99, while "99" is refused.
    std::size_t yearStart = pos;
    auto year = readNumber(text, pos, 4);
    // The year is written with four digits (leading zeros allowed for early years).
    if (!year || pos != text.size() || pos - yearStart < 4)
        return std::nullopt;
    return TryEncodeDate(*year, *month, *day);
}

Date StrToDate(std::string_view text)
{
    if (auto d = TryStrToDate(text))
        return *d;
    throw EConvertError::invalidDate(text);
}

std::string DateToStr(Date date)
{
    // Written by hand: a reading formats eight dates, and the stream and printf paths cost more
    // than the rest of the reading together.
    YMD p = DecodeDate(date);
    char text[24];
    char* end = text + sizeof text;
    // The text is filled from the end backwards, hence year, day, month: "1990", then "7/1990",
    // then "3/7/1990".
    char* at = end;
    auto put = [&](int value, int minDigits) {
        unsigned v = value < 0 ? unsigned(-value) : unsigned(value);
        int digits = 0;
        do {
            *--at = char('0' + v % 10);
            v /= 10;
            ++digits;
        } while (v != 0 || digits < minDigits);
        if (value < 0)
            *--at = '-';
    };
    put(p.year, 4);
    *--at = '/';
    put(p.day, 1);
    *--at = '/';
    put(p.month, 1);
    return std::string(at, end);
}

YMD DecodeDate(Date date)
{
    std::chrono::year_month_day ymd{date};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

LocalTime Now()
{
    if (auto& source = nowSource())
        return source();
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    auto day = local_days(year{local.tm_year + 1900} / month{unsigned(local.tm_mon + 1)} /
                          std::chrono::day{unsigned(local.tm_mday)});
    // Taken from the same clock reading as the local fields, which stop at whole seconds.
    auto ms = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
    return LocalTime(day.time_since_epoch()) + hours{local.tm_hour} + minutes{local.tm_min} +
           seconds{local.tm_sec} + ms;
}

void SetNowSource(std::function<LocalTime()> source)
{
    nowSource() = std::move(source);
}

Date DateOf(LocalTime moment)
{
    // Floor, not truncation: an hour before 1/1/1970 belongs to 12/31/1969, where truncating would
    // give 1/1/1970.
    return Date(std::chrono::floor<std::chrono::days>(moment.time_since_epoch()));
}

Date Today()
{
    return DateOf(Now());
}

double DaysOf(LocalTime moment)
{
    using namespace std::chrono;
    // Noon on 1/2/1970 gives 1.5.
    return duration<double, days::period>(moment.time_since_epoch()).count();
}

} // namespace platform
