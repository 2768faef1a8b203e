// SPDX-License-Identifier: MIT
#pragma once

// The texts a written reading is made of, read from the content folder: what each card brings
// in each place it can take (InPlace/<short name>.txt), a line on what each place of a reading
// is (Places/<name>.txt) with the words that fit them to a spread (Places/Words.txt), a short
// part on how to read a reading (Places/HowToRead.txt), what a day of each planet is like
// (DayPlanets.txt), each card's general meaning (basic/<short name>.txt) and each Birth Card's
// description (BCards/<number>.txt).

// own
#include "Files.h"
#include "Magi.h"

// Std
#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace magi {

// Every place a card can take in a reading that has a text of its own. The seven periods come
// first, in the order of Planet; the direct card of a planet is its period's card.
// clang-format off
enum class Place : std::uint8_t {
    Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune,
    LongRange, Result, CosmicLesson, Environment, Displaced, Moon, Pluto, Eleventh, Twelfth,
    Vertical, BirthCard, RulingCard, Significator
};
// clang-format on
inline constexpr std::size_t PLACE_NB = 20;
static_assert(std::size_t(Place::Significator) + 1 == PLACE_NB);

struct PlaceInfo {
    Place place;
    std::string_view file; // Places/<file>.txt
};

// clang-format off
inline constexpr std::array<PlaceInfo, PLACE_NB> Places = {{
    {Place::Mercury, "Mercury"},         {Place::Venus, "Venus"},
    {Place::Mars, "Mars"},               {Place::Jupiter, "Jupiter"},
    {Place::Saturn, "Saturn"},           {Place::Uranus, "Uranus"},
    {Place::Neptune, "Neptune"},         {Place::LongRange, "LongRange"},
    {Place::Result, "Result"},           {Place::CosmicLesson, "CosmicLesson"},
    {Place::Environment, "Environment"}, {Place::Displaced, "Displaced"},
    {Place::Moon, "Moon"},               {Place::Pluto, "Pluto"},
    {Place::Eleventh, "Eleventh"},       {Place::Twelfth, "Twelfth"},
    {Place::Vertical, "Vertical"},       {Place::BirthCard, "BirthCard"},
    {Place::RulingCard, "RulingCard"},   {Place::Significator, "Significator"},
}};
// clang-format on

static_assert(
    [] {
        for (std::size_t i = 0; i < PLACE_NB; ++i)
            if (std::size_t(Places[i].place) != i)
                return false;
        return true;
    }(),
    "one row per place, in enumeration order");

constexpr Place placeOf(Planet planet)
{
    return static_cast<Place>(indexOf(planet));
}

// The place whose text tells a position: the direct cards are their periods', the seven
// vertical cards share one.
constexpr Place placeOf(Position position)
{
    switch (position) {
    case Position::Moon: return Place::Moon;
    case Position::Mer: return Place::Mercury;
    case Position::Ven: return Place::Venus;
    case Position::Mar: return Place::Mars;
    case Position::Jup: return Place::Jupiter;
    case Position::Sat: return Place::Saturn;
    case Position::Ura: return Place::Uranus;
    case Position::Nep: return Place::Neptune;
    case Position::Plu: return Place::Pluto;
    case Position::Res: return Place::Result;
    case Position::CL: return Place::CosmicLesson;
    case Position::Q: return Place::Eleventh;
    case Position::K: return Place::Twelfth;
    case Position::LR: return Place::LongRange;
    case Position::Env: return Place::Environment;
    case Position::Dis: return Place::Displaced;
    default: return Place::Vertical;
    }
}

static_assert(placeOf(Position::Nep) == placeOf(Planet::Neptune) &&
              placeOf(Position::VMer) == Place::Vertical);

// A text with each "{name}" replaced by words(name), the name given with its first letter
// small; a placeholder written with a capital ("{In this period}") gets words with a capital.
// An unclosed brace and what follows it stay as they are.
std::string fillPlaceholders(std::string_view text,
                             const std::function<std::string(const std::string& name)>& words);

// The placeholders the place texts may hold, each filled from Places/Words.txt with the words
// of the reading's spread: "{in this period}" gives "in these 52 days" in a yearly spread and
// "on this day" in a seven-day one. Written with a capital ("{In this period}") it is filled
// with a capital.
// clang-format off
inline constexpr std::array<std::string_view, 6> PeriodWordNames = {
    "this period", "in this period", "a period", "this span", "in this span", "span name",
};
// clang-format on

// A place line may also name its card: "{card}" gives "the Four of Clubs".
inline constexpr std::string_view CardPlaceholder = "card";

// The places whose words are the card's own, a section of InPlace/<short name>.txt each; every
// other place tells a card by its general meaning.
constexpr bool hasOwnWords(Place place)
{
    return place <= Place::LongRange || place == Place::Result || place == Place::Environment ||
           place == Place::Displaced || place == Place::Pluto;
}

// The placeholder names of a text in the order they appear, as written (capitals kept); an
// opening brace without its closing one gives the rest of the text as a name, which no table
// knows.
std::vector<std::string> placeholdersIn(std::string_view text);

class ReadingTexts {
public:
    struct Loaded;
    // Reads and checks every text from the content folder: a file that cannot be read (with the
    // platform's words: "File not found", "Is a directory"; a pipe is never waited on), an
    // empty file, a placeholder no spread fills or a spread without its words is an error
    // naming the file (and line) at fault. Files are UTF-8 or Windows-1252 as the windows read
    // them.
    static Loaded load(const std::filesystem::path& folder);
    // One card's general meaning, read from the folder as load reads it: the first paragraph of
    // basic/<short name>.txt, empty when the file holds none; the error when it cannot be read.
    static platform::FileError readMeaning(const std::filesystem::path& folder, Card card,
                                           std::string& meaning);

    // A place's text with the words of a spread filled in, and the card it names.
    std::string placeText(Place place, TSpreadType spread, int card = 0) const;
    // A text with the words of a spread filled in. A period of `periodDays` days is counted as
    // it is: "these 53 days" where the spread's words say 52.
    std::string filled(std::string_view text, TSpreadType spread, int periodDays = 0,
                       int card = 0) const;
    // What a card brings in a place that has its own words (hasOwnWords), filled for the spread.
    std::string inPlace(Card card, Place place, TSpreadType spread, int periodDays = 0) const;
    // A period already over, in a sentence or two in the past tense.
    std::string pastPeriod(Card card, Planet planet, TSpreadType spread, int periodDays = 0) const;
    // What a card brings as the card of a day.
    const std::string& dayCardText(Card card) const { return section(card, "Day"); }
    // What a day of the planet is like.
    const std::string& dayPlanetText(Planet planet) const { return m_dayPlanets[indexOf(planet)]; }
    // How to read a reading, paragraph by paragraph.
    const std::vector<std::string>& howToRead() const { return m_howToRead; }
    // One of the spread's words ("this period", "span name"); "" for a name the table lacks.
    std::string periodWords(TSpreadType spread, std::string_view name) const;
    // The general meaning of a card: the first paragraph of basic/<short name>.txt.
    const std::string& cardMeaning(Card card) const { return m_meanings.at(card); }
    // The Birth Card description of a card, paragraph by paragraph.
    const std::vector<std::string>& birthCardText(Card card) const { return m_birthCards.at(card); }

private:
    const std::string& section(Card card, std::string_view name) const;

    std::array<std::string, PLACE_NB> m_places;
    std::array<std::map<std::string, std::string, std::less<>>, JOKER + 1> m_inPlace;
    std::array<std::string, PLANET_NB> m_dayPlanets;
    std::vector<std::string> m_howToRead;
    std::array<std::map<std::string, std::string, std::less<>>, spSpiritual + 1> m_words;
    std::array<std::string, JOKER + 1> m_meanings;
    std::array<std::vector<std::string>, JOKER + 1> m_birthCards;
};

struct ReadingTexts::Loaded {
    std::optional<ReadingTexts> texts;
    std::string error; // what is wrong, when texts is empty
    explicit operator bool() const { return texts.has_value(); }
};

// The paragraphs of a text: its lines joined, blank lines between paragraphs, blanks at the
// ends of each trimmed.
std::vector<std::string> paragraphsOf(std::string_view text);

// Bytes of a text file as UTF-8: valid UTF-8 as it is (a byte-order mark at the start
// dropped), anything else read as Windows-1252.
std::string decodeText(std::string_view bytes);

} // namespace magi
