// SPDX-License-Identifier: MIT
#pragma once

// Std
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace magi {

using Card = std::int16_t;

constexpr int CARD_NB = 52; // playing cards, 1..52
constexpr Card JOKER = 53;  // the joker, never part of a spread
constexpr int SLOT_NB = 65; // slots 53..65 repeat 1..13 so counting 13 on never wraps
constexpr int QUADRATION_ORDER = 90;

// clang-format off
// Short names indexed by card number: hearts, clubs, diamonds, spades, ace to king; 53 the joker.
constexpr std::array<std::string_view, JOKER + 1> ShortNames = {
    "",
    "AH", "2H", "3H", "4H", "5H", "6H", "7H", "8H", "9H", "10H", "JH", "QH", "KH",
    "AC", "2C", "3C", "4C", "5C", "6C", "7C", "8C", "9C", "10C", "JC", "QC", "KC",
    "AD", "2D", "3D", "4D", "5D", "6D", "7D", "8D", "9D", "10D", "JD", "QD", "KD",
    "AS", "2S", "3S", "4S", "5S", "6S", "7S", "8S", "9S", "10S", "JS", "QS", "KS",
    "JOK",
};

// The quadration: slot d of the new arrangement takes the card of slot QuadrationTable[d]
// of the old one. Applied to the natural order it gives the life spread.
constexpr std::array<std::int8_t, CARD_NB + 1> QuadrationTable = {
    0,
     3, 14, 25, 49, 18, 29, 40,  7, 33, 44, 11, 22, 48,
     2, 13, 39,  6, 17, 28, 50, 21, 32, 43, 10, 36, 47,
     1, 27, 38,  5, 16, 42,  9, 20, 31, 51, 24, 35, 46,
    15, 26, 37,  4, 30, 41,  8, 19, 45, 12, 23, 34, 52,
};
// clang-format on

// Division rounding down and its remainder from 0 upward: ages and day counts may be negative.
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b)
{
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

constexpr std::int64_t floorMod(std::int64_t a, std::int64_t m)
{
    return a - m * floorDiv(a, m);
}

static_assert(floorDiv(-1, 7) == -1 && floorMod(-1, 7) == 6 && floorDiv(13, 7) == 1 &&
              floorMod(-91, 90) == 89);

// Short name of a card number, "" outside 1..53.
constexpr std::string_view shortName(int card)
{
    return card >= 1 && card <= JOKER ? ShortNames[card] : std::string_view{};
}

// The words of a card's full name: ranks ace to king, suits in card-number order.
inline constexpr std::array<std::string_view, 13> RankNames = {
    "Ace",   "Two",  "Three", "Four", "Five",  "Six", "Seven",
    "Eight", "Nine", "Ten",   "Jack", "Queen", "King"};
inline constexpr std::array<std::string_view, 4> SuitNames = {"Hearts", "Clubs", "Diamonds",
                                                              "Spades"};
inline constexpr std::string_view JokerName = "the Joker";

// Full name of a card number as a person says it, "Six of Diamonds", "the Joker"; "" outside 1..53.
inline std::string fullName(int card)
{
    if (card == JOKER)
        return std::string(JokerName);
    if (card < 1 || card > CARD_NB)
        return {};
    return std::string(RankNames[(card - 1) % 13]) + " of " +
           std::string(SuitNames[(card - 1) / 13]);
}

// Birth card rule: 55 - (2M + D), where 0 (31 December) is the joker.
constexpr Card solarCard(int month, int day)
{
    int card = 55 - (2 * month + day);
    return static_cast<Card>(card == 0 ? JOKER : card);
}

namespace detail {

constexpr bool quadrationIsBijection()
{
    std::array<bool, CARD_NB + 1> seen{};
    for (int d = 1; d <= CARD_NB; ++d) {
        int from = QuadrationTable[d];
        if (from < 1 || from > CARD_NB || seen[from])
            return false;
        seen[from] = true;
    }
    return true;
}

constexpr bool shortNamesUnique()
{
    for (int a = 1; a <= JOKER; ++a)
        for (int b = a + 1; b <= JOKER; ++b)
            if (ShortNames[a] == ShortNames[b])
                return false;
    return true;
}

} // namespace detail

static_assert(detail::quadrationIsBijection(), "the quadration must be a permutation of 52 slots");
static_assert(detail::shortNamesUnique(), "short names must be unique");
static_assert(shortName(10) == "10H" && shortName(49) == "10S" && shortName(53) == "JOK");

// QuadrationPowers[n][d]: the card in slot d of the natural order quadrated n times.
// The quadration has order 90, so any spread is one row of this table.
inline constexpr auto QuadrationPowers = [] {
    std::array<std::array<std::int8_t, CARD_NB + 1>, QUADRATION_ORDER> powers{};
    for (int d = 1; d <= CARD_NB; ++d)
        powers[0][d] = static_cast<std::int8_t>(d);
    for (int n = 1; n < QUADRATION_ORDER; ++n)
        for (int d = 1; d <= CARD_NB; ++d)
            powers[n][d] = powers[n - 1][QuadrationTable[d]];
    return powers;
}();

static_assert(
    [] {
        // 90 quadrations and no fewer give back the natural order.
        for (int n = 1; n < QUADRATION_ORDER; ++n) {
            bool identity = true;
            for (int d = 1; d <= CARD_NB; ++d)
                identity = identity && QuadrationPowers[n][d] == d;
            if (identity)
                return false;
        }
        for (int d = 1; d <= CARD_NB; ++d)
            if (QuadrationPowers[QUADRATION_ORDER - 1][QuadrationTable[d]] != d)
                return false;
        return true;
    }(),
    "the quadration has order 90");

} // namespace magi
