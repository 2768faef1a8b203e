// SPDX-License-Identifier: MIT
// own
#include "ReadingRequest.h"

// Std
#include <algorithm>

namespace magi {

namespace {

// Answers a cusp question, or nothing when nobody answers it and the first sign is taken.
using Answer = std::function<std::optional<int>(const std::string&, const std::string&)>;

// Builds a fresh engine and passes any cusp question raised while the birthday goes in to answer,
// recording the outcome in born. If no question comes, cuspChoice stays 0 and cuspAnswered stays
// true.
BornReading bornWith(const ReadingRequest& request, const Answer& answer)
{
    BornReading born;
    if (!request.dataFile.empty())
        born.magi.SetDataFile(request.dataFile);
    if (request.clock)
        born.magi.SetClock(request.clock);
    born.magi.SetOnCuspQuestion([&born, &answer](const std::string& a, const std::string& b) {
        const std::optional<int> given = answer(a, b);
        born.cuspAnswered = given.has_value();
        // Any non-zero answer counts as the second sign; no answer takes the first, with
        // cuspAnswered false.
        born.cuspChoice = given.value_or(0) != 0 ? 1 : 0;
        return born.cuspChoice;
    });
    born.magi.SetBirthday(platform::DateToStr(request.birth));
    // The callback holds references to this call's born and answer, so it must be cleared before
    // the engine is handed out.
    born.magi.SetOnCuspQuestion({});
    if (request.scorpioMars)
        born.magi.SetScorpioMars(true);
    const std::chrono::year_month_day day(request.birth);
    born.signs = cuspSigns(day.month() / day.day());
    return born;
}

Answer given(int choice)
{
    return [choice](const std::string&, const std::string&) { return choice; };
}

} // namespace

BornReading bornReading(const ReadingRequest& request)
{
    // While a hold lives, this thread reads each data file path once, so trying both signs below
    // costs one read.
    const DataFileHold hold;
    const CuspAnswer& cusp = request.cusp;
    if (cusp.choice)
        return bornWith(request, given(*cusp.choice));
    if (cusp.planet.empty())
        return bornWith(request, [&cusp](const std::string& a, const std::string& b) {
            std::optional<int> answer = cusp.remembered ? cusp.remembered(a, b) : std::nullopt;
            if (!answer && cusp.ask)
                answer = cusp.ask(a, b);
            return answer;
        });
    // The planet is matched by trial: the first sign's reading, then the second's. If neither
    // gives it, the first is returned and still counts as answered.
    BornReading born = bornWith(request, given(0));
    if (born.signs && born.magi.Planet() != cusp.planet) {
        BornReading second = bornWith(request, given(1));
        if (second.magi.Planet() == cusp.planet)
            return second;
    }
    return born;
}

TMagi readingFrom(const TMagi& born, const ReadingChoices& choices)
{
    const DataFileHold hold;
    // Working on a copy leaves born as it was, ready for other choices.
    TMagi magi = born;
    if (choices.date && *choices.date >= born.BirthDate())
        magi.SetCurDate(platform::DateToStr(*choices.date));
    magi.SetSpreadType(choices.spread);
    magi.SetDayCardMethod(choices.method);
    magi.SetCard(choices.significator);
    return magi;
}

Reading readingsFrom(const TMagi& born, const ReadingChoices& choices)
{
    const DataFileHold hold;
    TMagi reading = readingFrom(born, choices);
    if (choices.spread == sp7Day)
        return {reading, reading};
    ReadingChoices day = choices;
    day.spread = sp7Day;
    // The day reading starts again from born, so nothing of the chosen spread carries into it.
    return {std::move(reading), readingFrom(born, day)};
}

Reading read(const ReadingRequest& request)
{
    // This outer hold keeps the table when the inner holds end, so both steps share one read.
    const DataFileHold hold;
    return readingsFrom(bornReading(request).magi, request.choices);
}

std::vector<MonthDay> monthFrom(const TMagi& born, TSignificator significator,
                                TDayCardMethod method, int year, int month)
{
    const DataFileHold hold;
    TMagi magi = born;
    magi.SetDayCardMethod(method);
    magi.SetCard(significator);
    // The month's own days are read, not today's, which may lie beyond a day card's reach.
    const platform::Date first = std::max(platform::EncodeDate(year, month, 1), magi.BirthDate());
    // For a birth on June 15, June is read from the 15th; for May, June 15 is past May 31, so the
    // date is left alone.
    if (first <= platform::EncodeDate(year, month, platform::DaysInMonth(year, month)))
        magi.SetCurDate(platform::DateToStr(first));
    return monthOfDayCards(magi, year, month);
}

} // namespace magi
