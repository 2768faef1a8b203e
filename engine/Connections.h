// SPDX-License-Identifier: MIT
#pragma once

// How two people's cards meet: where each one's Birth Card and ruling cards lie in the other's
// life spread, where each Birth Card lies in the other's yearly spread on a date, and what the
// two share. Each person is read once into PersonCards, so that one person is compared with
// many by reading everyone once.

// own
#include "Magi.h"
#include "PeriodSpans.h"

// Std
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace magi {

// The places a card of the other person is looked for, in the order a connection is told.
inline constexpr std::array<Position, 20> LifePlaces = {
    Position::Moon, Position::Mer,  Position::Ven,  Position::Mar,  Position::Jup,
    Position::Sat,  Position::Ura,  Position::Nep,  Position::Plu,  Position::Res,
    Position::CL,   Position::Q,    Position::K,    Position::VMer, Position::VVen,
    Position::VMar, Position::VJup, Position::VSat, Position::VUra, Position::VNep};
inline constexpr std::array<Position, 10> YearPlaces = {
    Position::LR,  Position::Mer, Position::Ven, Position::Mar, Position::Jup,
    Position::Sat, Position::Ura, Position::Nep, Position::Env, Position::Dis};

// One person's cards: read from their Birth Card, the life spread and the yearly spread of the
// card year that holds the reading's date.
struct PersonCards {
    std::string birthday;
    Card bc = 0;
    std::string planet;            // the ruling planet
    std::vector<Card> rulingCards; // one, or Pluto's two; none for the Sun, whose is the BC
    Card prCard = 0, prCard2 = 0;  // as the engine names them
    std::array<Card, POSITION_NB> life{};
    struct Year {
        std::array<Card, POSITION_NB> cards{};
        std::array<PeriodSpan, PLANET_NB> periods{};
        platform::Date begin, end; // the card year: its first day and the first day after it
    };
    std::optional<Year> year; // none when the reading's date lies before the birth date
    bool joker() const { return bc == JOKER; }
};

// Reads the person `magi` holds: its birth date (with the cusp answered), data file and current
// date, the reading's date. Takes a copy, so the caller's reading stays as it was; computes the
// life spread once and the yearly spread only when the engine holds another reading.
PersonCards readPerson(TMagi magi);
// The same from a birth date: `secondSign` answers a cusp question; `on` is the reading's date.
PersonCards readPerson(const std::string& birthday, platform::Date on, const std::string& dataFile,
                       bool secondSign = false);

enum class Whose : std::uint8_t { First, Second };
enum class CardKind : std::uint8_t { BirthCard, RulingCard };

struct Connection {
    Card card;
    Whose whose; // whose card it is; it lies in the other one's spread
    CardKind kind;
    TSpreadType spread; // spLife or spYearly
    Position position;
    platform::Date from, to; // a yearly place's days, the last included; unset for life
};

enum class SharedKind : std::uint8_t {
    SameBirthCard,  // card: the Birth Card
    BirthCardRules, // whose Birth Card rules the other: card, whose
    SameRulingCard, // card: the ruling card they both have
    SameSuit,       // card: the first person's Birth Card
    SameRank,       // card: the first person's Birth Card
};

struct Shared {
    SharedKind kind;
    Card card;
    Whose whose = Whose::First;
};

struct Connections {
    // Lifelong first, Birth Cards before ruling cards; the second person's card in the first's
    // spread before the reverse.
    std::vector<Connection> connections;
    std::vector<Shared> shared;
    bool firstJoker = false, secondJoker = false; // who stands outside the spreads
    std::size_t lifelong() const;
};

// Every connection of the two; the yearly ones only for people whose card year is read.
Connections connect(const PersonCards& first, const PersonCards& second);
// Only the lifelong ones and what the two share, for comparing one person with many.
Connections connectForLife(const PersonCards& first, const PersonCards& second);

// One person against many: the lifelong connections with each, strongest first (most Birth
// Card connections, then most connections, then most shared), in list order among equals.
struct Comparison {
    std::size_t index; // into `others`
    Connections connections;
};
std::vector<Comparison> compareWithMany(const PersonCards& first,
                                        const std::vector<PersonCards>& others);

} // namespace magi
