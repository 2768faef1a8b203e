// SPDX-License-Identifier: MIT
// own
#include "DayText.h"
#include "DayTexts.h"

// Reads today's date on each call, so the wording can change past midnight.
QString dayText(magi::Planet planet, platform::Date day)
{
    return QString::fromStdString(magi::dayText(planet, day, platform::Today()));
}
