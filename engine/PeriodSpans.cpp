// SPDX-License-Identifier: MIT
// own
#include "PeriodSpans.h"

namespace magi {

namespace {

// Gives the exclusive end of the Neptune period, which has no following start to borrow; `mercury`
// and `neptune` are those periods' start dates.
platform::Date spanEnd(const TMagi& magi, platform::Date mercury, platform::Date neptune)
{
    const platform::Date birth = magi.BirthDate();
    switch (magi.SpreadType()) {
    case spYearly:
        // The main window's period chain ends the year; a Neptune period that has begun has it.
        if (std::optional<PeriodOn> period = periodOn(magi, neptune))
            return period->end;
        break;
    // Counting from the birth date keeps a 29 February birthday: a Mercury start on 28 February
    // 2021 ends on 29 February 2028.
    case sp7Year: return platform::AnniversaryIn(birth, platform::DecodeDate(mercury).year + 7);
    case spLife:
    case spSpiritual: return platform::AnniversaryIn(birth, platform::DecodeDate(birth).year + 91);
    case sp7Week: return mercury + std::chrono::days{49};
    case sp7Day: return mercury + std::chrono::days{7};
    }
    // Reached when a yearly reading's Neptune start falls in no period; begin then equals end, an
    // empty span.
    return neptune;
}

} // namespace

std::array<PeriodSpan, PLANET_NB> periodSpans(const TMagi& magi)
{
    std::array<PeriodSpan, PLANET_NB> spans{};
    const std::string current = magi.CurPeriod();
    for (std::size_t i = 0; i < PLANET_NB; ++i) {
        const PeriodInfo& period = Periods[i];
        spans[i] = {period.planet,
                    magi.PeriodStartDate(period.planet),
                    {},
                    (magi.*period.card)(),
                    current == period.name};
    }
    // Stops one short, leaving Neptune's end to spanEnd.
    for (std::size_t i = 0; i + 1 < PLANET_NB; ++i)
        spans[i].end = spans[i + 1].begin;
    spans.back().end = spanEnd(magi, spans.front().begin, spans.back().begin);
    return spans;
}

} // namespace magi
