// SPDX-License-Identifier: MIT
#pragma once

// own
#include "DateText.h"

namespace fixture {

// Fixes "now" at noon of the given day, month and year.
void setToday(int month, int day, int year);
platform::LocalTime noon(int month, int day, int year);

} // namespace fixture
