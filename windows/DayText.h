// SPDX-License-Identifier: MIT
#pragma once

// own
#include "DateText.h"
#include "Magi.h"

// Qt
#include <QString>

// What every window says of a day card's day: it opens with yesterday, today or tomorrow when
// the day is one, else with its date ("6/20/2000 is your "), names the planet's day and says
// what that day brings.
QString dayText(magi::Planet planet, platform::Date day);
