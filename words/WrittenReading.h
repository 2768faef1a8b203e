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
        Heading,     // who and when the reading is for
        Lead,        // a place and its card: "What the year is about (Long Range Card): ..."
        Place,       // what the place means, where it is first met
        Meaning,     // what the card means, told once in a reading
        Description, // the Birth Card's description
        Day,         // what a day of the day card's planet is like
        Summary,     // the opening: what matters on the day of the reading
        InPlace,     // what this card brings in this place
        Past,        // a period already over, in the past tense
    };
    Kind kind;
    std::string text;
    Card card = 0; // the card the paragraph is about, 0 for none
    // The place a lead's card stands in, by its given name, for a description's title
    // ("Long Range Card", "Mercury period", "Your Birth Card"); "" for none.
    std::string place;
};

struct WrittenSection {
    std::string title;
    std::vector<WrittenParagraph> paragraphs;
};

struct WrittenReading {
    std::string title;
    std::vector<WrittenSection> sections;
};

// The reading's one title: "The reading of Nell Vostra", "Your reading" without a name.
std::string readingTitle(std::string_view person);

// The sun sign a reading takes, and on a cusp the other sign and whether it was chosen.
struct SunSign {
    std::string sign;
    std::string other;    // the other sign of a cusp, "" when there is none
    bool answered = true; // false: the cusp question went unanswered and the first was taken
};
SunSign sunSignOf(const TMagi& reading, bool cuspAnswered = true);

// A card as a sentence names it: "the King of Spades", "the Joker", "no card".
std::string cardPhrase(int card);
// The same with its number and short name, for tables and lists: "the King of Spades (52, KS)".
std::string cardPhraseWithCode(int card);

// The written reading of `reading`, with the day card of `dayReading`, the seven-day reading of
// the same date, birth date, significator and method. It opens with what matters on the
// reading's date and tells the periods as the calendar runs: those over in the past tense, the
// current one and those to come in full. `person` may be empty; `today` decides whether the
// reading's date is "today". `cuspAnswered` false says that a cusp sign was taken unasked.
WrittenReading writeReading(const TMagi& reading, const TMagi& dayReading,
                            const ReadingTexts& texts, std::string_view person,
                            platform::Date today, bool cuspAnswered = true);
// The same, making the seven-day reading from a copy of `reading`; reads the vertical data file.
WrittenReading writeReading(const TMagi& reading, const ReadingTexts& texts,
                            std::string_view person, platform::Date today,
                            bool cuspAnswered = true);

// What a card says where it lies, for a description opened from that place: its own words
// for the place (or, in a place without them, the place's line), then its general meaning.
std::vector<std::string> cardInPlace(const ReadingTexts& texts, Card card, Place place,
                                     TSpreadType spread);

// What one period of a spread says, for a calendar entry: what its card brings there.
std::vector<std::string> periodDescription(const ReadingTexts& texts, TSpreadType spread,
                                           const PeriodSpan& span);
// What a day says: what a day of its planet is like and what its card brings that day.
std::vector<std::string> dayDescription(const ReadingTexts& texts, Planet planet, Card card);
// What the birthday that opens a card year says: its dates and its long range card.
std::vector<std::string> yearDescription(const ReadingTexts& texts, Card longRange,
                                         platform::Date first, platform::Date last);

// The reading as plain text: the title, each section under its title, paragraphs apart by a
// blank line, every line at most `width` characters where the words allow.
std::string plainText(const WrittenReading& reading, int width);
// A paragraph broken into lines of at most `width` characters (UTF-8 counted by character);
// a word longer than the width keeps a line of its own. Line breaks and tabs count as blanks.
std::vector<std::string> wrapped(std::string_view text, int width);

} // namespace magi
