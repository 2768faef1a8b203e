// SPDX-License-Identifier: MIT
// own
#include "ReadingTexts.h"
#include "Files.h"
#include "Reading.h"
#include "Utf8.h"
#include "Windows1252.h"

// Std
#include <algorithm>

namespace magi {

namespace {

// Writes at most three bytes, so `c` has to be at most 0xFFFF; the characters of Windows-1252,
// which decodeText passes in, all fit. The euro sign U+20AC takes the last branch and becomes E2
// 82 AC.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The result is a view into the caller's buffer and lives no longer than that. Counting "\r" as a
// blank lets files with Windows line ends, cut at "\n", read the same as others.
std::string_view trimmed(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A folder, pipe or device in a text's place is refused without waiting on it.
platform::FileError readFile(const std::filesystem::path& path, std::string& text)
{
    const platform::FileError error = platform::ReadWholeFile(path, text);
    // Decoding happens here so that all parsing below sees UTF-8; after a failed read the text is
    // left undecoded.
    if (!error)
        text = decodeText(text);
    return error;
}

std::filesystem::path meaningFile(Card card)
{
    return std::filesystem::path("basic") / (std::string(shortName(card)) + ".txt");
}

// The placeholder name with its first letter small, and whether it was a capital.
std::pair<std::string, bool> lowered(std::string name)
{
    // Only ASCII capitals count: "In this period" gives "in this period" and true, while an empty
    // name or one starting with any other byte comes back unchanged with false.
    const bool capital = !name.empty() && name[0] >= 'A' && name[0] <= 'Z';
    if (capital)
        name[0] = char(name[0] - 'A' + 'a');
    return {name, capital};
}

bool knownWordName(std::string_view name)
{
    // The match is exact, so callers pass the name through lowered() first where a capital is
    // allowed. "card" is not in this table and is tested apart.
    return std::find(PeriodWordNames.begin(), PeriodWordNames.end(), name) != PeriodWordNames.end();
}

// "the Four of Clubs", as a sentence names a card.
std::string cardName(int card)
{
    const std::string name = fullName(card);
    // An empty name stays empty instead of becoming a lone "the ", and a name that brings its own
    // article does not get a second one.
    return name.empty() || name.starts_with("the ") ? name : "the " + name;
}

// The sections of a file of [name] blocks, each block's lines joined; lines starting with "#"
// are comments. Text before the first block is an error, as is a block given twice.
struct Sections {
    std::map<std::string, std::string, std::less<>> blocks;
    std::string error;
};
// Stops at the first error with the blocks read so far still in the result, so callers test
// `error` before using `blocks`.
Sections sectionsOf(std::string_view text)
{
    Sections out;
    std::string current;
    bool inBlock = false;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        // The last line may have no "\n": for "ab", `end` is 2 and `end + 1` would be 3, past the
        // end, which remove_prefix does not allow.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line[0] == '#')
            continue;
        // A line passing both tests has at least two characters, as a single one cannot be both
        // brackets, so `size() - 2` cannot wrap around.
        if (line.front() == '[' && line.back() == ']') {
            current = std::string(line.substr(1, line.size() - 2));
            // The block is entered empty as soon as its heading is met, so a repeated heading is
            // noticed even when the first had no text. Callers therefore test for an empty block
            // as well as for a lacking one.
            if (!out.blocks.emplace(current, "").second) {
                out.error = "[" + current + "] is given twice";
                return out;
            }
            inBlock = true;
            continue;
        }
        if (!inBlock) {
            out.error = "text comes before any [section]";
            return out;
        }
        std::string& block = out.blocks[current];
        // Blank lines were skipped above and do not split a block: "a", a blank line and "b" give
        // "a b".
        block += (block.empty() ? "" : " ") + std::string(line);
    }
    return out;
}

bool balanced(std::string_view text)
{
    int depth = 0;
    for (char c : text) {
        depth += c == '{' ? 1 : c == '}' ? -1 : 0;
        // Depth may only be 0 or 1, so nesting is refused like a stray brace: "{a{b}}" fails at
        // its second "{", and "}{" at its first character.
        if (depth < 0 || depth > 1)
            return false;
    }
    return depth == 0;
}

// Errors name the file as the folder was given, so a person finds it.
std::string shown(const std::filesystem::path& folder, const std::filesystem::path& file)
{
    return (folder / file).string();
}

} // namespace

std::string decodeText(std::string_view bytes)
{
    // The choice is made once for the whole text: a single invalid sequence has every byte read as
    // Windows-1252. Plain ASCII comes out the same either way.
    if (platform::IsUtf8(bytes)) {
        // Left in place, the mark would stick to the first line and hide a "[" or "#" at its
        // start.
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
            bytes.remove_prefix(3);
        return std::string(bytes);
    }
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) {
        // Where `char` is signed, bytes from 0x80 up are negative; the cast gives them back their
        // value from 128 to 255.
        appendUtf8(out, platform::Windows1252Char(static_cast<unsigned char>(c)));
    }
    return out;
}

std::vector<std::string> paragraphsOf(std::string_view text)
{
    std::vector<std::string> paragraphs;
    std::string current;
    // Does nothing when no line has been gathered, so several blank lines in a row make no empty
    // paragraphs. The clear() is needed because a moved-from string has no specified content.
    auto flush = [&] {
        if (!current.empty())
            paragraphs.push_back(std::move(current));
        current.clear();
    };
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        // Only blank lines are special here; a line starting with "#" is kept as text, unlike in
        // sectionsOf.
        if (line.empty()) {
            flush();
            continue;
        }
        if (!current.empty())
            current += ' ';
        current += line;
    }
    // The last paragraph need not have a blank line after it, so it is stored here.
    flush();
    return paragraphs;
}

std::vector<std::string> placeholdersIn(std::string_view text)
{
    std::vector<std::string> names;
    // The search goes on just after the opening brace, not after the closing one, so "{a{b}" gives
    // both "a{b" and "b".
    for (std::size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        const std::size_t close = text.find('}', open);
        names.emplace_back(text.substr(
            open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1));
        if (close == std::string_view::npos)
            break;
    }
    return names;
}

std::string ReadingTexts::periodWords(TSpreadType spread, std::string_view name) const
{
    // load fills this array by position in SpreadChoices while it is read here by TSpreadType, so
    // the two orders have to agree. A spread outside the array throws std::out_of_range.
    const auto& words = m_words.at(spread);
    const auto found = words.find(name);
    return found == words.end() ? std::string() : found->second;
}

std::string ReadingTexts::placeText(Place place, TSpreadType spread, int card) const
{
    return filled(m_places[std::size_t(place)], spread, 0, card);
}

const std::string& ReadingTexts::section(Card card, std::string_view name) const
{
    // Static, so that the reference handed back for a lacking section stays valid after the call.
    // A found section is a reference into this object and lasts only as long as it does.
    static const std::string none;
    const auto& sections = m_inPlace.at(card);
    const auto found = sections.find(name);
    return found == sections.end() ? none : found->second;
}

std::string ReadingTexts::inPlace(Card card, Place place, TSpreadType spread, int periodDays) const
{
    // load insists on a section only for places where hasOwnWords is true; for another place this
    // gives an empty string unless the card's file happens to have a section of that name.
    return filled(section(card, Places[std::size_t(place)].file), spread, periodDays);
}

std::string ReadingTexts::pastPeriod(Card card, Planet planet, TSpreadType spread,
                                     int periodDays) const
{
    // The key is built just as load builds it for its list of needed sections; change both
    // together.
    return filled(section(card, std::string(planetName(planet)) + "-past"), spread, periodDays);
}

std::string fillPlaceholders(std::string_view text,
                             const std::function<std::string(const std::string& name)>& words)
{
    std::string out;
    std::size_t from = 0;
    for (std::size_t open = text.find('{'); open != std::string::npos;
         open = text.find('{', from)) {
        const std::size_t close = text.find('}', open);
        // `from` still marks the end of the last filled placeholder, so the append after the loop
        // copies the unclosed brace and the rest unchanged.
        if (close == std::string::npos)
            break;
        out.append(text.substr(from, open - from));
        auto [name, capital] = lowered(std::string(text.substr(open + 1, close - open - 1)));
        std::string filling = words(name);
        if (capital && !filling.empty() && filling[0] >= 'a' && filling[0] <= 'z')
            filling[0] = char(filling[0] - 'a' + 'A');
        out += filling;
        // Going on after the closing brace, with the filling already in `out`, means braces inside
        // a filling are never filled in turn.
        from = close + 1;
    }
    out.append(text.substr(std::min(from, text.size())));
    return out;
}

std::string ReadingTexts::filled(std::string_view text, TSpreadType spread, int periodDays,
                                 int card) const
{
    return fillPlaceholders(text, [&](const std::string& name) {
        // The card's name is tested first because periodWords does not know it and would give an
        // empty string.
        std::string words = name == CardPlaceholder ? cardName(card) : periodWords(spread, name);
        // The words count a yearly period as 52 days; the last of a year may hold 53 or more.
        if (periodDays > 0 && spread == spYearly) {
            // Only the first "52" of each filling is changed: with 53 days "in these 52 days"
            // becomes "in these 53 days". A 52 written in the text itself, outside the braces,
            // stays.
            const std::size_t at = words.find("52");
            if (at != std::string::npos)
                words.replace(at, 2, std::to_string(periodDays));
        }
        return words;
    });
}

platform::FileError ReadingTexts::readMeaning(const std::filesystem::path& folder, Card card,
                                              std::string& meaning)
{
    std::string text;
    const platform::FileError error = readFile(folder / meaningFile(card), text);
    const std::vector<std::string> paragraphs =
        error ? std::vector<std::string>() : paragraphsOf(text);
    // Always assigned, so a failed read leaves no earlier meaning behind. A file without text
    // gives an empty meaning and no error, which load has to test for itself.
    meaning = paragraphs.empty() ? std::string() : paragraphs.front();
    return error;
}

// Everything is gathered in a local `texts` and handed over only at the end, so a failure at any
// step leaves `loaded.texts` empty and the first error found is the one reported.
ReadingTexts::Loaded ReadingTexts::load(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    Loaded loaded;
    ReadingTexts texts;
    // Moves `loaded` out, so its result has to be returned at once.
    auto fail = [&](std::string message) {
        loaded.error = std::move(message);
        return std::move(loaded);
    };

    // The words, spread by spread.
    const fs::path wordsFile = fs::path("Places") / "Words.txt";
    std::string text;
    if (const platform::FileError error = readFile(folder / wordsFile, text))
        return fail(shown(folder, wordsFile) + ": " + error.text());
    int spread = -1; // the block being read
    int lineNumber = 0;
    // `rest` and the lines cut from it are views into `text`, which must not change until this
    // loop is done.
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = trimmed(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // Counted before blank lines and comments are skipped, so the number matches what an
        // editor shows.
        ++lineNumber;
        const std::string where =
            shown(folder, wordsFile) + " line " + std::to_string(lineNumber) + ": ";
        if (line.empty() || line[0] == '#')
            continue;
        if (line.front() == '[') {
            // The closing bracket is taken off only if present: "[abc]" and "[abc" both give
            // "abc". The search below then refuses the second, as it also asks for the bracket.
            const std::string_view key = line.substr(1, line.size() - 1 - (line.back() == ']'));
            spread = -1;
            for (std::size_t i = 0; i < SpreadChoices.size(); ++i)
                if (SpreadChoices[i].key == key && line.back() == ']')
                    spread = int(i);
            if (spread < 0)
                return fail(where + "\"" + std::string(line) + "\" names no spread");
            continue;
        }
        // The first "=" divides the line, so the words themselves may hold further ones.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return fail(where + "\"" + std::string(line) + "\" is not \"name = words\"");
        const std::string name(trimmed(line.substr(0, equals)));
        if (spread < 0)
            return fail(where + "\"" + name + "\" comes before any [spread]");
        if (!knownWordName(name))
            return fail(where + "\"" + name + "\" is no placeholder the texts can hold");
        const std::string_view words = trimmed(line.substr(equals + 1));
        if (words.empty())
            return fail(where + "\"" + name + "\" has no words");
        // emplace keeps the first entry and reports the second. As the map belongs to the spread,
        // this also catches a name repeated under a second heading for the same spread.
        if (!texts.m_words[std::size_t(spread)].emplace(name, words).second)
            return fail(where + "\"" + name + "\" is given twice");
    }
    // With this check passed, periodWords finds words for each name in PeriodWordNames in each
    // listed spread, so a checked placeholder is not filled with nothing.
    for (std::size_t i = 0; i < SpreadChoices.size(); ++i)
        for (std::string_view name : PeriodWordNames)
            if (!texts.m_words[i].contains(name))
                return fail(shown(folder, wordsFile) + ": [" + std::string(SpreadChoices[i].key) +
                            "] lacks \"" + std::string(name) + "\"");

    // The places.
    for (const PlaceInfo& place : Places) {
        const fs::path file = fs::path("Places") / (std::string(place.file) + ".txt");
        std::string& body = texts.m_places[std::size_t(place.place)];
        if (const platform::FileError error = readFile(folder / file, text))
            return fail(shown(folder, file) + ": " + error.text());
        const std::vector<std::string> paragraphs = paragraphsOf(text);
        if (paragraphs.empty())
            return fail(shown(folder, file) + ": holds no text");
        for (const std::string& paragraph : paragraphs)
            body += (body.empty() ? "" : " ") + paragraph;
        int depth = 0;
        for (char c : body) {
            depth += c == '{' ? 1 : c == '}' ? -1 : 0;
            if (depth < 0)
                return fail(shown(folder, file) + ": a \"}\" without its \"{\"");
            // Breaking off at depth 2 leaves `depth` nonzero, so nested braces are reported by the
            // test after the loop.
            if (depth > 1)
                break;
        }
        if (depth != 0)
            return fail(shown(folder, file) + ": a \"{\" without its \"}\"");
        // The first letter is made small for the comparison, so "{In this period}" passes as "in
        // this period".
        for (const std::string& name : placeholdersIn(body))
            if (!knownWordName(lowered(name).first) && name != CardPlaceholder)
                return fail(shown(folder, file) + ": {" + name + "} is no placeholder");
    }

    // How to read a reading.
    const fs::path howTo = fs::path("Places") / "HowToRead.txt";
    if (const platform::FileError error = readFile(folder / howTo, text))
        return fail(shown(folder, howTo) + ": " + error.text());
    texts.m_howToRead = paragraphsOf(text);
    if (texts.m_howToRead.empty())
        return fail(shown(folder, howTo) + ": holds no text");

    // What a day of each planet is like.
    const fs::path dayFile = "DayPlanets.txt";
    if (const platform::FileError error = readFile(folder / dayFile, text))
        return fail(shown(folder, dayFile) + ": " + error.text());
    {
        Sections days = sectionsOf(text);
        if (!days.error.empty())
            return fail(shown(folder, dayFile) + ": " + days.error);
        for (std::size_t i = 0; i < PLANET_NB; ++i) {
            const std::string name(planetName(Planet(i)));
            const auto found = days.blocks.find(name);
            // A heading with nothing under it counts as lacking. Blocks with names other than the
            // planets' are ignored.
            if (found == days.blocks.end() || found->second.empty())
                return fail(shown(folder, dayFile) + ": no [" + name + "] text");
            texts.m_dayPlanets[i] = found->second;
        }
    }

    // The cards' meanings and the Birth Card descriptions.
    for (Card card = 1; card <= JOKER; ++card) {
        const fs::path meaning = meaningFile(card);
        if (const platform::FileError error = readMeaning(folder, card, texts.m_meanings[card]))
            return fail(shown(folder, meaning) + ": " + error.text());
        if (texts.m_meanings[card].empty())
            return fail(shown(folder, meaning) + ": holds no text");

        const fs::path birth = fs::path("BCards") / (std::to_string(card) + ".txt");
        if (const platform::FileError error = readFile(folder / birth, text))
            return fail(shown(folder, birth) + ": " + error.text());
        texts.m_birthCards[card] = paragraphsOf(text);
        if (texts.m_birthCards[card].empty())
            return fail(shown(folder, birth) + ": holds no text");

        const fs::path own = fs::path("InPlace") / (std::string(shortName(card)) + ".txt");
        if (const platform::FileError error = readFile(folder / own, text))
            return fail(shown(folder, own) + ": " + error.text());
        Sections sections = sectionsOf(text);
        if (!sections.error.empty())
            return fail(shown(folder, own) + ": " + sections.error);
        // The sections each card must have: "Day", the twelve places for which hasOwnWords is
        // true, and one "-past" section per planet.
        std::vector<std::string> needed{"Day"};
        for (const PlaceInfo& place : Places)
            if (hasOwnWords(place.place))
                needed.emplace_back(place.file);
        for (std::size_t i = 0; i < PLANET_NB; ++i)
            needed.push_back(std::string(planetName(Planet(i))) + "-past");
        for (const std::string& name : needed) {
            const auto found = sections.blocks.find(name);
            if (found == sections.blocks.end() || found->second.empty())
                return fail(shown(folder, own) + ": no [" + name + "] text");
            if (!balanced(found->second))
                return fail(shown(folder, own) + ": [" + name + "] has a \"{\" without its \"}\"");
            // "{card}" is refused here, though a place file may use it: inPlace and pastPeriod
            // hand no card to filled(), so there would be no name to put in.
            for (const std::string& word : placeholdersIn(found->second))
                if (!knownWordName(lowered(word).first))
                    return fail(shown(folder, own) + ": [" + name + "] {" + word +
                                "} is no placeholder");
        }
        // The whole map is kept, including sections outside `needed`, whose braces and
        // placeholders were not checked.
        texts.m_inPlace[card] = std::move(sections.blocks);
    }
    loaded.texts = std::move(texts);
    return loaded;
}

} // namespace magi
