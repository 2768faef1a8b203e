// SPDX-License-Identifier: MIT
#pragma once

// own
#include "Magi.h"
#include "MagiInternals.h"
#include "TestPaths.h"

// Std
#include <string>

inline platform::Date day(const std::string& text)
{
    return platform::StrToDate(text);
}

inline std::string contentFile(const std::string& name)
{
    return std::string(PELLORA_CONTENT_DIR) + "/" + name;
}

// An engine whose today is fixed and whose data file is the shipped one.
inline void prepare(TMagi& m, const std::string& today)
{
    platform::Date fixed = day(today);
    m.SetClock([fixed] { return fixed; });
    m.SetDataFile(contentFile("Verticle.DTA"));
}
