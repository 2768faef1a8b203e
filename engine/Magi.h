// SPDX-License-Identifier: MIT
#pragma once

// own
#include "Cards.h"
#include "DateText.h"
#include "Errors.h"

// Std
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum TSpreadType : std::uint8_t {
    spYearly = 0,
    sp7Year = 1,
    spLife = 2,
    sp7Week = 3,
    sp7Day = 4,
    spSpiritual = 5
};
enum TSignificator : std::uint8_t { sBC = 0, sPR = 1, sJ = 2, sQ = 3, sK = 4 };
enum TDayCardMethod : std::uint8_t { dcmQuadrate = 0, dcmSolar = 1, dcmCombination = 2 };

static_assert(sizeof(TSpreadType) == 1 && sizeof(TSignificator) == 1 &&
              sizeof(TDayCardMethod) == 1);

namespace magi {

// The positions of a reading, in the engine's declaration order; Reading.h tables them.
// clang-format off
enum class Position : std::uint8_t {
    Moon, Mer, Ven, Mar, Jup, Sat, Ura, Nep, Plu, Res, CL, Q, K,
    VMer, VVen, VMar, VJup, VSat, VUra, VNep, LR, Env, Dis
};
// clang-format on
inline constexpr std::size_t POSITION_NB = 23;
static_assert(std::size_t(Position::Dis) + 1 == POSITION_NB);

// The planets of the seven periods, in the order the periods follow one another.
enum class Planet : std::uint8_t { Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune };
inline constexpr std::size_t PLANET_NB = 7;
static_assert(std::size_t(Planet::Neptune) + 1 == PLANET_NB);

constexpr std::size_t indexOf(Position position)
{
    return static_cast<std::size_t>(position);
}
constexpr std::size_t indexOf(Planet planet)
{
    return static_cast<std::size_t>(planet);
}

// The two sun signs a birth date on their cusp is asked to choose between, the earlier first;
// nothing for a day that lies in one sign. Only the day counts, so that a window can tell
// whether there is a question without computing a reading.
struct CuspSigns {
    std::string_view first;
    std::string_view second;
    bool operator==(const CuspSigns&) const = default;
};
std::optional<CuspSigns> cuspSigns(std::chrono::month_day birthday);
// The sun sign of a birth date; on a cusp, the one of the two signs ruled by `rulingPlanet` (the
// reading's Planet), the first when neither is.
std::string_view sunSign(std::chrono::month_day birthday, std::string_view rulingPlanet);

} // namespace magi

// A reading the engine refuses because one of its counts does not fit its 16-bit property.
class EReadingRangeError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

// A vertical data file whose records hold slot numbers outside their allowed values.
class EVerticalDataError : public platform::Exception {
public:
    using platform::Exception::Exception;
};

namespace magi {

// Keeps each vertical data file, once read, for as long as a hold lives on this thread, so that
// the computations of one user action read it once. A file that cannot be read is read again
// by the next computation, which reports it as the first did; with no hold alive, every
// computation reads the file.
class DataFileHold {
public:
    DataFileHold();
    ~DataFileHold();
    DataFileHold(const DataFileHold&) = delete;
    DataFileHold& operator=(const DataFileHold&) = delete;
};

} // namespace magi

class MagiInternals;

// The card engine: turns a birth date and a current date into a person's cards.
// Assigning Birthday, CurDate, SpreadType, Card or DayCardMethod computes a whole
// reading before it returns; every other property only stores what it is given.
class TMagi {
public:
    using Clock = std::function<platform::Date()>;
    // Asked on a cusp birthday; returns 0 for the first sign, anything else for the second.
    using CuspQuestion = std::function<int(const std::string& sign1, const std::string& sign2)>;
    // Shown when Birthday is given a text that is not a date.
    using InvalidDateMessage =
        std::function<void(const std::string& line1, const std::string& line2)>;

    TMagi();

    void SetClock(Clock clock);
    void SetOnCuspQuestion(CuspQuestion ask);
    void SetOnInvalidDate(InvalidDateMessage show);
    // The vertical data file, by default "Verticle.DTA" in the current directory.
    void SetDataFile(std::string path);
    const std::string& DataFile() const { return FDataFile; }

    // The computing properties.
    // Texts are the engine's own: readers get a copy.
    std::string Birthday() const { return FBirthday; }
    void SetBirthday(const std::string& text);
    std::string CurDate() const { return FCurDate; }
    void SetCurDate(const std::string& text);
    TSpreadType SpreadType() const { return FSpreadType; }
    void SetSpreadType(TSpreadType value);
    TDayCardMethod DayCardMethod() const { return FDayCardMethod; }
    void SetDayCardMethod(TDayCardMethod value);
    TSignificator Card() const { return FCard; }
    void SetCard(TSignificator value);

    // The dates the texts above and the period starts below name, for code that computes with
    // them rather than reading the texts back. Each throws EConvertError, as reading its text
    // would, while that text is no date (before the first birth date, or as a caller set it).
    platform::Date BirthDate() const;
    platform::Date CurDateValue() const;
    platform::Date PeriodStartDate(magi::Planet planet) const;

#define MAGI_PLAIN(Type, Name)                                                                     \
    Type Name() const                                                                              \
    {                                                                                              \
        return F##Name;                                                                            \
    }                                                                                              \
    void Set##Name(Type value)                                                                     \
    {                                                                                              \
        F##Name = value;                                                                           \
    }
#define MAGI_TEXT(Name)                                                                            \
    std::string Name() const                                                                       \
    {                                                                                              \
        return F##Name;                                                                            \
    }                                                                                              \
    void Set##Name(const std::string& value)                                                       \
    {                                                                                              \
        F##Name = value;                                                                           \
    }
// clang-format off
#define MAGI_POSITION(Name)                                                                        \
    std::int16_t Name() const { return FPositions[magi::indexOf(magi::Position::Name)]; }          \
    void Set##Name(std::int16_t value) { FPositions[magi::indexOf(magi::Position::Name)] = value; }
#define MAGI_PERIOD_START(Name, Of)                                                                \
    std::string Name() const { return FPeriodStarts[magi::indexOf(magi::Planet::Of)]; }            \
    void Set##Name(const std::string& s) { SetPeriodStartText(magi::indexOf(magi::Planet::Of), s); }
    // clang-format on

    MAGI_PLAIN(bool, ScorpioMars)
    MAGI_PLAIN(bool, RulerSupplied)
    MAGI_PLAIN(std::int16_t, BC)
    MAGI_PLAIN(std::int16_t, PRCard)
    MAGI_PLAIN(std::int16_t, PRCard2)
    MAGI_PLAIN(std::int16_t, CurCard)
    MAGI_PLAIN(std::int16_t, CurPeriodCard)
    MAGI_PLAIN(std::int16_t, CurDayCard)
    MAGI_TEXT(CurPeriod)
    MAGI_TEXT(PRCardStr)
    MAGI_TEXT(PRCard2Str)
    MAGI_TEXT(BCStr)
    MAGI_TEXT(Planet)
    MAGI_PLAIN(std::int16_t, Age)
    MAGI_PLAIN(std::int16_t, QAge)
    MAGI_PLAIN(std::int16_t, CurAge)
    MAGI_PLAIN(std::int16_t, Month)
    MAGI_PLAIN(std::int16_t, Day)
    MAGI_PLAIN(std::int16_t, Year)
    MAGI_PLAIN(std::int16_t, BMonth)
    MAGI_PLAIN(std::int16_t, BDay)
    MAGI_PLAIN(std::int16_t, BYear)
    MAGI_POSITION(Moon)
    MAGI_POSITION(Mer)
    MAGI_POSITION(Ven)
    MAGI_POSITION(Mar)
    MAGI_POSITION(Jup)
    MAGI_POSITION(Sat)
    MAGI_POSITION(Ura)
    MAGI_POSITION(Nep)
    MAGI_POSITION(Plu)
    MAGI_POSITION(Res)
    MAGI_POSITION(CL)
    MAGI_POSITION(Q)
    MAGI_POSITION(K)
    MAGI_POSITION(VMer)
    MAGI_POSITION(VVen)
    MAGI_POSITION(VMar)
    MAGI_POSITION(VJup)
    MAGI_POSITION(VSat)
    MAGI_POSITION(VUra)
    MAGI_POSITION(VNep)
    MAGI_POSITION(LR)
    MAGI_POSITION(Env)
    MAGI_POSITION(Dis)
    MAGI_PERIOD_START(MerDate, Mercury)
    MAGI_PERIOD_START(VenDate, Venus)
    MAGI_PERIOD_START(MarDate, Mars)
    MAGI_PERIOD_START(JupDate, Jupiter)
    MAGI_PERIOD_START(SatDate, Saturn)
    MAGI_PERIOD_START(UraDate, Uranus)
    MAGI_PERIOD_START(NepDate, Neptune)
#undef MAGI_PLAIN
#undef MAGI_TEXT
#undef MAGI_POSITION
#undef MAGI_PERIOD_START

    // Layout of one record of the vertical data file: seven little-endian signed
    // 16-bit slot numbers, 14 bytes; the file holds 52 of them, record k for slot k.
    static constexpr int VERTICAL_FIELDS = 7;
    static constexpr int VERTICAL_RECORD_SIZE = 2 * VERTICAL_FIELDS;
    static constexpr int VERTICAL_RECORDS = 52;
    using VerticalRecord = std::array<std::int16_t, VERTICAL_FIELDS>;

private:
    friend class MagiInternals;

    // Deck table: FDeck[slot][column], slots 1..65, columns 1..3 (index 0 unused).
    using Deck = std::array<std::array<magi::Card, 4>, magi::SLOT_NB + 1>;

    void BuildDeck();
    void Quadrate(int column);
    std::string FindRulingPlanet(int month, int day);
    std::string ResolveCusp(const std::string& sign1, const std::string& sign2);
    void AskCuspSign();
    void FindRulingCard();
    void ComputeCurAge(platform::Date onDate);
    void ComputeReading();
    void ComputeSpread(int qAge);
    void ComputeLifePeriods();
    void ComputeYearPeriods();
    void Compute7YearPeriods();
    void Compute7WeekPeriods();
    platform::Date Compute7DayPeriods();
    static platform::Date NextYearPeriodStart(platform::Date start);

    platform::Date BirthdayInYear(int year) const;
    void SetPeriodStart(int index, platform::Date start);
    void SetPeriodStartText(std::size_t index, const std::string& text);
    std::array<VerticalRecord, VERTICAL_RECORDS + 1> ReadVerticalTable() const;
    void LaySpread(int qAge, int column);
    int FirstSlot(int column, magi::Card card) const;
    void FindCurrentPeriod();

    Clock FClock;
    CuspQuestion FOnCuspQuestion;
    InvalidDateMessage FOnInvalidDate;
    std::string FDataFile = "Verticle.DTA";
    bool FLiteralQuadration = false; // reference mode for tests and benchmarks

    bool FScorpioMars = false;
    bool FRulerSupplied = false;
    std::string FBirthday;
    std::string FCurDate;
    std::int16_t FBC = 0, FPRCard = 0, FPRCard2 = 0, FCurCard = 0, FCurPeriodCard = 0,
                 FCurDayCard = 0;
    std::string FCurPeriod, FPRCardStr, FPRCard2Str, FBCStr, FPlanet;
    std::int16_t FAge = 0, FQAge = 0, FCurAge = 0;
    TSpreadType FSpreadType = spYearly;
    TDayCardMethod FDayCardMethod = dcmQuadrate;
    TSignificator FCard = sBC;
    std::int16_t FMonth = 0, FDay = 0, FYear = 0, FBMonth = 0, FBDay = 0, FBYear = 0;
    std::array<std::int16_t, magi::POSITION_NB> FPositions{}; // Moon .. Dis
    std::array<std::string, magi::PLANET_NB> FPeriodStarts;   // MerDate .. NepDate

    platform::Date FBirthDate{};
    platform::Date FCurDateValue{};
    Deck FDeck{};
    std::string FCuspSign1, FCuspSign2;
    std::int16_t FCuspChoice = 0;
    std::array<platform::Date, magi::PLANET_NB> PeriodStart{};
    std::array<bool, magi::PLANET_NB> FPeriodStartDated{}; // PeriodStart[i] is FPeriodStarts[i]
};
