// SPDX-License-Identifier: MIT
// Birth date intake, ages, the ruling card and the reading dispatch.

// own
#include "Magi.h"

// Std
#include <limits>

using platform::Date;

namespace {

struct SignRuler {
    std::string_view sign;
    std::string_view planet;
};

// clang-format off
constexpr SignRuler SignRulers[] = {
    {"Capricorn", "Saturn"}, {"Aquarius", "Uranus"}, {"Pisces", "Neptune"}, {"Aries", "Mars"},
    {"Taurus", "Venus"}, {"Gemini", "Mercury"}, {"Cancer", "Moon"}, {"Leo", "Sun"},
    {"Virgo", "Mercury"}, {"Libra", "Venus"}, {"Scorpio", "Pluto"}, {"Sagittarius", "Jupiter"},
};

// Per month: last day of the first planet, last cusp day, the two planets and the two signs asked.
struct CuspMonth {
    int lastBefore;
    int lastCusp;
    std::string_view before, after, sign1, sign2;
};
constexpr CuspMonth CuspMonths[12] = {
    {20, 21, "Saturn",  "Uranus",  "Capricorn",   "Aquarius"},
    {19, 20, "Uranus",  "Neptune", "Aquarius",    "Pisces"},
    {19, 21, "Neptune", "Mars",    "Pisces",      "Aries"},
    {19, 21, "Mars",    "Venus",   "Aries",       "Taurus"},
    {19, 22, "Venus",   "Mercury", "Taurus",      "Gemini"},
    {21, 22, "Mercury", "Moon",    "Gemini",      "Cancer"},
    {22, 23, "Moon",    "Sun",     "Cancer",      "Leo"},
    {21, 23, "Sun",     "Mercury", "Leo",         "Virgo"},
    {21, 23, "Mercury", "Venus",   "Virgo",       "Libra"},
    {22, 24, "Venus",   "Pluto",   "Libra",       "Scorpio"},
    {21, 23, "Pluto",   "Jupiter", "Scorpio",     "Sagittarius"},
    {20, 22, "Jupiter", "Saturn",  "Sagittarius", "Capricorn"},
};

struct PlanetOffset {
    std::string_view planet;
    int offset;
};
constexpr PlanetOffset PlanetOffsets[] = {
    {"Mercury", 1}, {"Venus", 2}, {"Mars", 3}, {"Jupiter", 4}, {"Saturn", 5},
    {"Uranus", 6}, {"Neptune", 7}, {"Pluto", 8}, {"Moon", -1}, {"Sun", 0},
};
// clang-format on

std::int16_t toInt16(std::int64_t value, const char* what)
{
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        throw EReadingRangeError(std::string("The ") + what + " of this reading, " + std::to_string(value) +
                                 ", is out of range: the birth date lies too far from the current date.");
    return static_cast<std::int16_t>(value);
}

} // namespace

TMagi::TMagi() : FClock([] { return platform::Today(); }) {}

void TMagi::SetClock(Clock clock)
{
    FClock = clock ? std::move(clock) : Clock([] { return platform::Today(); });
}

void TMagi::SetOnCuspQuestion(CuspQuestion ask) { FOnCuspQuestion = std::move(ask); }
void TMagi::SetOnInvalidDate(InvalidDateMessage show) { FOnInvalidDate = std::move(show); }
void TMagi::SetDataFile(std::string path) { FDataFile = std::move(path); }

void TMagi::SetBirthday(const std::string& text)
{
    if (text.empty())
        return;
    auto parsed = platform::TryStrToDate(text);
    if (!parsed) {
        if (FOnInvalidDate)
            FOnInvalidDate("Invalid or No Date.", "Please enter a valid Date");
        return;
    }
    FBirthDate = *parsed;
    platform::YMD birth = platform::DecodeDate(FBirthDate);
    FBC = magi::solarCard(birth.month, birth.day);
    FBCStr = std::string(magi::shortName(FBC));
    FBirthday = text;

    Date today = FClock();
    FCurDateValue = today;
    FCurDate = platform::DateToStr(today);
    BuildDeck();
    if (!FRulerSupplied) {
        FPlanet = FindRulingPlanet(birth.month, birth.day);
        FindRulingCard();
    }
    ComputeCurAge(today);
    FAge = FCurAge;
    FQAge = FAge;
    ComputeReading();
}

void TMagi::SetCurDate(const std::string& text)
{
    Date date = platform::StrToDate(text);
    if (date < FBirthDate)
        return;
    if (text != FCurDate)
        FCurDate = text;
    FCurDateValue = date;
    ComputeReading();
}

void TMagi::SetSpreadType(TSpreadType value)
{
    FSpreadType = value;
    ComputeReading();
}

void TMagi::SetDayCardMethod(TDayCardMethod value)
{
    FDayCardMethod = value;
    ComputeReading();
}

void TMagi::SetCard(TSignificator value)
{
    FCard = value;
    ComputeReading();
}

// Completed years of life on onDate; a 29 February birthday has its anniversary on 28 February.
void TMagi::ComputeCurAge(Date onDate)
{
    // FBirthDate is always the date of the Birthday text, which is empty only before the first one.
    if (FBirthday.empty())
        throw platform::EConvertError::invalidDate(FBirthday);
    platform::YMD birth = platform::DecodeDate(FBirthDate);
    platform::YMD on = platform::DecodeDate(onDate);
    int age = on.year - birth.year;
    int bday = (birth.month == 2 && birth.day == 29) ? 28 : birth.day;
    Date anniversary{std::chrono::year{on.year} / std::chrono::month{unsigned(birth.month)} /
                     std::chrono::day{unsigned(bday)}};
    if (anniversary > onDate)
        --age;
    FCurAge = toInt16(age, "age");
}

std::string TMagi::FindRulingPlanet(int month, int day)
{
    const CuspMonth& m = CuspMonths[month - 1];
    if (day <= m.lastBefore)
        return std::string(m.before);
    if (day > m.lastCusp)
        return std::string(m.after);
    return ResolveCusp(std::string(m.sign1), std::string(m.sign2));
}

std::string TMagi::ResolveCusp(const std::string& sign1, const std::string& sign2)
{
    FCuspSign1 = sign1.substr(0, 12);
    FCuspSign2 = sign2.substr(0, 12);
    FCuspChoice = 0;
    AskCuspSign();
    const std::string& chosen = FCuspChoice != 0 ? FCuspSign2 : FCuspSign1;
    for (const SignRuler& r : SignRulers)
        if (r.sign == chosen)
            return std::string(r.planet);
    return {}; // unreachable: both signs come from the table above
}

// Without a question handler the answer is the first sign, as if the dialog were closed untouched.
void TMagi::AskCuspSign()
{
    if (FOnCuspQuestion)
        FCuspChoice = FOnCuspQuestion(FCuspSign1, FCuspSign2) != 0 ? 1 : 0;
}

void TMagi::FindRulingCard()
{
    FScorpioMars = false;
    int slot = FirstSlot(2, FBC);
    if (slot == 0) {
        // Only the joker has no place in the life spread: it rules itself.
        FPRCard = magi::JOKER;
        FPRCardStr = std::string(magi::shortName(magi::JOKER));
        return;
    }
    int offset = 0;
    for (const PlanetOffset& p : PlanetOffsets)
        if (p.planet == FPlanet)
            offset = p.offset;
    int target = slot + offset;
    if (target < 1)
        target += magi::CARD_NB;
    FPRCard = FDeck[target][2];
    FPRCardStr = std::string(magi::shortName(FPRCard));
    if (FPlanet == "Pluto") {
        FPRCard2 = FDeck[slot + 3][2];
        FPRCard2Str = std::string(magi::shortName(FPRCard2));
    }
    if (FPlanet == "Sun") {
        FPRCard = FBC;
        FPRCardStr = FBCStr;
    }
}

// Ages, quadration age, calendar and significator for the present inputs, then the spread.
// Counts are taken in 64 bits and floor-divided, so birth dates after the current date and
// lives longer than 89 years stay exact; a quadration age beyond 16 bits is refused.
void TMagi::ComputeReading()
{
    ComputeCurAge(FCurDateValue);
    std::int64_t days = (FCurDateValue - FBirthDate).count();

    switch (FSpreadType) {
    case spYearly:
        FQAge = FCurAge;
        ComputeYearPeriods();
        break;
    case sp7Year:
        FQAge = static_cast<std::int16_t>(magi::floorDiv(FCurAge, 7));
        Compute7YearPeriods();
        break;
    case spLife:
        FQAge = 90;
        ComputeLifePeriods();
        break;
    case spSpiritual:
        FQAge = 89;
        ComputeLifePeriods();
        break;
    case sp7Week: {
        std::int16_t qAge = toInt16(magi::floorDiv(days, 49), "quadration age");
        Compute7WeekPeriods();
        FQAge = qAge;
        break;
    }
    case sp7Day: {
        toInt16(magi::floorDiv(days, 7), "quadration age");
        Date cycleStart = Compute7DayPeriods();
        FQAge = static_cast<std::int16_t>((cycleStart - FBirthDate).count() / 7);
        break;
    }
    }

    switch (FCard) {
    case sBC:
        FCurCard = FBC;
        break;
    case sPR:
        FCurCard = FPRCard;
        if (FPlanet == "Pluto" && FScorpioMars)
            FCurCard = FPRCard2;
        break;
    case sJ:
    case sQ:
    case sK: {
        std::string_view bc = magi::shortName(FBC);
        std::string target(1, FCard == sJ ? 'J' : FCard == sQ ? 'Q' : 'K');
        if (!bc.empty())
            target += bc.back();
        // No court card answers the joker's "K" suit letter: the joker stands for itself.
        FCurCard = magi::JOKER;
        for (int slot = 1; slot <= magi::SLOT_NB; ++slot)
            if (magi::shortName(FDeck[slot][1]) == target) {
                FCurCard = static_cast<std::int16_t>(slot);
                break;
            }
        break;
    }
    }

    ComputeSpread(FQAge);
}
