// SPDX-License-Identifier: MIT
// The calendars of the seven planetary periods.

// own
#include "Magi.h"

using platform::Date;
using std::chrono::days;

namespace {

constexpr int PERIOD_NB = int(magi::PLANET_NB);

} // namespace

Date TMagi::BirthdayInYear(int year) const
{
    return platform::AnniversaryIn(FBirthDate, year);
}

void TMagi::SetPeriodStart(int index, Date start)
{
    PeriodStart[index] = start;
    FPeriodStarts[index] = platform::DateToStr(start);
    FPeriodStartDated[index] = true;
}

// A start a caller writes keeps its date beside it, so that the date never has to be read
// back from the text.
void TMagi::SetPeriodStartText(std::size_t index, const std::string& text)
{
    FPeriodStarts[index] = text;
    const std::optional<Date> date = platform::TryStrToDate(text);
    FPeriodStartDated[index] = date.has_value();
    if (date)
        PeriodStart[index] = *date;
}

Date TMagi::PeriodStartDate(magi::Planet planet) const
{
    const std::size_t index = magi::indexOf(planet);
    if (!FPeriodStartDated[index])
        throw platform::EConvertError::invalidDate(FPeriodStarts[index]);
    return PeriodStart[index];
}

void TMagi::ComputeLifePeriods()
{
    int year = platform::DecodeDate(FBirthDate).year;
    PeriodStart[0] = FBirthDate;
    FPeriodStarts[0] = FBirthday; // Mercury's start is the birth date as it was written
    FPeriodStartDated[0] = true;
    for (int i = 1; i < PERIOD_NB; ++i)
        SetPeriodStart(i, BirthdayInYear(year += 13));
}

void TMagi::ComputeYearPeriods()
{
    SetPeriodStart(0, BirthdayInYear(platform::DecodeDate(FBirthDate).year + FCurAge));
    for (int i = 1; i < PERIOD_NB; ++i)
        SetPeriodStart(i, NextYearPeriodStart(PeriodStart[i - 1]));
}

// 52 days on; a step across 1 January takes a day more, and so does each step that
// passes 28 February of a leap year.
Date TMagi::NextYearPeriodStart(Date start)
{
    int year0 = platform::DecodeDate(start).year;
    Date end = start + days{52};
    platform::YMD e = platform::DecodeDate(end);
    if (e.year > year0) {
        end += days{1};
        year0 = e.year;
    }
    if (platform::IsLeapYear(year0) && (e.month > 2 || (e.month == 2 && e.day > 28)))
        end += days{1};
    return end;
}

void TMagi::Compute7YearPeriods()
{
    int cycle = static_cast<int>(magi::floorDiv(FCurAge, 7));
    int year = platform::DecodeDate(FBirthDate).year + 7 * cycle;
    for (int i = 0; i < PERIOD_NB; ++i)
        SetPeriodStart(i, BirthdayInYear(year + i));
}

void TMagi::Compute7WeekPeriods()
{
    std::int64_t lived = (FCurDateValue - FBirthDate).count();
    Date start = FCurDateValue - days{magi::floorMod(lived, 49)};
    for (int i = 0; i < PERIOD_NB; ++i)
        SetPeriodStart(i, start + days{7 * i});
}

Date TMagi::Compute7DayPeriods()
{
    std::int64_t lived = (FCurDateValue - FBirthDate).count();
    Date start = FCurDateValue - days{magi::floorMod(lived, 7)};
    for (int i = 0; i < PERIOD_NB; ++i)
        SetPeriodStart(i, start + days{i});
    return start;
}
