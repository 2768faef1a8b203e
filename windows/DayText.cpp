// SPDX-License-Identifier: MIT
// own
#include "DayText.h"
#include "EngineText.h"
#include "Reading.h"

// Std
#include <array>

namespace {

const QString DayCardPrefix = QStringLiteral(
    "Using an advanced technique, here is your personal card for this day in time. ");

// How the text opens for the days next to today, by days after today.
struct Opening {
    int offset;
    QString text;
};
// clang-format off
const std::array<Opening, 3> Openings = {{
    {-1, QStringLiteral("Yesterday was your ")},
    { 0, QStringLiteral("Today is your ")},
    {+1, QStringLiteral("Tomorrow is your ")},
}};
// clang-format on
const QString OtherDayWas = QStringLiteral("%1 was your ");
const QString OtherDayIs = QStringLiteral("%1 is your ");

// What follows the planet's name ("Today is your Mercury Day"), by planet.
// clang-format off
const std::array<QString, magi::PLANET_NB> DayTexts = {
    QStringLiteral(", the day of the week you were"
                   " born.  Usually we have a lot of communications on that day of the week."),
    QStringLiteral(".  This is a good day to have some"
                   " fun, spend time with those you love or buy yourself a nice gift."),
    QStringLiteral(".  You are feeling energetic"
                   " and competitive.  Watch out for arguments.  Sex could be great!"),
    QStringLiteral(", the day of the week you are"
                   " most likely to have financial gains and rewards.  Open yourself up to the"
                   " abundance of life."),
    QStringLiteral(", usually the hardest day of the"
                   " week but also one where a lot can get accomplished if you work hard."),
    QStringLiteral(".  Unexpected events may rock your"
                   " expectations but may also bring in good things you have not thought about."),
    QStringLiteral(".  Go to a movie or read a book."
                   " Today is good for creative and imaginative work, meditation and escape"
                   " from the norm."),
};
// clang-format on

} // namespace

QString dayText(magi::Planet planet, platform::Date day)
{
    const auto offset = (day - platform::Today()).count();
    QString opening = (offset < 0 ? OtherDayWas : OtherDayIs).arg(dateString(day));
    for (const Opening& near : Openings)
        if (near.offset == offset)
            opening = near.text;
    return DayCardPrefix + opening + planetWord(planet) + QStringLiteral(" Day") +
           DayTexts[magi::indexOf(planet)];
}
