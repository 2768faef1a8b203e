// SPDX-License-Identifier: MIT
// own
#include "Fingerprint.h"
#include "MagiInternals.h"
#include "Reading.h"

namespace bench {

namespace {

// clang-format off
constexpr const char* Births[] = {
    "3/17/1972", "12/31/1980", "2/29/1984", "1/1/1900", "10/23/1980", "7/1/1955", "6/1/2030", "9/9/1999",
};
// Each birth date meets each of these days, 8 × 4 = 32 pairs, even where the day comes before the
// birth, as with 6/1/2030.
constexpr const char* Days[] = {"2/21/2000", "12/31/2010", "2/28/2004", "6/1/2027"};
// clang-format on

void fold(std::uint64_t& hash, std::uint64_t value)
{
    // The shifted copies of the running hash make the order of folding count, and the added
    // constant lets even a zero value change a zero hash.
    hash ^= value + 0x9E3779B97F4A7C15ULL + (hash << 6) + (hash >> 2);
}

// A 16-bit count or card folds as its two bytes, so negative ones fold as they are stored.
void foldInt16(std::uint64_t& hash, std::int16_t value)
{
    // Without the inner cast -1 would be sign-extended to 64 bits; with it, it folds as 65535.
    fold(hash, std::uint64_t(std::uint16_t(value)));
}

void fold(std::uint64_t& hash, const std::string& text)
{
    // Reading bytes as unsigned gives 0xE9 the value 233 whether or not the platform's char is
    // signed.
    for (unsigned char c : text)
        fold(hash, c);
}

} // namespace

std::uint64_t readingFingerprint(const std::string& dataFile, bool literal)
{
    return fingerprintSteps(dataFile, literal).back().hash;
}

std::vector<FingerprintStep> fingerprintSteps(const std::string& dataFile, bool literal)
{
    std::vector<FingerprintStep> steps;
    // Never reset between readings, so one changed value carries on into the steps that follow.
    std::uint64_t hash = 0;
    for (const char* birth : Births) {
        for (const char* day : Days) {
            // A new engine for each pair of dates keeps settings made for one pair out of the
            // next.
            TMagi m;
            MagiInternals::setLiteralQuadration(m, literal);
            m.SetDataFile(dataFile);
            platform::Date today = platform::StrToDate(day);
            // Pins the engine's clock to the listed day, so the checksum doesn't depend on when it
            // is run.
            m.SetClock([today] { return today; });
            // Cusp questions get the constant answer 1, so the run needs nobody to reply.
            m.SetOnCuspQuestion([](const std::string&, const std::string&) { return 1; });
            m.SetBirthday(birth);
            for (int type = spYearly; type <= spSpiritual; ++type) {
                m.SetSpreadType(TSpreadType(type));
                for (int card = sBC; card <= sK; ++card) {
                    m.SetCard(TSignificator(card));
                    for (int method = dcmQuadrate; method <= dcmCombination; ++method) {
                        m.SetDayCardMethod(TDayCardMethod(method));
                        foldInt16(hash, m.QAge());
                        foldInt16(hash, m.CurCard());
                        for (const magi::PositionInfo& p : magi::Positions)
                            foldInt16(hash, (m.*p.card)());
                        foldInt16(hash, m.CurPeriodCard());
                        foldInt16(hash, m.CurDayCard());
                        for (const std::string& t :
                             {m.MerDate(), m.NepDate(), m.CurPeriod(), m.PRCardStr()})
                            fold(hash, t);
                    }
                }
                // The two date pointers refer to string literals, so they stay valid in the
                // returned steps.
                steps.push_back({birth, day, TSpreadType(type), hash});
            }
        }
    }
    return steps;
}

} // namespace bench
