// SPDX-License-Identifier: MIT
// own
#include "WrittenReading.h"
#include "DayTexts.h"
#include "Reading.h"

// Std
#include <algorithm>
#include <map>

namespace magi {

namespace {

using Kind = WrittenParagraph::Kind;

std::string capitalised(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = char(text[0] - 'a' + 'A');
    return text;
}

// How a reference back names a position: "your long range card", "your Vertical Venus card".
std::string placeName(Position position)
{
    switch (position) {
    case Position::Moon: return "your Moon card";
    case Position::Plu: return "your Pluto card";
    case Position::Res: return "your result card";
    case Position::CL: return "your cosmic lesson card";
    case Position::Q: return "the eleventh card";
    case Position::K: return "the twelfth card";
    case Position::LR: return "your long range card";
    case Position::Env: return "your environment card";
    case Position::Dis: return "your displaced card";
    default: break;
    }
    if (isVertical(position))
        return "your " + std::string(info(position).label) + " card";
    return "the card of your " + std::string(Periods[indexOf(position) - 1].name) + " period";
}

std::size_t characters(std::string_view text)
{
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Composes one reading: keeps the sections and remembers where each card was told.
class Writer {
public:
    Writer(const ReadingTexts& texts, TSpreadType spread) : m_texts(texts), m_spread(spread) {}

    void section(std::string title) { m_reading.sections.push_back({std::move(title), {}}); }
    void add(Kind kind, std::string text, Card card = 0)
    {
        m_reading.sections.back().paragraphs.push_back({kind, std::move(text), card});
    }

    // A place and its card: the lead, the place's text, then the card's meaning where it is
    // first met; a card met before is named with where it was told instead.
    void position(const std::string& lead, Place place, Card card, const std::string& where)
    {
        add(Kind::Lead, lead, card);
        add(Kind::Place, m_texts.placeText(place, m_spread), card);
        meaning(card, where);
    }
    void meaning(Card card, const std::string& where)
    {
        if (card == 0 || m_told.contains(card))
            return;
        m_told.emplace(card, where);
        add(Kind::Meaning, m_texts.cardMeaning(card), card);
    }
    // A card in a lead: "the King of Spades (52, KS)", and for a card told before where it was,
    // ", met above as your long range card".
    std::string named(Card card) const
    {
        const auto found = m_told.find(card);
        if (found == m_told.end())
            return cardPhraseWithCode(card);
        return cardPhraseWithCode(card) + ", met above as " + found->second;
    }

    WrittenReading& reading() { return m_reading; }

private:
    const ReadingTexts& m_texts;
    TSpreadType m_spread;
    WrittenReading m_reading;
    std::map<Card, std::string> m_told;
};

std::string periodDates(const PeriodSpan& span)
{
    const platform::Date last = span.end - std::chrono::days{1};
    if (last <= span.begin)
        return platform::DateToStr(span.begin);
    return platform::DateToStr(span.begin) + " to " + platform::DateToStr(last);
}

void writeHeading(Writer& w, const TMagi& reading, std::string_view person)
{
    std::string heading = person.empty() ? std::string("Born ") : std::string(person) + ", born ";
    heading += reading.Birthday() + ". This reading is for " + reading.CurDate() + ", in the " +
               std::string(SpreadChoices[reading.SpreadType()].phrase) + ", with " +
               std::string(SignificatorChoices[reading.Card()].phrase) + " and the " +
               std::string(DayMethodChoices[reading.DayCardMethod()].phrase) + ".";
    w.reading().title = person.empty() ? "Your reading" : "The reading of " + std::string(person);
    w.section("");
    w.add(Kind::Heading, heading);
}

void writeBirthCard(Writer& w, const ReadingTexts& texts, const TMagi& reading)
{
    const Card bc = reading.BC();
    w.section("Your Birth Card");
    w.add(Kind::Lead, "Your Birth Card is " + cardPhraseWithCode(bc) + ".", bc);
    w.add(Kind::Place, texts.placeText(Place::BirthCard, reading.SpreadType()), bc);
    for (const std::string& paragraph : texts.birthCardText(bc))
        w.add(Kind::Description, paragraph, bc);
}

void writeRulingCards(Writer& w, const ReadingTexts& texts, const TMagi& reading)
{
    std::vector<Card> cards{reading.PRCard()};
    if (reading.Planet() == "Pluto" && reading.PRCard2() != 0)
        cards.push_back(reading.PRCard2());
    const std::string planet = reading.Planet() == "Sun" || reading.Planet() == "Moon"
                                   ? "the " + reading.Planet()
                                   : reading.Planet();
    auto named = [&](Card card) {
        return card == reading.BC() ? "your Birth Card itself, " + cardPhrase(card)
                                    : cardPhraseWithCode(card);
    };
    w.section(cards.size() > 1 ? "Your ruling cards" : "Your ruling card");
    std::string lead = "Your ruling planet is " + planet + ", and ";
    if (cards.size() > 1)
        lead += "you have two ruling cards: " + named(cards[0]) + " and " + named(cards[1]) + ".";
    else
        lead += "your ruling card is " + named(cards[0]) + ".";
    w.add(Kind::Lead, lead, cards[0]);
    w.add(Kind::Place, texts.placeText(Place::RulingCard, reading.SpreadType()), cards[0]);
    // The Birth Card is told by its description above; its meaning waits for a place of its own.
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (cards[i] != reading.BC())
            w.meaning(cards[i], i == 0 ? "your ruling card" : "your second ruling card");
}

void writeGlance(Writer& w, const ReadingTexts& texts, const TMagi& reading)
{
    w.section(capitalised(texts.periodWords(reading.SpreadType(), "span name")) + " at a glance");
    const Card significator = reading.CurCard();
    std::string lead = "The significator of this reading is ";
    if (significator == reading.BC())
        lead += "your Birth Card, " + cardPhraseWithCode(significator) + ".";
    else
        lead += w.named(significator) + ".";
    // The joker lies in no spread: read from it, every place holds it.
    if (significator == JOKER)
        lead += " The Joker has no place among the 52 cards a spread lays out, so a reading "
                "read from it finds the Joker in every place, and each place below tells what "
                "the Joker means there.";
    w.add(Kind::Lead, lead, significator);
    w.add(Kind::Place, texts.placeText(Place::Significator, reading.SpreadType()), significator);
    if (significator != reading.BC())
        w.meaning(significator, "the significator");
    for (Position p : {Position::LR, Position::Res, Position::Env, Position::Dis}) {
        const Card card = (reading.*info(p).card)();
        w.position(std::string(info(p).label) + ": " + w.named(card) + ".", placeOf(p), card,
                   placeName(p));
    }
}

void writePeriods(Writer& w, const TMagi& reading, platform::Date today)
{
    w.section("The seven periods");
    for (const PeriodSpan& span : periodSpans(reading)) {
        const bool oneDay = span.end - span.begin <= std::chrono::days{1};
        std::string lead = std::string(planetName(span.planet)) +
                           (oneDay ? " day, " : " period, ") + periodDates(span) + ": " +
                           w.named(span.card) + ".";
        if (span.current) {
            const platform::Date date = platform::StrToDate(reading.CurDate());
            if (span.begin <= today && today < span.end)
                lead += oneDay ? " That is today." : " You are in this period now.";
            else if (span.begin <= date && date < span.end)
                lead += oneDay ? " That is the date of this reading."
                               : " The date of this reading falls in this period.";
            else
                // A 29 February birthday read on the 28th, before its period year begins.
                lead += " It is the current period of this reading.";
        }
        w.position(lead, placeOf(span.planet), span.card,
                   "the card of your " + std::string(planetName(span.planet)) + " " +
                       (oneDay ? "day" : "period"));
    }
}

void writeVerticals(Writer& w, const ReadingTexts& texts, const TMagi& reading)
{
    w.section("The vertical cards");
    w.add(Kind::Place, texts.placeText(Place::Vertical, reading.SpreadType()));
    for (const PositionInfo& p : Positions) {
        const Card card = (reading.*p.card)();
        if (!isVertical(p.position))
            continue;
        if (card == 0) {
            w.add(Kind::Lead, std::string(p.label) + ": no card lies there in this reading.");
            continue;
        }
        w.add(Kind::Lead, std::string(p.label) + ": " + w.named(card) + ".", card);
        w.meaning(card, placeName(p.position));
    }
}

void writeOthers(Writer& w, const TMagi& reading)
{
    w.section("More cards of the spread");
    for (Position p : {Position::Moon, Position::Plu, Position::CL, Position::Q, Position::K}) {
        const Card card = (reading.*info(p).card)();
        w.position(std::string(info(p).label) + ": " + w.named(card) + ".", placeOf(p), card,
                   placeName(p));
    }
}

void writeDay(Writer& w, const TMagi& dayReading, platform::Date today)
{
    const platform::Date day = platform::StrToDate(dayReading.CurDate());
    const std::optional<DayCardOn> on = dayCardOn(dayReading, day);
    if (!on)
        return;
    const Card card = dayReading.CurDayCard();
    w.section("Your day card");
    w.add(Kind::Lead,
          dayReading.CurDate() + ", the " + std::string(planetName(on->planet)) +
              " day: " + w.named(card) + ".",
          card);
    w.add(Kind::Day, dayText(on->planet, day, today), card);
    w.meaning(card, "your day card");
}

} // namespace

std::string cardPhrase(int card)
{
    const std::string name = fullName(card);
    if (name.empty())
        return "no card";
    return name.starts_with("the ") ? name : "the " + name;
}

std::string cardPhraseWithCode(int card)
{
    if (card < 1 || card > JOKER)
        return cardPhrase(card);
    return cardPhrase(card) + " (" + std::to_string(card) + ", " + std::string(shortName(card)) +
           ")";
}

WrittenReading writeReading(const TMagi& reading, const TMagi& dayReading,
                            const ReadingTexts& texts, std::string_view person,
                            platform::Date today)
{
    Writer w(texts, reading.SpreadType());
    writeHeading(w, reading, person);
    writeBirthCard(w, texts, reading);
    writeRulingCards(w, texts, reading);
    writeGlance(w, texts, reading);
    writePeriods(w, reading, today);
    writeVerticals(w, texts, reading);
    writeOthers(w, reading);
    writeDay(w, dayReading, today);
    return std::move(w.reading());
}

WrittenReading writeReading(const TMagi& reading, const ReadingTexts& texts,
                            std::string_view person, platform::Date today)
{
    if (reading.SpreadType() == sp7Day)
        return writeReading(reading, reading, texts, person, today);
    // A reading is a function of its inputs alone, so the copy read again for the seven-day
    // spread is the seven-day reading of the same day.
    TMagi day = reading;
    day.SetSpreadType(sp7Day);
    return writeReading(reading, day, texts, person, today);
}

std::vector<std::string> periodDescription(const ReadingTexts& texts, TSpreadType spread,
                                           Planet planet, Card card)
{
    return {texts.placeText(placeOf(planet), spread), texts.cardMeaning(card)};
}

std::vector<std::string> dayDescription(const ReadingTexts& texts, Planet planet, Card card,
                                        platform::Date day, platform::Date today)
{
    return {dayText(planet, day, today), texts.cardMeaning(card)};
}

std::vector<std::string> wrapped(std::string_view text, int width)
{
    // A name may hold tabs and line breaks; in a paragraph they are blanks like any other.
    std::string blanked(text);
    std::replace_if(
        blanked.begin(), blanked.end(), [](char c) { return c == '\n' || c == '\t' || c == '\r'; },
        ' ');
    std::string_view paragraph = blanked;
    std::vector<std::string> lines;
    std::string line;
    std::size_t lineLength = 0;
    while (!paragraph.empty()) {
        const std::size_t start = paragraph.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        paragraph.remove_prefix(start);
        const std::size_t end = std::min(paragraph.find(' '), paragraph.size());
        const std::string_view word = paragraph.substr(0, end);
        paragraph.remove_prefix(end);
        const std::size_t length = characters(word);
        if (!line.empty() && lineLength + 1 + length > std::size_t(std::max(width, 1))) {
            lines.push_back(std::move(line));
            line.clear();
            lineLength = 0;
        }
        if (!line.empty()) {
            line += ' ';
            ++lineLength;
        }
        line += word;
        lineLength += length;
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

std::string plainText(const WrittenReading& reading, int width)
{
    std::string out;
    auto block = [&](std::string_view text) {
        if (!out.empty())
            out += '\n';
        for (const std::string& line : wrapped(text, width))
            out += line + '\n';
    };
    auto underlined = [&](const std::string& title, char rule) {
        block(title);
        out +=
            std::string(std::min<std::size_t>(characters(title), std::size_t(std::max(width, 1))),
                        rule) +
            '\n';
    };
    underlined(reading.title, '=');
    for (const WrittenSection& section : reading.sections) {
        if (!section.title.empty())
            underlined(section.title, '-');
        for (const WrittenParagraph& paragraph : section.paragraphs)
            block(paragraph.text);
    }
    return out;
}

} // namespace magi
