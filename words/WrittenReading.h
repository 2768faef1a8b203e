// SPDX-License-Identifier: MIT
#pragma once

// The reading in words: what each card means where it falls, composed from a reading and the
// texts of the content folder, as sections of paragraphs that a window, a printed page or a
// terminal lays out as it likes.

// own
#include "DateText.h"
#include "Magi.h"
#include "PeriodSpans.h"
#include "ReadingTexts.h"

// Std
#include <string>
#include <string_view>
#include <vector>

namespace magi {

struct WrittenParagraph {
    enum class Kind : std::uint8_t {
        Heading,     // who, when and how the reading was made
        Lead,        // a place and its card: "Long Range Card: the King of Spades (52, KS)."
        Place,       // what the place means
        Meaning,     // what the card means, told once in a reading
        Description, // the Birth Card's description
        Day,         // the day text the main window gives
    };
    Kind kind;
    std::string text;
    Card card = 0; // the card the paragraph is about, 0 for none
};

struct WrittenSection {
    std::string title;
    std::vector<WrittenParagraph> paragraphs;
};

struct WrittenReading {
    std::string title;
    std::vector<WrittenSection> sections;
};

// A card as a sentence names it: "the King of Spades", "the Joker", "no card".
std::string cardPhrase(int card);
// The same with its number and short name: "the King of Spades (52, KS)".
std::string cardPhraseWithCode(int card);

// The written reading of `reading`, with the day card of `dayReading`, the seven-day reading of
// the same date, birth date, significator and method. `person` may be empty; `today` decides
// whether the day is "today" and the current period "now".
WrittenReading writeReading(const TMagi& reading, const TMagi& dayReading,
                            const ReadingTexts& texts, std::string_view person,
                            platform::Date today);
// The same, making the seven-day reading from a copy of `reading`; reads the vertical data file.
WrittenReading writeReading(const TMagi& reading, const ReadingTexts& texts,
                            std::string_view person, platform::Date today);

// What one period of a spread says, for a calendar entry: the place's text for the spread and
// the meaning of the period's card, as two paragraphs.
std::vector<std::string> periodDescription(const ReadingTexts& texts, TSpreadType spread,
                                           Planet planet, Card card);
// What a day says: the main window's day text and the meaning of the day card.
std::vector<std::string> dayDescription(const ReadingTexts& texts, Planet planet, Card card,
                                        platform::Date day, platform::Date today);

// The reading as plain text: the title, each section under its title, paragraphs apart by a
// blank line, every line at most `width` characters where the words allow.
std::string plainText(const WrittenReading& reading, int width);
// A paragraph broken into lines of at most `width` characters (UTF-8 counted by character);
// a word longer than the width keeps a line of its own. Line breaks and tabs count as blanks.
std::vector<std::string> wrapped(std::string_view text, int width);

} // namespace magi
