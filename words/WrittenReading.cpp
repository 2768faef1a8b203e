// SPDX-License-Identifier: MIT
// own
#include "WrittenReading.h"
#include "Reading.h"

// Std
#include <algorithm>
#include <map>
#include <set>

namespace magi {

namespace {

using Kind = WrittenParagraph::Kind;

// Composes one person's reading in words from a spread already worked out and the reading texts,
// and can wrap it into plain lines. writeReading first finds the periods, the current date's place
// among them and the sun sign, then runs the section writers in page order over one Writer, which
// appends to the section opened last. That order matters: the Writer remembers the cards whose
// general meaning was told, and the later section on the remaining places names those again
// without repeating them. The short functions near the end give the same texts for a single card,
// period, day or year.
std::string capitalised(std::string text)
{
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = char(text[0] - 'a' + 'A');
    return text;
}

// Counts UTF-8 characters by leaving out continuation bytes, which have the form 10xxxxxx. An "é"
// stored as C3 A9 counts as 1, so accented names do not shorten the lines.
std::size_t characters(std::string_view text)
{
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A text's sentences, each with its closing mark: split after ".", "!" or "?" and a blank.
std::vector<std::string> sentencesOf(std::string_view text)
{
    std::vector<std::string> out;
    std::size_t from = 0;
    // Written as i + 1 < size so that text[i + 1] exists and an empty text does not wrap around
    // below zero.
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if ((text[i] == '.' || text[i] == '!' || text[i] == '?') && text[i + 1] == ' ') {
            // The mark stays with its sentence and i + 2 skips the blank. A mark with no blank
            // after it, as in "10.5", does not split.
            out.emplace_back(text.substr(from, i + 1 - from));
            from = i + 2;
        }
    // The last sentence has no blank after its mark, so the loop leaves it for here. A text that
    // ends in a blank adds no empty sentence.
    if (from < text.size())
        out.emplace_back(text.substr(from));
    return out;
}

std::string joined(const std::vector<std::string>& sentences, std::size_t from, std::size_t to)
{
    std::string out;
    // Takes sentences from "from" up to but not including "to", cut to what there is. So joined(x,
    // 0, 1) is the first sentence, or "" for an empty list.
    for (std::size_t i = from; i < std::min(to, sentences.size()); ++i)
        out += (out.empty() ? "" : " ") + sentences[i];
    return out;
}

// The one thing to do today: a day text's last sentence, with the one before it when the last
// carries on from it ("Then take a short walk").
std::size_t actionStart(const std::vector<std::string>& sentences)
{
    // Covers the empty list too, for which back() would be undefined.
    if (sentences.size() < 2)
        return 0;
    const std::string& last = sentences.back();
    // With three sentences the result is 2, but 1 when the third is "Then take a short walk." The
    // blank in "Then " keeps longer words with that beginning from matching.
    for (std::string_view linked : {"Then ", "Instead", "After that", "Afterward"})
        if (last.starts_with(linked))
            return sentences.size() - 2;
    return sentences.size() - 1;
}

std::string date(platform::Date day)
{
    return platform::DateToStr(day);
}

platform::Date lastDay(const PeriodSpan& span)
{
    // A span's end is the day after its last: one from March 1 with end March 8 lasts to March 7.
    // The maximum keeps an empty span from ending before it begins.
    return std::max(span.begin, span.end - std::chrono::days{1});
}

int daysOf(const PeriodSpan& span)
{
    // No 1 is added, because end lies outside the span: March 1 to March 8 is 7 days.
    return int((span.end - span.begin).count());
}

// How each spread names its time.
struct SpreadWords {
    // SpreadTable has one row for each TSpreadType, read by the enum's value, so its rows must
    // keep the enum's order. This word also replaces "period" in the texts when it differs.
    std::string_view period;  // "period": "your Mercury period"
    std::string_view span;    // "the year": "What the year leads to"
    bool plural;              // "these seven years lead to"
    std::string_view runs;    // the span's dates: "{first}" and "{last}" are filled in
    // Empty for the life and the spiritual spread, after which no further span is told; the
    // writers test for that before they mention one.
    std::string_view next;    // the next span's first day: "{next}"
    std::string_view section; // the periods' section title
};
// clang-format off
constexpr std::array<SpreadWords, spSpiritual + 1> SpreadTable = {{
    {"period", "the year", false,
     "Your card year runs from your birthday, {first}, to {last}, the day before your next birthday.",
     "Your next card year begins on your birthday, {next}", "Your year, period by period"},
    {"year", "these seven years", true,
     "These seven years of your life run from {first} to {last}.",
     "The next seven years begin on {next}", "These seven years, year by year"},
    {"period", "your life", false,
     "Your life is read in seven periods of thirteen years, from {first} to {last}.",
     "", "Your life, period by period"},
    {"week", "these seven weeks", true,
     "These seven weeks run from {first} to {last}.",
     "The next seven weeks begin on {next}", "These seven weeks, week by week"},
    {"day", "this week", false,
     "This week runs from {first} to {last}.",
     "The next week begins on {next}", "This week, day by day"},
    {"period", "your spiritual path", false,
     "Your spiritual path is read in seven periods of thirteen years, from {first} to {last}.",
     "", "Your spiritual path, period by period"},
}};
// clang-format on

std::string replaced(std::string text, std::string_view name, const std::string& value)
{
    // The search goes on behind the inserted value. A value that holds the name itself would
    // otherwise be found again without end. The name must not be empty.
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at))
        text.replace(at, name.size(), value), at += value.size();
    return text;
}

// The plain heading of a place of the whole span beside the name it is given in the tables.
std::string placeHeading(Position position, const SpreadWords& words)
{
    const std::string span(words.span);
    // LR and Res make a sentence of the span and need its number: "What the year is about", but
    // "What these seven years are about". A place without a heading of its own falls back to its
    // label.
    switch (position) {
    case Position::LR:
        return "What " + span + (words.plural ? " are" : " is") + " about (Long Range Card)";
    case Position::Res:
        return "What " + span + (words.plural ? " lead" : " leads") + " to (Result/Cosmic Reward)";
    case Position::Env: return "What comes to you (Environment Card)";
    case Position::Dis: return "What you are asked to give (Displaced Card)";
    case Position::Plu: return "What challenges you (Pluto Card)";
    case Position::Moon: return "What supports you quietly (Moon Card)";
    case Position::CL: return "What you are learning (Cosmic Lesson Card)";
    case Position::Q: return "What comes after (11th Card)";
    case Position::K: return "What you carry on (12th Card)";
    default: return std::string(info(position).label);
    }
}

// How this reading was made, in plain words, one phrase per choice.
// clang-format off
constexpr std::array<std::string_view, spSpiritual + 1> SpreadMade = {
    "the yearly spread, which lays out one year from birthday to birthday in seven periods of about 52 days",
    "the seven-year spread, in which each of seven years of your life is one period",
    "the life spread, which reads your whole life in seven periods of thirteen years",
    "the seven-week spread, in which each of seven weeks is one period",
    "the seven-day spread, in which each day of one week is one period",
    "the spiritual spread, which reads your inner path in seven periods of thirteen years",
};
// Read by the value of DayCardMethod(), so the phrases must keep the order of its methods.
constexpr std::array<std::string_view, 3> DayMethodMade = {
    "by quadration, laying the deck out once for each day you have lived",
    "by the sun's path, counting the days from your last birthday",
    "by a combination of the two",
};
// clang-format on

std::string significatorMade(const TMagi& reading)
{
    const std::string card = cardPhrase(reading.CurCard());
    // The first two phrases end in a comma, as does the last, to close the aside before the caller
    // goes on with " in the yearly spread".
    switch (reading.Card()) {
    case sBC: return "your Birth Card, " + card + ",";
    case sPR: return "your ruling card, " + card + ",";
    default: return card + ", a court card of your Birth Card's suit,";
    }
}

// Composes one reading: keeps the sections and the cards told by their general meaning.
class Writer {
public:
    // m_words is looked up with m_spread, and members are set up in the order they are declared,
    // so m_spread must stay declared before m_words. The texts are held by reference and must
    // outlive the Writer.
    Writer(const ReadingTexts& texts, const TMagi& reading)
        : m_texts(texts), m_spread(reading.SpreadType()), m_words(SpreadTable[m_spread])
    {
    }

    // Has to be called before the first add, which writes to the last section and would have none
    // to write to.
    void section(std::string title) { m_reading.sections.push_back({std::move(title), {}}); }
    void add(Kind kind, std::string text, Card card = 0, std::string place = {})
    {
        // An empty text leaves no paragraph, so callers can pass a sentence that may turn out
        // empty without testing it.
        if (!text.empty())
            m_reading.sections.back().paragraphs.push_back(
                {kind, std::move(text), card, std::move(place)});
    }
    // A card's general meaning, told where it is first met; false when it was told before.
    bool meaning(Card card)
    {
        // insert reports whether the card was new, so one step both asks and remembers. Card 0
        // stands for no card and is not remembered.
        if (card == 0 || !m_told.insert(card).second)
            return false;
        add(Kind::Meaning, m_texts.cardMeaning(card), card);
        return true;
    }
    bool told(Card card) const { return m_told.contains(card); }

    const ReadingTexts& texts() const { return m_texts; }
    TSpreadType spread() const { return m_spread; }
    const SpreadWords& words() const { return m_words; }
    WrittenReading& reading() { return m_reading; }

private:
    const ReadingTexts& m_texts;
    TSpreadType m_spread;
    const SpreadWords& m_words;
    WrittenReading m_reading;
    // Holds the cards told by their general meaning alone. Cards told by a text for their place
    // are not in it, which is why writeOthers is given a second set.
    std::set<Card> m_told;
};

// What the reading knows of its time: the periods and where the reading's date falls.
struct Calendar {
    std::array<PeriodSpan, PLANET_NB> spans;
    // Stays 0, the first period, when no span is marked as current.
    std::size_t current = 0;
    platform::Date date;
    bool today = false;
    // Left empty for a span with no readable successor, so it must be tested before use.
    std::optional<PeriodSpan> next; // the first period of the next span, when it can be read

    // Periods stand in order of time, so those before the current one are past.
    bool over(std::size_t i) const { return i < current; }
};

Calendar calendarOf(const TMagi& reading, platform::Date today)
{
    Calendar c{periodSpans(reading), 0, reading.CurDateValue(), false, {}};
    c.today = c.date == today;
    for (std::size_t i = 0; i < c.spans.size(); ++i)
        if (c.spans[i].current)
            c.current = i;
    // The next span's first period, from a reading of its first day; a life read to its end
    // has none.
    try {
        // Works on a copy, so the caller's reading keeps its date. The end of the last period is
        // the first day after the span, which makes it the day to read next.
        TMagi next = reading;
        next.SetCurDate(date(c.spans.back().end));
        const auto spans = periodSpans(next);
        // Taken only if the new spread opens exactly where this one ends; a reading that stays in
        // the same span would offer an old period as the next. If anything throws on the way, next
        // stays empty and the reading goes on without it.
        if (spans.front().begin == c.spans.back().end)
            c.next = spans.front();
    } catch (const std::exception&) {
    }
    return c;
}

std::string periodName(const SpreadWords& words, Planet planet)
{
    return std::string(planetName(planet)) + " " + std::string(words.period);
}

void writeOpening(Writer& w, const TMagi& reading, const TMagi& dayReading, std::string_view person,
                  const Calendar& c, const SunSign& sign)
{
    const ReadingTexts& texts = w.texts();
    const SpreadWords& words = w.words();
    // The empty title marks the opening, which plainText prints without a heading.
    w.section("");
    std::string who = person.empty() ? "Born " + reading.Birthday()
                                     : std::string(person) + ", born " + reading.Birthday();
    // Off a cusp there is no other sign and nothing is added. On one, the heading says either that
    // the sign was chosen or which other sign was possible.
    if (!sign.other.empty())
        who += sign.answered ? ", read as " + sign.sign + " (the sign chosen for this cusp)"
                             : ", read as " + sign.sign + "; " + sign.other +
                                   " is the other sign of this cusp, and no sign was chosen";
    who += c.today ? ": your reading for today, " + reading.CurDate() + "."
                   : ": your reading for " + reading.CurDate() + ".";
    w.add(Kind::Heading, who);

    // The current period gives the second summary; its neighbours in c.spans give the third.
    const PeriodSpan& now = c.spans[c.current];
    std::string first = date(c.spans.front().begin);
    // A February 29 birthday is kept on another day in a common year.
    const platform::YMD born = platform::DecodeDate(reading.BirthDate());
    const platform::YMD opens = platform::DecodeDate(c.spans.front().begin);
    // The note is given when a person born on February 29 has a card year that opens on some other
    // day. In a leap year it opens on the 29th and needs no note.
    if (w.spread() == spYearly && born.month == 2 && born.day == 29 && opens.day != 29)
        first += " (February 29 comes only in a leap year)";
    // The dates are filled in from inside out, {first} and then {last}. The last day is shown, not
    // the exclusive end, so the reader sees a day that belongs to the span.
    std::string span = replaced(replaced(std::string(words.runs), "{first}", first), "{last}",
                                date(lastDay(c.spans.back())));
    const std::vector<std::string> theme =
        sentencesOf(texts.inPlace(reading.LR(), Place::LongRange, w.spread()));
    // The summary takes just the first sentence of the theme; the full text follows in the section
    // on the cards of the whole span.
    span += std::string(words.plural ? " Their theme is " : " Its theme is ") +
            cardPhrase(reading.LR()) + ", your long range card. " + joined(theme, 0, 1);
    w.add(Kind::Summary, span, reading.LR());

    const std::vector<std::string> brings =
        sentencesOf(texts.inPlace(now.card, placeOf(now.planet), w.spread(), daysOf(now)));
    // A period of one day begins and ends on the date already given, so the wording with an end
    // date is dropped.
    const bool oneDay = daysOf(now) <= 1;
    std::string period =
        oneDay ? std::string(c.today ? "Today is your " : "That day is your ") +
                     periodName(words, now.planet) + ", ruled by " + cardPhrase(now.card) + "."
               : std::string(c.today ? "You are now in your " : "On that date you are in your ") +
                     periodName(words, now.planet) + ", ruled by " + cardPhrase(now.card) +
                     ", which ends on " + date(lastDay(now)) + ".";
    period += " " + joined(brings, 0, 1);
    w.add(Kind::Summary, period, now.card);

    std::string next;
    // Three cases: another period follows in this span; the current one is the last and a next
    // span could be read; or neither, where the line stays empty and is not added.
    if (c.current + 1 < c.spans.size()) {
        const PeriodSpan& after = c.spans[c.current + 1];
        next = "Next comes your " + periodName(words, after.planet) + ", ruled by " +
               cardPhrase(after.card) + ", which begins on " + date(after.begin) + ".";
        if (!words.next.empty())
            next +=
                " " + replaced(std::string(words.next), "{next}", date(c.spans.back().end)) + ".";
    } else if (c.next && !words.next.empty()) {
        next = replaced(std::string(words.next), "{next}", date(c.next->begin)) + ", with a " +
               periodName(words, c.next->planet) + " ruled by " + cardPhrase(c.next->card) + ".";
    }
    // Carries the card of the next period within this span, and 0 when the current period is the
    // last.
    w.add(Kind::Summary, next, c.current + 1 < c.spans.size() ? c.spans[c.current + 1].card : 0);

    const platform::Date day = dayReading.CurDateValue();
    // A date without a day card gets no summary line.
    if (const std::optional<DayCardOn> on = dayCardOn(dayReading, day)) {
        const std::vector<std::string> todo = sentencesOf(texts.dayCardText(on->card));
        // A seven-day spread's period of the day is the day card's own.
        const std::string card =
            oneDay && on->card == now.card
                ? capitalised(cardPhrase(on->card)) + " is your day card as well."
                : std::string(c.today ? "Today" : "That day") + " is a " +
                      std::string(planetName(on->planet)) + " day, and your day card is " +
                      cardPhrase(on->card) + ".";
        // From the day's text the summary takes just the advice at its end, found by actionStart.
        w.add(Kind::Summary, card + " " + joined(todo, actionStart(todo), todo.size()), on->card);
    }
}

// The texts name a period as the yearly spread does ("your Mercury period"); a spread whose
// periods are years, weeks or days says so.
std::string inSpreadWords(std::string text, const SpreadWords& words, Planet planet)
{
    // The texts are already written for spreads that say "period", so they pass unchanged.
    if (words.period == "period")
        return text;
    const std::string name(planetName(planet));
    // For a week the first step turns "Mercury's period" into "Mercury's week", the second
    // "Mercury period" into "Mercury week". Just the word after this planet's name changes;
    // "period" elsewhere in the text stays.
    text = replaced(std::move(text), name + "'s period", name + "'s " + std::string(words.period));
    return replaced(std::move(text), name + " period", periodName(words, planet));
}

void writePeriods(Writer& w, const Calendar& c)
{
    const ReadingTexts& texts = w.texts();
    const SpreadWords& words = w.words();
    w.section(std::string(words.section));
    // Each period gets a lead and one text. Past periods leave the loop early, with a text in the
    // past; the current one adds a sentence to its lead before both are written.
    for (std::size_t i = 0; i < c.spans.size(); ++i) {
        const PeriodSpan& span = c.spans[i];
        const bool oneDay = daysOf(span) <= 1;
        const std::string dates =
            oneDay ? date(span.begin) : date(span.begin) + " to " + date(lastDay(span));
        const std::string place = capitalised(periodName(words, span.planet));
        std::string lead = place + ": " + cardPhrase(span.card) + ", " + dates + ".";
        // A period to come says when it begins and, where days are the measure, for how long.
        if (!c.over(i) && i != c.current && !oneDay)
            lead = place + ": " + cardPhrase(span.card) + ", beginning " + date(span.begin) +
                   (w.spread() == spYearly || w.spread() == sp7Week
                        ? " and lasting " + std::to_string(daysOf(span)) + " days"
                        : std::string()) +
                   ", to " + date(lastDay(span)) + ".";
        if (c.over(i)) {
            w.add(Kind::Lead, lead, span.card, place);
            // A past period uses pastPeriod instead of inPlace and has its own kind, so a layout
            // can set it apart.
            w.add(Kind::Past,
                  inSpreadWords(texts.pastPeriod(span.card, span.planet, w.spread(), daysOf(span)),
                                words, span.planet),
                  span.card);
            continue;
        }
        const std::string text =
            inSpreadWords(texts.inPlace(span.card, placeOf(span.planet), w.spread(), daysOf(span)),
                          words, span.planet);
        if (i == c.current) {
            // A one-day period is the date itself, so it is told as "today" and not as something
            // one is in.
            if (oneDay)
                lead += c.today ? " That is today." : " That is the date of this reading.";
            else
                lead += c.today ? " You are in this " + std::string(words.period) + " now."
                                : " The date of this reading falls in this " +
                                      std::string(words.period) + ".";
        }
        w.add(Kind::Lead, lead, span.card, place);
        w.add(Kind::InPlace, text, span.card);
    }
    // Both tests are needed: c.next may hold a span even where the spread has no sentence for one.
    if (c.next && !words.next.empty())
        w.add(Kind::Lead,
              replaced(std::string(words.next), "{next}", date(c.next->begin)) + ", and with it " +
                  std::string(words.span == "the year" ? "a new reading." : "a new spread."));
}

void writeWholeSpan(Writer& w, const TMagi& reading)
{
    const ReadingTexts& texts = w.texts();
    const SpreadWords& words = w.words();
    w.section("The cards of " + std::string(words.span));
    for (Position p : {Position::LR, Position::Env, Position::Dis, Position::Plu, Position::Res}) {
        // The table keeps a pointer to the member function that gives each place's card, so one
        // loop serves all five places.
        const Card card = (reading.*info(p).card)();
        w.add(Kind::Lead, placeHeading(p, words) + ": " + cardPhrase(card) + ".", card,
              std::string(info(p).label));
        // First what the place means, then what this card means in it. Neither goes through
        // w.meaning, so these cards do not count as told and must be listed in ownWords.
        w.add(Kind::Place, texts.placeText(placeOf(p), w.spread(), card), card);
        w.add(Kind::InPlace, texts.inPlace(card, placeOf(p), w.spread()), card);
    }
}

void writeDay(Writer& w, const TMagi& dayReading, const Calendar& c)
{
    const platform::Date day = dayReading.CurDateValue();
    const std::optional<DayCardOn> on = dayCardOn(dayReading, day);
    // Returns before a section is opened, so a date without a day card leaves no empty heading.
    if (!on)
        return;
    const ReadingTexts& texts = w.texts();
    w.section("Your day card");
    w.add(Kind::Lead,
          std::string(c.today ? "Today, " : "On ") + dayReading.CurDate() + ", a " +
              std::string(planetName(on->planet)) + " day: " + cardPhrase(on->card) + ".",
          on->card, "Day Card");
    w.add(Kind::Day, texts.dayPlanetText(on->planet), on->card);
    w.add(Kind::InPlace, texts.dayCardText(on->card), on->card);
}

void writeBirthCard(Writer& w, const TMagi& reading)
{
    const Card bc = reading.BC();
    w.section("Your Birth Card");
    w.add(Kind::Lead, "Your Birth Card is " + cardPhrase(bc) + ".", bc, "Your Birth Card");
    w.add(Kind::Place, w.texts().placeText(Place::BirthCard, w.spread(), bc), bc);
    // The description is added paragraph by paragraph and not as a general meaning, so the Birth
    // Card is not counted as told by the Writer either.
    for (const std::string& paragraph : w.texts().birthCardText(bc))
        w.add(Kind::Description, paragraph, bc);
}

void writeRulingCards(Writer& w, const TMagi& reading, const SunSign& sign)
{
    std::vector<Card> cards{reading.PRCard()};
    // A second ruling card is taken for Pluto alone, and 0 there means there is none.
    if (reading.Planet() == "Pluto" && reading.PRCard2() != 0)
        cards.push_back(reading.PRCard2());
    // In a sentence the Sun and the Moon take an article, "ruled by the Moon", and the planets do
    // not.
    const std::string planet = reading.Planet() == "Sun" || reading.Planet() == "Moon"
                                   ? "the " + reading.Planet()
                                   : reading.Planet();
    // A ruling card can be the Birth Card, and saying so tells the reader why no new text follows.
    auto named = [&](Card card) {
        return card == reading.BC() ? "your Birth Card itself, " + cardPhrase(card)
                                    : cardPhrase(card);
    };
    w.section(cards.size() > 1 ? "Your ruling cards" : "Your ruling card");
    std::string lead = "Your sun sign is " + sign.sign + ", ruled by " + planet + ", and ";
    if (cards.size() > 1)
        lead += "you have two ruling cards: " + named(cards[0]) + " and " + named(cards[1]) + ".";
    else
        lead += "your ruling card is " + named(cards[0]) + ".";
    // A sign that was chosen needs no remark; without a choice the reader learns which of the two
    // was used.
    if (!sign.other.empty() && !sign.answered)
        lead += " Your birthday lies on the cusp of " + sign.sign + " and " + sign.other +
                "; with no sign chosen, it is read as " + sign.sign + ".";
    w.add(Kind::Lead, lead, cards[0], cards.size() > 1 ? "Your ruling cards" : "Your ruling card");
    // Explains what a ruling card is, once, even when there are two of them.
    w.add(Kind::Place, w.texts().placeText(Place::RulingCard, w.spread(), cards[0]), cards[0]);
    // The Birth Card is told by its description above.
    for (Card card : cards)
        if (card != reading.BC())
            w.meaning(card);
}

// The places read by the card's general meaning; a card told before is named, not told again.
void writeOthers(Writer& w, const TMagi& reading, const std::set<Card>& ownWords)
{
    const ReadingTexts& texts = w.texts();
    w.section("More cards of the spread");
    // The cards met before, each with the places it also takes here, in the order met.
    std::vector<std::pair<Card, std::vector<std::string>>> again;
    bool verticals = false;
    auto place = [&](const std::string& heading, Card card, Place at, std::string_view label) {
        // ownWords holds the cards told by place, told() those told by meaning, including ones
        // from earlier in this same section. A card at the Moon place that comes up again among
        // the verticals is therefore collected here and not explained twice.
        if (ownWords.contains(card) || w.told(card)) {
            auto found = std::find_if(again.begin(), again.end(),
                                      [&](const auto& a) { return a.first == card; });
            // insert may move the whole vector, so the iterator is taken anew from its result.
            if (found == again.end())
                found = again.insert(again.end(), {card, {}});
            found->second.emplace_back(label);
            return;
        }
        // The text on vertical places is given once, before the first vertical card that is really
        // told. If they were all met before, it is left out.
        if (at == Place::Vertical && !verticals) {
            w.add(Kind::Place, texts.placeText(Place::Vertical, w.spread()));
            verticals = true;
        }
        w.add(Kind::Lead, heading + ": " + cardPhrase(card) + ".", card, std::string(label));
        if (at != Place::Vertical)
            w.add(Kind::Place, texts.placeText(at, w.spread(), card), card);
        // Comes after the lead and also marks the card as told, which turns its later places into
        // references.
        w.meaning(card);
    };
    // These four go before the verticals, so a card that lies in both is told at the place with
    // its own heading.
    for (Position p : {Position::Moon, Position::CL, Position::Q, Position::K})
        place(placeHeading(p, w.words()), (reading.*info(p).card)(), placeOf(p), info(p).label);
    std::vector<std::string> empty;
    for (const PositionInfo& p : Positions) {
        if (!isVertical(p.position))
            continue;
        const Card card = (reading.*p.card)();
        // An empty place gets no paragraph of its own; the labels are gathered for one line at the
        // end.
        if (card == 0)
            empty.emplace_back(p.label);
        else
            place(std::string(p.label), card, Place::Vertical, p.label);
    }
    // One line for every card met before, so that no chain of references back builds up.
    auto list = [](const std::vector<std::string>& names) {
        std::string out;
        // No comma stands before "and": three names give "a, b and c".
        for (std::size_t i = 0; i < names.size(); ++i)
            out += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
        return out;
    };
    if (!again.empty()) {
        std::vector<std::string> cards;
        // Gives one phrase for each card with all its places, in the order the cards came up.
        for (const auto& [card, places] : again)
            cards.push_back(cardPhrase(card) + " at " + list(places));
        w.add(Kind::Place, "Cards met earlier in this reading lie in these places too: " +
                               list(cards) + ". There they add weight to what they say above.");
    }
    if (!empty.empty())
        w.add(Kind::Lead, list(empty) + ": no card lies there in this reading.");
}

void writeHowTo(Writer& w, const TMagi& reading)
{
    w.section("How to read this");
    for (const std::string& paragraph : w.texts().howToRead())
        w.add(Kind::Place, paragraph);
    w.section("How this reading was made");
    // Both tables are read by the enum's value; their phrases are written to fit into this one
    // sentence.
    std::string made = "This reading starts from " + significatorMade(reading) + " in " +
                       std::string(SpreadMade[reading.SpreadType()]) + ". The day card is found " +
                       std::string(DayMethodMade[reading.DayCardMethod()]) + ".";
    w.add(Kind::Place, made);
}

} // namespace

std::string readingTitle(std::string_view person)
{
    return person.empty() ? "Your reading" : "The reading of " + std::string(person);
}

SunSign sunSignOf(const TMagi& reading, bool cuspAnswered)
{
    const platform::YMD birth = platform::DecodeDate(reading.BirthDate());
    const std::chrono::month_day day{std::chrono::month{unsigned(birth.month)},
                                     std::chrono::day{unsigned(birth.day)}};
    SunSign sign{std::string(sunSign(day, reading.Planet())), "", cuspAnswered};
    // cuspSigns gives a pair on a cusp, and the one not used for the reading becomes the other
    // sign. Read as Aries between Aries and Taurus, the other is Taurus. Off a cusp there is
    // nothing to choose, so the question counts as answered whatever the caller passed.
    if (const std::optional<CuspSigns> cusp = cuspSigns(day))
        sign.other = std::string(cusp->first == sign.sign ? cusp->second : cusp->first);
    else
        sign.answered = true;
    return sign;
}

std::string cardPhrase(int card)
{
    const std::string name = fullName(card);
    // A number without a name, such as an empty place, still gives words that fit a sentence.
    if (name.empty())
        return "no card";
    // Some names may bring their own article; the test keeps "the the" out of the text.
    return name.starts_with("the ") ? name : "the " + name;
}

std::string cardPhraseWithCode(int card)
{
    // A number outside 1 to JOKER gets the phrase alone, without a code in brackets.
    if (card < 1 || card > JOKER)
        return cardPhrase(card);
    return cardPhrase(card) + " (" + std::to_string(card) + ", " + std::string(shortName(card)) +
           ")";
}

WrittenReading writeReading(const TMagi& reading, const TMagi& dayReading,
                            const ReadingTexts& texts, std::string_view person,
                            platform::Date today, bool cuspAnswered)
{
    // The Writer keeps a reference to texts, which therefore has to last through this call.
    Writer w(texts, reading);
    w.reading().title = readingTitle(person);
    // Worked out once and shared, so the opening, the periods and the day section agree on what
    // counts as today.
    const Calendar c = calendarOf(reading, today);
    const SunSign sign = sunSignOf(reading, cuspAnswered);
    writeOpening(w, reading, dayReading, person, c, sign);
    writePeriods(w, c);
    writeWholeSpan(w, reading);
    writeDay(w, dayReading, c);
    writeBirthCard(w, reading);
    writeRulingCards(w, reading, sign);
    // The cards that get a text of their own elsewhere: five places of the whole span and the
    // Birth Card here, then each period's card and the day card. The set must be complete before
    // writeOthers runs, or such a card would be explained again.
    std::set<Card> ownWords{reading.LR(),  reading.Env(), reading.Dis(),
                            reading.Plu(), reading.Res(), reading.BC()};
    for (const PeriodSpan& span : c.spans)
        ownWords.insert(span.card);
    if (const std::optional<DayCardOn> on = dayCardOn(dayReading, dayReading.CurDateValue()))
        ownWords.insert(on->card);
    writeOthers(w, reading, ownWords);
    writeHowTo(w, reading);
    // w.reading() returns a reference to a member, which would be copied without the move. The
    // Writer is not used after this.
    return std::move(w.reading());
}

WrittenReading writeReading(const TMagi& reading, const ReadingTexts& texts,
                            std::string_view person, platform::Date today, bool cuspAnswered)
{
    // A seven-day reading already holds its own day card, so it serves as both arguments and no
    // copy is made.
    if (reading.SpreadType() == sp7Day)
        return writeReading(reading, reading, texts, person, today, cuspAnswered);
    // A reading is a function of its inputs alone, so the copy read again for the seven-day
    // spread is the seven-day reading of the same day.
    TMagi day = reading;
    day.SetSpreadType(sp7Day);
    return writeReading(reading, day, texts, person, today, cuspAnswered);
}

std::vector<std::string> cardInPlace(const ReadingTexts& texts, Card card, Place place,
                                     TSpreadType spread)
{
    // Returns two texts, the place first and the card's general meaning second. A place without
    // words for each card gives its general text instead.
    return {hasOwnWords(place) ? texts.inPlace(card, place, spread)
                               : texts.placeText(place, spread, card),
            texts.cardMeaning(card)};
}

std::vector<std::string> periodDescription(const ReadingTexts& texts, TSpreadType spread,
                                           const PeriodSpan& span)
{
    // The length is passed along with the place, as in the full reading, so both ask for the text
    // in the same way.
    return {texts.inPlace(span.card, placeOf(span.planet), spread, daysOf(span))};
}

std::vector<std::string> dayDescription(const ReadingTexts& texts, Planet planet, Card card)
{
    return {texts.dayPlanetText(planet), texts.dayCardText(card)};
}

std::vector<std::string> yearDescription(const ReadingTexts& texts, Card longRange,
                                         platform::Date first, platform::Date last)
{
    // The sentence calls the first day "today", so it fits when first is the day on which the text
    // is shown.
    return {"Your card year runs from today, " + date(first) + ", to " + date(last) +
                ". Its long range card is " + cardPhrase(longRange) + ".",
            texts.inPlace(longRange, Place::LongRange, spYearly)};
}

std::vector<std::string> wrapped(std::string_view text, int width)
{
    // A name may hold tabs and line breaks; in a paragraph they are blanks like any other.
    std::string blanked(text);
    std::replace_if(
        blanked.begin(), blanked.end(), [](char c) { return c == '\n' || c == '\t' || c == '\r'; },
        ' ');
    // A view into blanked, which must not change while the loop cuts words off the front.
    std::string_view paragraph = blanked;
    std::vector<std::string> lines;
    std::string line;
    std::size_t lineLength = 0;
    while (!paragraph.empty()) {
        const std::size_t start = paragraph.find_first_not_of(' ');
        // Just blanks are left, so the text ends here and no empty word is added.
        if (start == std::string_view::npos)
            break;
        paragraph.remove_prefix(start);
        // For the last word find gives npos, which the minimum turns into the rest of the text.
        const std::size_t end = std::min(paragraph.find(' '), paragraph.size());
        const std::string_view word = paragraph.substr(0, end);
        paragraph.remove_prefix(end);
        const std::size_t length = characters(word);
        // The 1 is the blank between words. With width 10, "one two three" reaches 3, then 3 + 1 +
        // 3 = 7, then 7 + 1 + 5 = 13, so "three" starts a new line. A word longer than the width
        // stands whole on its own line, and a width below 1 counts as 1.
        if (!line.empty() && lineLength + 1 + length > std::size_t(std::max(width, 1))) {
            lines.push_back(std::move(line));
            // A string that was moved from may hold anything, so it is emptied before it is used
            // again.
            line.clear();
            lineLength = 0;
        }
        if (!line.empty()) {
            line += ' ';
            // Counted in characters and not in bytes, to match what characters() gives for the
            // words.
            ++lineLength;
        }
        line += word;
        lineLength += length;
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    // Text that is empty or all blanks gives no lines at all.
    return lines;
}

std::string plainText(const WrittenReading& reading, int width)
{
    std::string out;
    auto block = [&](std::string_view text) {
        // The blank line goes before each block except the first, so the output does not begin or
        // end with one.
        if (!out.empty())
            out += '\n';
        for (const std::string& line : wrapped(text, width))
            out += line + '\n';
    };
    // The rule is as long as the title in characters, but no wider than the page, since a longer
    // title is wrapped. It follows the title directly, without the blank line a block would add.
    auto underlined = [&](const std::string& title, char rule) {
        block(title);
        out +=
            std::string(std::min<std::size_t>(characters(title), std::size_t(std::max(width, 1))),
                        rule) +
            '\n';
    };
    underlined(reading.title, '=');
    for (const WrittenSection& section : reading.sections) {
        // A section without a title, such as the opening, runs straight on from what stands above
        // it.
        if (!section.title.empty())
            underlined(section.title, '-');
        for (const WrittenParagraph& paragraph : section.paragraphs)
            block(paragraph.text);
    }
    return out;
}

} // namespace magi
