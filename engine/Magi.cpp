// SPDX-License-Identifier: MIT
// Birth date intake, ages, the ruling card and the reading dispatch.

// own
#include "Magi.h"
#include "Reading.h"

// Std
#include <algorithm>
#include <cassert>
#include <iterator>
#include <limits>
#include <optional>

using platform::Date;

namespace {

// The ruling planets: the seven that rule the periods, in their order, then three more.
// clang-format off
enum class Ruler : std::uint8_t { Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, Moon, Sun };
// clang-format on

// Each ruler's name as Planet holds it, and the slots from the birth card to the ruling card
// in the life spread.
struct RulerInfo {
    Ruler ruler;
    std::string_view name;
    int offset;
};

// clang-format off
constexpr RulerInfo Rulers[] = {
    {Ruler::Mercury, "Mercury", 1}, {Ruler::Venus, "Venus", 2}, {Ruler::Mars, "Mars", 3},
    {Ruler::Jupiter, "Jupiter", 4}, {Ruler::Saturn, "Saturn", 5}, {Ruler::Uranus, "Uranus", 6},
    {Ruler::Neptune, "Neptune", 7}, {Ruler::Pluto, "Pluto", 8}, {Ruler::Moon, "Moon", -1},
    {Ruler::Sun, "Sun", 0},
};

struct SignRuler {
    std::string_view sign;
    Ruler ruler;
};
constexpr SignRuler SignRulers[] = {
    {"Capricorn", Ruler::Saturn}, {"Aquarius", Ruler::Uranus}, {"Pisces", Ruler::Neptune},
    {"Aries", Ruler::Mars}, {"Taurus", Ruler::Venus}, {"Gemini", Ruler::Mercury},
    {"Cancer", Ruler::Moon}, {"Leo", Ruler::Sun}, {"Virgo", Ruler::Mercury},
    {"Libra", Ruler::Venus}, {"Scorpio", Ruler::Pluto}, {"Sagittarius", Ruler::Jupiter},
};

// Per month: last day of the first planet, last cusp day, the two planets and the two signs asked.
struct CuspMonth {
    int lastBefore;
    int lastCusp;
    Ruler before, after;
    std::string_view sign1, sign2;
};
constexpr CuspMonth CuspMonths[12] = {
    {20, 21, Ruler::Saturn,  Ruler::Uranus,  "Capricorn",   "Aquarius"},
    {19, 20, Ruler::Uranus,  Ruler::Neptune, "Aquarius",    "Pisces"},
    {19, 21, Ruler::Neptune, Ruler::Mars,    "Pisces",      "Aries"},
    {19, 21, Ruler::Mars,    Ruler::Venus,   "Aries",       "Taurus"},
    {19, 22, Ruler::Venus,   Ruler::Mercury, "Taurus",      "Gemini"},
    {21, 22, Ruler::Mercury, Ruler::Moon,    "Gemini",      "Cancer"},
    {22, 23, Ruler::Moon,    Ruler::Sun,     "Cancer",      "Leo"},
    {21, 23, Ruler::Sun,     Ruler::Mercury, "Leo",         "Virgo"},
    {21, 23, Ruler::Mercury, Ruler::Venus,   "Virgo",       "Libra"},
    {22, 24, Ruler::Venus,   Ruler::Pluto,   "Libra",       "Scorpio"},
    {21, 23, Ruler::Pluto,   Ruler::Jupiter, "Scorpio",     "Sagittarius"},
    {20, 22, Ruler::Jupiter, Ruler::Saturn,  "Sagittarius", "Capricorn"},
};
// clang-format on

// The cusp question keeps each sign in a field of 12 characters, which every sign fits.
constexpr std::size_t CUSP_SIGN_LENGTH = 12;

static_assert(
    [] {
        for (std::size_t i = 0; i < std::size(Rulers); ++i)
            if (std::size_t(Rulers[i].ruler) != i)
                return false;
        for (std::size_t i = 0; i < magi::PLANET_NB; ++i)
            if (Rulers[i].name != magi::planetName(magi::Planet(i)))
                return false;
        for (const SignRuler& s : SignRulers)
            if (s.sign.size() > CUSP_SIGN_LENGTH)
                return false;
        return true;
    }(),
    "one row per ruler in order, the period planets named as their periods, every sign fits");

std::string nameOf(Ruler ruler)
{
    return std::string(Rulers[std::size_t(ruler)].name);
}

// The ruler a Planet text names; nothing for a text a caller supplied that names none.
std::optional<Ruler> rulerNamed(std::string_view name)
{
    for (const RulerInfo& r : Rulers)
        if (r.name == name)
            return r.ruler;
    return std::nullopt;
}

std::int16_t toInt16(std::int64_t value, const char* what)
{
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        throw EReadingRangeError(
            std::string("The ") + what + " of this reading, " + std::to_string(value) +
            ", is out of range: the birth date lies too far from the current date.");
    return static_cast<std::int16_t>(value);
}

} // namespace

std::optional<magi::CuspSigns> magi::cuspSigns(std::chrono::month_day birthday)
{
    assert(birthday.ok());
    const CuspMonth& m = CuspMonths[unsigned(birthday.month()) - 1];
    const int day = int(unsigned(birthday.day()));
    if (day <= m.lastBefore || day > m.lastCusp)
        return std::nullopt;
    return CuspSigns{m.sign1, m.sign2};
}

std::string_view magi::sunSign(std::chrono::month_day birthday, std::string_view rulingPlanet)
{
    assert(birthday.ok());
    const CuspMonth& m = CuspMonths[unsigned(birthday.month()) - 1];
    const int day = int(unsigned(birthday.day()));
    if (day <= m.lastBefore)
        return m.sign1;
    if (day > m.lastCusp)
        return m.sign2;
    for (const SignRuler& s : SignRulers)
        if (s.sign == m.sign2 && Rulers[std::size_t(s.ruler)].name == rulingPlanet)
            return m.sign2;
    return m.sign1;
}

TMagi::TMagi() : FClock([] { return platform::Today(); }) {}

void TMagi::SetClock(Clock clock)
{
    FClock = clock ? std::move(clock) : Clock([] { return platform::Today(); });
}

void TMagi::SetOnCuspQuestion(CuspQuestion ask)
{
    FOnCuspQuestion = std::move(ask);
}
void TMagi::SetOnInvalidDate(InvalidDateMessage show)
{
    FOnInvalidDate = std::move(show);
}
void TMagi::SetDataFile(std::string path)
{
    FDataFile = std::move(path);
}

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

Date TMagi::BirthDate() const
{
    if (FBirthday.empty())
        throw platform::EConvertError::invalidDate(FBirthday);
    return FBirthDate;
}

Date TMagi::CurDateValue() const
{
    if (FCurDate.empty())
        throw platform::EConvertError::invalidDate(FCurDate);
    return FCurDateValue;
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

// Completed years of life on onDate; a 29 February birthday has its anniversary on 28 February,
// leap years included, so that the age turns a day before such a birthday's reading year.
void TMagi::ComputeCurAge(Date onDate)
{
    // FBirthDate is always the date of the Birthday text, which is empty only before the first one.
    if (FBirthday.empty())
        throw platform::EConvertError::invalidDate(FBirthday);
    const platform::YMD birth = platform::DecodeDate(FBirthDate);
    const platform::YMD on = platform::DecodeDate(onDate);
    int age = on.year - birth.year;
    if (platform::AnniversaryIn(FBirthDate, on.year, platform::LeapDayIn::EveryYear) > onDate)
        --age;
    FCurAge = toInt16(age, "age");
}

std::string TMagi::FindRulingPlanet(int month, int day)
{
    using namespace std::chrono;
    if (const auto signs = magi::cuspSigns(std::chrono::month{unsigned(month)} / unsigned(day)))
        return ResolveCusp(std::string(signs->first), std::string(signs->second));
    const CuspMonth& m = CuspMonths[month - 1];
    return nameOf(day <= m.lastBefore ? m.before : m.after);
}

std::string TMagi::ResolveCusp(const std::string& sign1, const std::string& sign2)
{
    FCuspSign1 = sign1.substr(0, CUSP_SIGN_LENGTH);
    FCuspSign2 = sign2.substr(0, CUSP_SIGN_LENGTH);
    FCuspChoice = 0;
    AskCuspSign();
    const std::string& chosen = FCuspChoice != 0 ? FCuspSign2 : FCuspSign1;
    const auto found = std::find_if(std::begin(SignRulers), std::end(SignRulers),
                                    [&](const SignRuler& r) { return r.sign == chosen; });
    assert(found != std::end(SignRulers) && "both signs come from the cusp table");
    return nameOf(found->ruler);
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
    const std::optional<Ruler> ruler = rulerNamed(FPlanet);
    assert(ruler && "Planet was set from the ruler table just before");
    int target = slot + (ruler ? Rulers[std::size_t(*ruler)].offset : 0);
    if (target < 1)
        target += magi::CARD_NB;
    FPRCard = FDeck[target][2];
    FPRCardStr = std::string(magi::shortName(FPRCard));
    if (ruler == Ruler::Pluto) {
        FPRCard2 = FDeck[slot + 3][2];
        FPRCard2Str = std::string(magi::shortName(FPRCard2));
    }
    if (ruler == Ruler::Sun) {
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
    case sBC: FCurCard = FBC; break;
    case sPR:
        FCurCard = FPRCard;
        if (FScorpioMars && rulerNamed(FPlanet) == Ruler::Pluto)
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
