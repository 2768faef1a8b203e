// SPDX-License-Identifier: MIT
#pragma once

// The reading of two people in words: how they meet for life and this year, composed from their
// connections and the texts of the content folder's Pairs/ (what it means to find the other's
// card in a place of yours, and what the two share), as a WrittenReading to lay out.

// own
#include "Connections.h"
#include "ReadingTexts.h"
#include "WrittenReading.h"

// Std
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace magi {

// The files of Pairs/, without their ".txt": a life place's is its place text's name
// ("Venus", "Vertical"), a yearly place's the same after "Year" ("YearVenus", "YearLongRange").
// Those for the first person's card in the second's spread are in InTheirs/ ("InTheirs/Venus").
std::string pairTextName(Position position, TSpreadType spread, Whose whose = Whose::Second);
// The file of what the two share.
std::string_view pairTextName(SharedKind kind);
// Every file the reading reads: the life places, the yearly places, the same in InTheirs/, the
// shared kinds, then
// "Joker" (one of the two stands outside the spreads) and "None" (no card lies in the other's).
std::vector<std::string> pairTextNames();

// The placeholders the texts may hold: {other} the other person and {other's} their possessive
// ("Ivo's", "their"), {card} the card, {kind} "Birth Card" or "ruling card", {one} and {one's}
// the person whose card it is in a shared text, {card2} the other's Birth Card, {suit} and
// {rank} in plural words ("diamonds", "sixes"); a capital first letter gives a capital.
inline constexpr std::array<std::string_view, 9> PairWordNames = {
    "other", "other's", "card", "kind", "one", "one's", "card2", "suit", "rank"};

class PairTexts {
public:
    struct Loaded;
    // Reads and checks Pairs/ in the content folder as ReadingTexts reads its texts: a file that
    // cannot be read, an empty one or a placeholder the table lacks is an error naming the file.
    static Loaded load(const std::filesystem::path& folder);
    // A text with its placeholders filled; a name with no file gives "".
    std::string text(std::string_view name, const std::map<std::string, std::string>& words) const;
    // The text as written.
    const std::string& raw(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> m_texts;
};

struct PairTexts::Loaded {
    std::optional<PairTexts> texts;
    std::string error;
    explicit operator bool() const { return texts.has_value(); }
};

// The words of a place as the pair reading names it: "Venus card", "vertical Venus card",
// "Mercury period card", "Long Range card".
std::string pairPlaceWords(Position position, TSpreadType spread);

// "Ivo was not yet born on this reading's date, so only your yearly spread is read this year.",
// or "" when both have a card year (or a joker stands outside the spreads).
std::string notYetBorn(const PersonCards& first, const PersonCards& second,
                       std::string_view firstName, std::string_view secondName);

// The two people's reading in words, told to the first person. A name may be empty: the first
// person is then "you", the second "the person born 10/25/1980", and the title gives the dates.
WrittenReading writePair(const PersonCards& first, const PersonCards& second,
                         const Connections& connections, const ReadingTexts& texts,
                         const PairTexts& pairTexts, std::string_view firstName,
                         std::string_view secondName);

} // namespace magi
