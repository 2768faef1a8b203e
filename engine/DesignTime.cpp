// SPDX-License-Identifier: MIT
// own
#include "DesignTime.h"

// Std
#include <string>

namespace magi {

// Loads the stored reading into an engine through its setters. Some of them recompute the whole
// reading and may throw; those run through `computing`, which reports the error and lets the next
// assignment follow. The rest put in plain values.
void applyDesignTimeValues(TMagi& m, const std::function<void(const std::exception&)>& onError)
{
    const DesignTimeReading& v = DesignTimeValues;
    // The form's values are one action: a missing data file is still reported per assignment.
    const DataFileHold hold;
    auto computing = [&](auto assign) {
        try {
            assign();
        } catch (const std::exception& error) {
            onError(error);
        }
    };
    // The birthday must precede the current date: it resets that date to the clock's, and
    // SetCurDate ignores a date before the birth date.
    computing([&] { m.SetBirthday(std::string(v.Birthday)); });
    computing([&] { m.SetCurDate(std::string(v.CurDate)); });
    m.SetBC(v.BC);
    m.SetPRCard(v.PRCard);
    m.SetPRCard2(v.PRCard2);
    m.SetCurCard(v.CurCard);
    m.SetCurPeriodCard(v.CurPeriodCard);
    m.SetCurDayCard(v.CurDayCard);
    m.SetCurPeriod(std::string(v.CurPeriod));
    m.SetPRCardStr(std::string(v.PRCardStr));
    m.SetBCStr(std::string(v.BCStr));
    m.SetPlanet(std::string(v.Planet));
    m.SetAge(v.Age);
    m.SetQAge(v.QAge);
    m.SetCurAge(v.CurAge);
    computing([&] { m.SetSpreadType(v.SpreadType); });
    computing([&] { m.SetDayCardMethod(v.DayCardMethod); });
    computing([&] { m.SetCard(v.Card); });
    m.SetMonth(v.Month);
    m.SetDay(v.Day);
    m.SetYear(v.Year);
    m.SetBMonth(v.BMonth);
    m.SetBDay(v.BDay);
    m.SetBYear(v.BYear);
    // Positions and period starts follow the last computing setter, which would otherwise replace
    // them with computed ones.
    for (const PositionInfo& p : Positions)
        (m.*p.setCard)(v.positions[indexOf(p.position)]);
    for (const PeriodInfo& p : Periods)
        (m.*p.setDate)(std::string(v.periodStarts[indexOf(p.planet)]));
}

} // namespace magi
