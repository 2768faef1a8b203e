// SPDX-License-Identifier: MIT
// own
#include "WrittenPair.h"
#include "Files.h"
#include "Reading.h"

// Std
#include <algorithm>
#include <regex>

namespace magi {

namespace {

using Kind = WrittenParagraph::Kind;

// Turns the connections and shared cards found between two people into a WrittenReading told to
// the first person. PairTexts::load reads one file for each name pairTextNames lists and gives up
// at the first bad one; writePair then picks texts by the same names and fills their placeholders.
// Names decides how each person is called and holds the one state that changes while writing,
// secondMet, so the opening must be built in the order it is read. The section of the present year
// is left out when there is nothing to say of it.
constexpr std::string_view SharedNames[] = {"SameBirthCard", "BirthCardRules", "SameRulingCard",
                                            "SameSuit", "SameRank"};
// pairTextName indexes the table by the enum's value, so the names must stand in the enum's order.
// The assertion catches a kind inserted before SameRank without its name, but not two names
// swapped.
static_assert(std::size(SharedNames) == std::size_t(SharedKind::SameRank) + 1);

// Cards 1 to 52 run suit by suit in this order, thirteen to a suit, ace first. So card 28 gives
// suit (28 - 1) / 13 = 2, "diamonds", and rank (28 - 1) % 13 = 1, "twos".
constexpr std::string_view PluralSuits[] = {"hearts", "clubs", "diamonds", "spades"};
constexpr std::string_view PluralRanks[] = {"aces",  "twos",   "threes", "fours", "fives",
                                            "sixes", "sevens", "eights", "nines", "tens",
                                            "jacks", "queens", "kings"};

std::string capitalised(std::string text)
{
    // Plain a to z alone is raised, by arithmetic and without a locale; a digit, a capital or the
    // first byte of an accented letter stays as it is.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = char(text[0] - 'a' + 'A');
    return text;
}

std::string possessive(const std::string& name)
{
    return name + "'s";
}

std::string countWords(std::size_t n)
{
    constexpr std::string_view words[] = {"no",  "one",   "two",   "three", "four", "five",
                                          "six", "seven", "eight", "nine",  "ten"};
    // Words go up to ten, then digits follow: countWords(10) is "ten", countWords(11) is "11".
    return n < std::size(words) ? std::string(words[n]) : std::to_string(n);
}

std::string kindWords(CardKind kind)
{
    return kind == CardKind::BirthCard ? "Birth Card" : "ruling card";
}

std::string days(const Connection& c)
{
    // A connection that begins and ends on one day is told with "on", so that a date is not given
    // twice.
    if (c.from == c.to)
        return "on " + platform::DateToStr(c.from);
    return "from " + platform::DateToStr(c.from) + " to " + platform::DateToStr(c.to);
}

// The first sentence of a Birth Card's description, and the second when the first is short.
std::string briefly(const ReadingTexts& texts, Card card)
{
    const std::vector<std::string>& paragraphs = texts.birthCardText(card);
    // A card without a description gives an empty text instead of reading front() of an empty
    // vector.
    if (paragraphs.empty())
        return {};
    const std::string& text = paragraphs.front();
    std::string out;
    std::size_t from = 0;
    for (int sentence = 0; sentence < 2 && from < text.size(); ++sentence) {
        std::size_t end = text.find(". ", from);
        // The cut falls just after the period, so the blank stays at the head of the next sentence
        // and parts the two when they are appended. "You lead. You also give." is cut at 9 into
        // "You lead." and " You also give."
        end = end == std::string::npos ? text.size() : end + 1;
        out += text.substr(from, end - from);
        from = end;
        // Fourteen blanks mean about fifteen words, which is long enough for one sentence to stand
        // alone.
        if (std::count(out.begin(), out.end(), ' ') >= 14)
            break;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// How the reading names each person. It speaks to the first person: inside a text always
// "you"; in the leads and the opening by saved name, or "you" and "the person born 10/25/1980".
struct Names {
    std::string first, second; // saved names, either may be empty
    // Needed for the second person alone: a first person without a name falls back to "you".
    std::string secondBorn;

    const std::string& name(Whose w) const { return w == Whose::First ? first : second; }
    static Whose otherThan(Whose w) { return w == Whose::First ? Whose::Second : Whose::First; }
    std::string subject(Whose w) const
    {
        // A saved name wins here even for the first person, unlike inText, where the first person
        // is "you" in either case.
        if (!name(w).empty())
            return name(w);
        return w == Whose::First ? "you" : "the person born " + secondBorn;
    }
    // "Ivo's life spread", "your life spread", "the life spread of the person born 10/25/1980".
    std::string of(Whose w, std::string_view thing) const
    {
        if (!name(w).empty())
            return possessive(name(w)) + " " + std::string(thing);
        if (w == Whose::First)
            return "your " + std::string(thing);
        // Without a name the possessive would be clumsy, so the thing goes first and the person
        // follows it.
        return "the " + std::string(thing) + " of the person born " + secondBorn;
    }
    // Inside a text the lead above has just named them by birth date.
    std::string inText(Whose w) const
    {
        if (w == Whose::First)
            return "you";
        return name(w).empty() ? "the other person" : name(w);
    }
    // The opening names an unnamed second person once by birth date, then as "they".
    mutable bool secondMet = false;
    // The first call about an unnamed second person gives "the Birth Card of the person born
    // 10/25/1980" and sets secondMet; the next gives "their Venus card". The flag is mutable, so
    // even a const Names changes here, and whoever starts a new text with the same object must
    // reset it.
    std::string shortOf(Whose w, std::string_view thing) const
    {
        if (w == Whose::First || !name(w).empty() || !secondMet) {
            secondMet = secondMet || w == Whose::Second;
            return of(w, thing);
        }
        return "their " + std::string(thing);
    }
    std::string possessiveInText(Whose w) const
    {
        if (w == Whose::First)
            return "your";
        return name(w).empty() ? "their" : possessive(name(w));
    }
};

// "Ivo's Birth Card is Nell's Venus card": a connection as the opening names it.
std::string named(const Connection& c, const Names& names)
{
    // c.whose tells whose card it is, and the place lies in the other one's spread. One of the two
    // phrases is thus about each person, and at most one of them touches secondMet.
    std::string s = names.shortOf(c.whose, kindWords(c.kind)) + " is ";
    s += names.shortOf(Names::otherThan(c.whose), pairPlaceWords(c.position, c.spread));
    // A life connection holds for good, so dates are added for the yearly spread alone.
    if (c.spread == spYearly)
        s += " " + days(c);
    return s;
}

// Who was not yet born on the reading's date has no yearly spread: said, never left out.
std::string unborn(const PersonCards& first, const PersonCards& second, const Names& names)
{
    // A joker ends the matter first, even when a year is missing, since the joker has its own
    // explanation elsewhere. Two people who both have a year need no line either.
    if (first.joker() || second.joker() || (first.year && second.year))
        return {};
    if (!first.year && !second.year)
        return "Neither of you was born yet on this reading's date, so no yearly spread is read.";
    // Exactly one of the two has a year from here on, so a single test finds the missing one.
    const Whose missing = first.year ? Whose::Second : Whose::First;
    // "You" takes "were", while a saved name or "the person born ..." takes "was".
    const bool you = missing == Whose::First && names.first.empty();
    return capitalised(names.subject(missing)) + (you ? " were" : " was") +
           " not yet born on this reading's date, so only " +
           names.shortOf(Names::otherThan(missing), "yearly spread") + " is read this year.";
}

// The other's Birth Card in a line of its own, in the third person: the first sentence of its
// general meaning that does not speak to "you", its "your" told as "their".
std::string aboutTheirCard(const ReadingTexts& texts, Card card)
{
    // Static, so the patterns are built once, on the first call. The word boundaries keep "your"
    // from counting as "you": a sentence that holds just "your" passes the search and is then
    // reworded, so "Your home is your strength." becomes "Their home is their strength."
    static const std::regex you(R"(\b[Yy]ou(rself|'re|'ll|'ve)?\b)"), your(R"(\byour\b)"),
        capitalYour(R"(\bYour\b)");
    const std::string& meaning = texts.cardMeaning(card);
    for (std::size_t from = 0; from < meaning.size();) {
        std::size_t end = meaning.find(". ", from);
        end = end == std::string::npos ? meaning.size() : end + 1;
        const std::string sentence = meaning.substr(from, end - from);
        // Skips the blank after the period. After the last sentence this is one past the size,
        // which ends the loop before substr could be called with it.
        from = end + 1;
        if (!std::regex_search(sentence, you))
            return std::regex_replace(std::regex_replace(sentence, your, "their"), capitalYour,
                                      "Their");
    }
    // Reached when the meaning is empty or each of its sentences speaks to "you".
    return {};
}

std::string listed(const std::vector<std::string>& items)
{
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Two items give "a and b", three give "a, b, and c"; one item stands without a joining
        // word.
        if (i > 0)
            out += i + 1 == items.size() ? (items.size() > 2 ? ", and " : " and ") : ", ";
        out += items[i];
    }
    return out;
}

// At most two connections by name, the rest counted.
std::string someNamed(const std::vector<const Connection*>& list, const Names& names)
{
    std::vector<std::string> items;
    // The names are built in list order, because the first phrase about an unnamed second person
    // is the one that gives the birth date.
    for (std::size_t i = 0; i < list.size() && i < 2; ++i)
        items.push_back(named(*list[i], names));
    // Five connections give two by name and "three more", which listed joins as "A, B, and three
    // more".
    if (list.size() > 2)
        items.push_back(countWords(list.size() - 2) + " more");
    return listed(items);
}

std::string sharedWords(const Shared& s, const PersonCards& first, const PersonCards& second,
                        const Names& names)
{
    switch (s.kind) {
    case SharedKind::SameBirthCard: return "the same Birth Card, " + cardPhrase(s.card);
    case SharedKind::BirthCardRules:
        return names.shortOf(s.whose, "Birth Card") + " as " +
               names.shortOf(Names::otherThan(s.whose), "ruling card");
    case SharedKind::SameRulingCard: return "the same ruling card, " + cardPhrase(s.card);
    // This case reads the first person's card and the next one the second's; where suit or rank is
    // shared, either card gives the same word. The index needs a card from 1 to 52, as a higher
    // one would run past the suit table.
    case SharedKind::SameSuit: return "a suit, " + std::string(PluralSuits[(first.bc - 1) / 13]);
    case SharedKind::SameRank: return "a rank, " + std::string(PluralRanks[(second.bc - 1) % 13]);
    }
    // Not reached for the kinds above; it gives the function a value for anything outside the
    // enum.
    return {};
}

std::string opening(const PersonCards& first, const PersonCards& second, const Connections& all,
                    const Names& names)
{
    // The pointers refer into all.connections, which must stay unchanged while the lists are used.
    // Whatever is not a life connection is put with the year.
    std::vector<const Connection*> life, year;
    for (const Connection& c : all.connections)
        (c.spread == spLife ? life : year).push_back(&c);
    std::string text;
    // A life connection is told before anything else is considered. Without one, the jokers give
    // the reason, and the plain "neither" comes last, so it is not used where a joker is the
    // cause.
    if (!life.empty())
        text = "For life, your cards meet in " + countWords(life.size()) +
               (life.size() == 1 ? " place: " : " places: ") + someNamed(life, names) + ".";
    else if (all.firstJoker && all.secondJoker)
        text = "For life, you both hold the Joker, which stands outside the spreads, so neither "
               "card lies in the other's life spread.";
    else if (all.firstJoker || all.secondJoker)
        text = "For life, " +
               names.shortOf(all.firstJoker ? Whose::First : Whose::Second, "Birth Card") +
               " is the Joker, which stands outside the spreads, so neither of you has a card in "
               "the other's life spread.";
    else
        text = "For life, neither of your cards lies in the other's life spread.";
    // With no yearly connection the "neither" sentence needs two yearly spreads that were really
    // compared: both people have a year and no joker is held. Otherwise nothing is claimed here,
    // and a missing year is left to the next line.
    if (!year.empty() || (first.year && second.year && !(all.firstJoker || all.secondJoker))) {
        if (year.empty())
            text += " This year, neither Birth Card lies in the other's yearly spread.";
        else
            text += " This year, " + someNamed(year, names) + ".";
    }
    // Placed after the connections, so an unnamed second person may already be "their" here.
    if (const std::string line = unborn(first, second, names); !line.empty())
        text += " " + line;
    std::vector<std::string> shared;
    for (const Shared& s : all.shared)
        shared.push_back(sharedWords(s, first, second, names));
    // "Still" answers an opening that found no meeting at all, "also" adds to one that did. With
    // neither connections nor anything shared, a closing sentence keeps the text from ending on
    // bare denials.
    if (!shared.empty())
        text +=
            std::string(life.empty() && year.empty() ? " Still, you share " : " You also share ") +
            listed(shared) + ".";
    else if (life.empty() && year.empty())
        text += " Your cards stand apart: what joins you is what you choose to build.";
    return text;
}

} // namespace

std::string pairTextName(Position position, TSpreadType spread, Whose whose)
{
    // "Year" is set before the file's name first and the folder last, so the folder stays
    // outermost: "InTheirs/YearVenus".
    std::string name(Places[std::size_t(placeOf(position))].file);
    if (spread == spYearly)
        name = "Year" + name;
    return whose == Whose::First ? "InTheirs/" + name : name;
}

std::string_view pairTextName(SharedKind kind)
{
    // The view points into a constant table, so it stays valid for the whole run.
    return SharedNames[std::size_t(kind)];
}

std::vector<std::string> pairTextNames()
{
    std::vector<std::string> names;
    // Several life positions can lead to the same file name, as the vertical ones do with
    // "Vertical". The search keeps such a file from being listed and read again.
    for (Position p : LifePlaces)
        if (std::find(names.begin(), names.end(), pairTextName(p, spLife)) == names.end())
            names.push_back(pairTextName(p, spLife));
    for (Position p : YearPlaces)
        names.push_back(pairTextName(p, spYearly));
    // The same places again, for the first person's card in the second's spread.
    const std::size_t places = names.size();
    // The count was taken beforehand because the loop makes the vector grow; comparing with
    // names.size() would never end. The shared kinds, "Joker" and "None" are added later and so
    // have no copy in InTheirs/.
    for (std::size_t i = 0; i < places; ++i)
        names.push_back("InTheirs/" + names[i]);
    for (std::string_view s : SharedNames)
        names.emplace_back(s);
    names.emplace_back("Joker");
    names.emplace_back("None");
    return names;
}

std::string pairPlaceWords(Position position, TSpreadType spread)
{
    // These nine places have fixed words in either spread. What falls through is a planet's place,
    // direct or vertical, and is named by arithmetic below.
    switch (position) {
    case Position::Moon: return "Moon card";
    case Position::Plu: return "Pluto card";
    case Position::Res: return "Result card";
    case Position::CL: return "Cosmic Lesson card";
    case Position::Q: return "eleventh card";
    case Position::K: return "twelfth card";
    case Position::LR: return "Long Range card";
    case Position::Env: return "Environment card";
    case Position::Dis: return "Displaced card";
    default: break;
    }
    // Rests on the direct and the vertical places each standing in planet order from Mer and VMer
    // on. Both of those give 0, the first planet, and a place two further on gives 2.
    const std::size_t direct =
        std::size_t(isVertical(position) ? indexOf(position) - indexOf(Position::VMer)
                                         : indexOf(position) - indexOf(Position::Mer));
    const std::string planet(planetName(Planet(direct)));
    if (isVertical(position))
        return "vertical " + planet + " card";
    // A vertical card has returned already, so "period" is said of direct cards in the yearly
    // spread alone.
    return planet + (spread == spYearly ? " period card" : " card");
}

PairTexts::Loaded PairTexts::load(const std::filesystem::path& folder)
{
    // Each early return leaves loaded.texts empty, which makes the result false; a partly filled
    // set is not handed out.
    Loaded loaded;
    PairTexts texts;
    for (const std::string& name : pairTextNames()) {
        const std::filesystem::path file = std::filesystem::path("Pairs") / (name + ".txt");
        const std::string shown = (folder / file).string();
        std::string bytes;
        if (const platform::FileError error = platform::ReadWholeFile(folder / file, bytes)) {
            loaded.error = shown + ": " + error.text();
            return loaded;
        }
        std::string text;
        // Paragraphs are joined again with one blank line between them, so a stored text has the
        // same form whatever blank lines the file had, and can be split again once it is filled.
        for (const std::string& paragraph : paragraphsOf(decodeText(bytes)))
            text += (text.empty() ? "" : "\n\n") + paragraph;
        if (text.empty()) {
            loaded.error = shown + ": the file holds no text";
            return loaded;
        }
        for (std::string placeholder : placeholdersIn(text)) {
            // Texts may write {Other's} to ask for a capital, while the table holds small letters.
            // The first letter is lowered on a copy, so the text itself keeps its capital.
            if (!placeholder.empty() && placeholder[0] >= 'A' && placeholder[0] <= 'Z')
                placeholder[0] = char(placeholder[0] - 'A' + 'a');
            if (std::find(PairWordNames.begin(), PairWordNames.end(), placeholder) ==
                PairWordNames.end()) {
                loaded.error =
                    shown + ": {" + placeholder + "} is no placeholder the texts can hold";
                return loaded;
            }
        }
        texts.m_texts.emplace(name, std::move(text));
    }
    loaded.texts = std::move(texts);
    return loaded;
}

const std::string& PairTexts::raw(std::string_view name) const
{
    // A static empty string gives the returned reference something lasting to refer to when the
    // name is unknown.
    static const std::string none;
    const auto found = m_texts.find(name);
    return found == m_texts.end() ? none : found->second;
}

std::string PairTexts::text(std::string_view name,
                            const std::map<std::string, std::string>& words) const
{
    // load checks that a placeholder is known, not that this text is given a value for it. One
    // without a value here is filled with nothing.
    return fillPlaceholders(raw(name), [&words](const std::string& key) {
        const auto found = words.find(key);
        return found == words.end() ? std::string() : found->second;
    });
}

std::string notYetBorn(const PersonCards& first, const PersonCards& second,
                       std::string_view firstName, std::string_view secondName)
{
    // The fresh Names starts with secondMet false, so an unnamed second person is told by birth
    // date.
    return unborn(first, second,
                  Names{std::string(firstName), std::string(secondName), second.birthday});
}

WrittenReading writePair(const PersonCards& first, const PersonCards& second,
                         const Connections& connections, const ReadingTexts& texts,
                         const PairTexts& pairTexts, std::string_view firstName,
                         std::string_view secondName)
{
    const Names names{std::string(firstName), std::string(secondName), second.birthday};
    WrittenReading reading;
    // A title has nobody to speak to, so a missing first name becomes the birth date here and not
    // "you".
    reading.title = (firstName.empty() ? first.birthday : names.first) + " and " +
                    (secondName.empty() ? second.birthday : names.second);
    // One text may hold several paragraphs; each becomes its own entry with the same kind and
    // card. The capital is set after filling, so a text that starts with {other} still begins
    // properly when the word is "you".
    auto add = [](WrittenSection& section, Kind kind, std::string text, Card card = 0) {
        for (std::string& paragraph : paragraphsOf(text))
            section.paragraphs.push_back({kind, capitalised(std::move(paragraph)), card, {}});
    };

    WrittenSection meet{"How the two of you meet", {}};
    add(meet, Kind::Heading,
        (firstName.empty() ? "You" : names.first) + ", born " + first.birthday + ", and " +
            (secondName.empty() ? names.subject(Whose::Second)
                                : names.second + ", born " + second.birthday) +
            ".");
    add(meet, Kind::Place, opening(first, second, connections, names));
    // The opening may have left the second person as "their". The line about who was not born yet
    // is built again for a later section, where the person must be named in full.
    names.secondMet = false;
    reading.sections.push_back(std::move(meet));

    // The first person's Birth Card speaks to them; the other's is told about, in a line.
    WrittenSection cards{"The two Birth Cards", {}};
    for (const Whose whose : {Whose::First, Whose::Second}) {
        const Card bc = whose == Whose::First ? first.bc : second.bc;
        add(cards, Kind::Lead, names.of(whose, "Birth Card") + " is " + cardPhrase(bc) + ".", bc);
        add(cards, Kind::Description,
            whose == Whose::First ? briefly(texts, bc) : aboutTheirCard(texts, bc), bc);
    }
    reading.sections.push_back(std::move(cards));

    // Writes two paragraphs for a connection: a lead that says whose card lies where, then the
    // text for that place. The lead uses of(), which names people in full each time and leaves
    // secondMet alone.
    auto tell = [&](WrittenSection& section, const Connection& c) {
        const Whose owner = Names::otherThan(c.whose);
        std::string lead = names.of(c.whose, kindWords(c.kind)) + ", " + cardPhrase(c.card) +
                           ", in " +
                           names.of(owner, c.spread == spLife ? "life spread" : "yearly spread") +
                           ": " + pairPlaceWords(c.position, c.spread);
        if (c.spread == spYearly)
            lead += ", " + days(c);
        add(section, Kind::Lead, lead + ".", c.card);
        // Both directions are told to the first person, naming the second.
        add(section, Kind::Place,
            pairTexts.text(pairTextName(c.position, c.spread, c.whose),
                           {{"other", names.inText(Whose::Second)},
                            {"other's", names.possessiveInText(Whose::Second)},
                            {"card", cardPhrase(c.card)},
                            {"kind", kindWords(c.kind)}}),
            c.card);
    };

    WrittenSection life{"For life", {}};
    for (const Connection& c : connections.connections)
        if (c.spread == spLife)
            tell(life, c);
    // With a joker no card lies in the other's spread: the joker's text says why.
    if (connections.firstJoker || connections.secondJoker) {
        // With two jokers this reads "both your and Ivo's", or "both your and their" without a
        // name.
        const std::string ones = connections.firstJoker && connections.secondJoker
                                     ? "both your and " + names.possessiveInText(Whose::Second)
                                 : connections.firstJoker ? names.possessiveInText(Whose::First)
                                                          : names.possessiveInText(Whose::Second);
        add(life, Kind::Place, pairTexts.text("Joker", {{"one's", ones}}), JOKER);
    } else if (life.paragraphs.empty()) {
        add(life, Kind::Place, pairTexts.text("None", {}));
    }
    reading.sections.push_back(std::move(life));

    const bool anyYearly =
        std::any_of(connections.connections.begin(), connections.connections.end(),
                    [](const Connection& c) { return c.spread == spYearly; });
    const std::string notBorn = unborn(first, second, names);
    // The same condition as in the opening, with the missing year added, so that the summary and
    // this section agree. With a joker and no yearly connection there is no section.
    if (anyYearly || !notBorn.empty() ||
        (first.year && second.year && !(connections.firstJoker || connections.secondJoker))) {
        WrittenSection year{"This year", {}};
        if (!notBorn.empty())
            add(year, Kind::Place, notBorn);
        for (const Connection& c : connections.connections)
            if (c.spread == spYearly)
                tell(year, c);
        // Nothing was told and nobody was unborn, so both yearly spreads were there and held no
        // match; the section says so and does not stand empty.
        if (year.paragraphs.empty())
            add(year, Kind::Place,
                "Neither Birth Card lies in the other's yearly spread in the card years that hold "
                "this date.");
        reading.sections.push_back(std::move(year));
    }

    WrittenSection shared{"What you share", {}};
    for (const Shared& s : connections.shared) {
        // A shared suit or rank joins two cards that may differ, so {card2} is the second person's
        // Birth Card. For the other kinds both placeholders give the same card.
        const Card other =
            s.kind == SharedKind::SameSuit || s.kind == SharedKind::SameRank ? second.bc : s.card;
        const Whose theOther = Names::otherThan(s.whose);
        // The words are all worked out for each kind, whether its text uses them or not. That is
        // why the suit index is taken modulo 4: a card numbered 53 gives 52 / 13 = 4, past the
        // table, and wraps to 0.
        add(shared, Kind::Place,
            pairTexts.text(pairTextName(s.kind),
                           {{"one", names.inText(s.whose)},
                            {"one's", names.possessiveInText(s.whose)},
                            {"other", names.inText(theOther)},
                            {"other's", names.possessiveInText(theOther)},
                            {"card", cardPhrase(s.card)},
                            {"card2", cardPhrase(other)},
                            {"suit", std::string(PluralSuits[(s.card - 1) / 13 % 4])},
                            {"rank", std::string(PluralRanks[(s.card - 1) % 13])}}),
            s.card);
    }
    if (shared.paragraphs.empty())
        add(shared, Kind::Place,
            "Your Birth Cards share neither suit nor rank, and no ruling card joins them.");
    reading.sections.push_back(std::move(shared));
    return reading;
}

} // namespace magi
