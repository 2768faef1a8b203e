// SPDX-License-Identifier: MIT
// own
#include "People.h"
#include "DateText.h"
#include "Errors.h"
#include "Files.h"
#include "Utf8.h"

// Std
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

namespace people {

namespace {

namespace fs = std::filesystem;
// Ordered, so that a newer program's keys are written back in their places.
using Json = nlohmann::ordered_json;

constexpr std::size_t MaxNameLength = 200; // characters, not bytes

bool isBlank(char32_t c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == 0xA0 || c == 0x3000;
}

// "m/d/yyyy" for any text the date reader accepts.
std::optional<std::string> normalDate(std::string_view text)
{
    if (auto date = platform::TryStrToDate(text))
        return platform::DateToStr(*date);
    return std::nullopt;
}

std::string birthdayOrThrow(std::string_view text)
{
    if (auto date = normalDate(text))
        return *date;
    throw platform::EConvertError::invalidDate(text);
}

constexpr const char* BadSign = "A sun sign must be valid UTF-8 text.";

// What is wrong with a birth date and the sign kept with it, if anything.
std::optional<std::string> problemWith(std::string_view birthday, std::string_view sign)
{
    if (!normalDate(birthday))
        return platform::EConvertError::invalidDate(birthday).what();
    if (!platform::IsUtf8(sign))
        return BadSign;
    return std::nullopt;
}

// What makes a list unfit to be written: it would not read back as it is.
std::optional<std::string> problemWith(const People& people)
{
    std::vector<std::string_view> names;
    for (const Person& person : people.people) {
        if (auto refused = refusedName(person.name))
            return *refused;
        if (auto problem = problemWith(person.birthday, person.sign))
            return problem;
        names.push_back(person.name);
    }
    std::sort(names.begin(), names.end());
    if (auto twin = std::adjacent_find(names.begin(), names.end()); twin != names.end())
        return "Two people are named \"" + std::string(*twin) + "\".";
    for (const CuspAnswer& cusp : people.cusps)
        if (auto problem = problemWith(cusp.birthday, cusp.sign))
            return problem;
    return std::nullopt;
}

// A text quoted in a message by its first characters, so that a message stays readable.
std::string shortened(std::string_view text)
{
    constexpr std::size_t Most = 60;
    if (text.size() <= Most)
        return std::string(text);
    std::size_t cut = Most - 3;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut; // never inside a character
    return std::string(text.substr(0, cut)) + "...";
}

// A reason as a message's words: "A name can be ... long." becomes "a name can be ... long".
std::string asClause(std::string reason)
{
    if (!reason.empty() && reason.back() == '.')
        reason.pop_back();
    if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z')
        reason[0] = char(reason[0] - 'A' + 'a');
    return reason;
}

// A record's problem: the reason it is set aside.
struct BadRecord {
    std::string reason;
};

const Json& member(const Json& object, const char* key, Json::value_t type)
{
    const auto it = object.find(key);
    if (it == object.end())
        throw BadRecord{std::string("no \"") + key + "\""};
    if (it->type() != type)
        throw BadRecord{std::string("\"") + key + "\" is not " +
                        (type == Json::value_t::string ? "text" : "a list")};
    return *it;
}

std::string text(const Json& object, const char* key)
{
    return member(object, key, Json::value_t::string).get<std::string>();
}

std::string date(const Json& object)
{
    const std::string birthday = text(object, "birthday");
    if (auto normal = normalDate(birthday))
        return *normal;
    throw BadRecord{shortened(birthday) + " is not a date"};
}

std::string sign(const Json& object)
{
    std::string sign = text(object, "sign");
    if (!platform::IsUtf8(sign))
        throw BadRecord{asClause(BadSign)};
    return sign;
}

// The object with the known keys' values blanked, when it has keys besides them.
UnknownKeys unknownKeys(const Json& object, std::initializer_list<const char*> known)
{
    if (object.size() == known.size())
        return {};
    Json blanked = object;
    for (const char* key : known)
        if (auto it = blanked.find(key); it != blanked.end())
            *it = nullptr;
    return {blanked.dump()};
}

// A record with the unknown keys where they were; a new record's keys in the usual order.
Json recordFrom(const UnknownKeys& unknown)
{
    return unknown.json.empty() ? Json::object() : Json::parse(unknown.json);
}

} // namespace

std::string Judged::setAside() const
{
    auto list = [](const std::vector<std::string>& records, const char* one, const char* many) {
        if (records.empty())
            return std::string();
        std::string text = std::to_string(records.size()) + " " +
                           (records.size() == 1 ? one : many) + " could not be read: ";
        for (std::size_t i = 0; i < records.size(); ++i)
            text += (i ? ", " : "") + records[i];
        return text + ".";
    };
    const std::string people = list(peopleSetAside, "person", "people");
    const std::string signs = list(cuspsSetAside, "remembered sun sign", "remembered sun signs");
    return people + (people.empty() || signs.empty() ? "" : " ") + signs;
}

Judged judge(std::string_view text)
{
    // The JSON reader stops at a NUL byte as at the end of the text; nothing else may follow it.
    if (text.find('\0') != std::string_view::npos)
        throw DamagedFile("the file holds a NUL byte");
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        throw DamagedFile("the file is empty");
    // Deep enough for any record a newer program may keep, shallow enough to write back.
    constexpr int MostDepth = 64;
    auto shallow = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MostDepth)
            throw DamagedFile("the file is nested more than " + std::to_string(MostDepth) +
                              " deep");
        return true;
    };
    Json root;
    try {
        root = Json::parse(text.begin(), text.end(), shallow);
    } catch (const Json::exception& e) {
        // "[json.exception.parse_error.101] parse error at ...": the words without the code.
        std::string reason = e.what();
        if (const auto code = reason.find("] ");
            reason.starts_with("[json.") && code != reason.npos)
            reason.erase(0, code + 2);
        // What it last read is the file's own bytes, which may be anything.
        if (const auto last = reason.find("; last read:"); last != reason.npos)
            reason.erase(last);
        throw DamagedFile(reason);
    }
    if (!root.is_object())
        throw DamagedFile("the file holds no JSON object");
    const Json* lists[2] = {};
    const char* keys[2] = {"people", "cusps"};
    for (int i = 0; i < 2; ++i) {
        try {
            lists[i] = &member(root, keys[i], Json::value_t::array);
        } catch (const BadRecord& bad) {
            throw DamagedFile(bad.reason.starts_with("no ") ? "the file has " + bad.reason
                                                            : bad.reason);
        }
    }
    Judged result;
    result.people.unknown = unknownKeys(root, {"people", "cusps"});
    std::unordered_set<std::string> names;
    std::size_t number = 0;
    for (const Json& p : *lists[0]) {
        ++number;
        std::string who = "person " + std::to_string(number);
        try {
            if (!p.is_object())
                throw BadRecord{"not a person's record"};
            std::string name = ::people::text(p, "name");
            // A name is shown by as much of it as is fit to show.
            if (!refusedName(shortened(name)))
                who = shortened(name);
            if (const std::optional<std::string> refused = refusedName(name))
                throw BadRecord{asClause(*refused)};
            if (names.count(name))
                throw BadRecord{"a second person of that name"};
            Person person{name, date(p), sign(p), unknownKeys(p, {"name", "birthday", "sign"})};
            names.insert(std::move(name));
            result.people.people.push_back(std::move(person));
        } catch (const BadRecord& bad) {
            result.peopleSetAside.push_back(who + " (" + bad.reason + ")");
        }
    }
    number = 0;
    for (const Json& c : *lists[1]) {
        ++number;
        std::string which = "answer " + std::to_string(number);
        try {
            if (!c.is_object())
                throw BadRecord{"not a sun sign's record"};
            const std::string birthday = date(c);
            which = "the answer for " + birthday;
            result.people.cusps.push_back(
                {birthday, sign(c), unknownKeys(c, {"birthday", "sign"})});
        } catch (const BadRecord& bad) {
            result.cuspsSetAside.push_back(which + " (" + bad.reason + ")");
        }
    }
    return result;
}

std::optional<std::string> refusedName(std::string_view name)
{
    const auto chars = platform::DecodeUtf8(name);
    if (!chars)
        return "A name must be valid UTF-8 text.";
    if (std::all_of(chars->begin(), chars->end(), isBlank))
        return "Please type a name.";
    // Other control characters are invisible in a menu or a list, and a name printed by the
    // reading tool must not steer the terminal; tabs and line breaks are typed or pasted.
    if (std::any_of(chars->begin(), chars->end(),
                    [](char32_t c) { return c < 0x20 && c != '\t' && c != '\r' && c != '\n'; }))
        return "A name cannot hold control characters, only tabs and line breaks.";
    if (chars->size() > MaxNameLength)
        return "A name can be at most " + std::to_string(MaxNameLength) + " characters long.";
    return std::nullopt;
}

People parse(std::string_view text)
{
    Judged judged = judge(text);
    if (!judged.whole())
        throw DamagedFile(judged.setAside());
    return std::move(judged.people);
}

std::string format(const People& people)
{
    Json root = recordFrom(people.unknown);
    Json& list = root["people"] = Json::array();
    for (const Person& p : people.people) {
        Json record = recordFrom(p.unknown);
        record["name"] = p.name;
        record["birthday"] = p.birthday;
        record["sign"] = p.sign;
        list.push_back(std::move(record));
    }
    Json& cusps = root["cusps"] = Json::array();
    for (const CuspAnswer& c : people.cusps) {
        Json record = recordFrom(c.unknown);
        record["birthday"] = c.birthday;
        record["sign"] = c.sign;
        cusps.push_back(std::move(record));
    }
    // Unescaped, so that a person opening the file reads the names as typed.
    return root.dump(2, ' ', false) + "\n";
}

bool sameBirthday(std::string_view a, std::string_view b)
{
    const auto x = platform::TryStrToDate(a);
    const auto y = platform::TryStrToDate(b);
    return x && y && *x == *y;
}

const Person* find(const People& people, std::string_view name)
{
    for (const Person& p : people.people)
        if (p.name == name)
            return &p;
    return nullptr;
}

void save(People& people, std::string_view name, std::string_view birthday)
{
    if (auto refused = refusedName(name))
        throw platform::EConvertError(*refused);
    std::string normal = birthdayOrThrow(birthday);
    for (Person& p : people.people) {
        if (p.name != name)
            continue;
        if (!sameBirthday(p.birthday, normal))
            p.sign.clear();
        p.birthday = std::move(normal);
        return;
    }
    people.people.push_back({std::string(name), std::move(normal), {}});
}

std::optional<std::string> signFor(const People& people, std::string_view name,
                                   std::string_view birthday)
{
    if (const Person* p = find(people, name);
        p && !p->sign.empty() && sameBirthday(p->birthday, birthday))
        return p->sign;
    for (const CuspAnswer& c : people.cusps)
        if (!c.sign.empty() && sameBirthday(c.birthday, birthday))
            return c.sign;
    return std::nullopt;
}

void rememberSign(People& people, std::string_view name, std::string_view birthday,
                  std::string_view sign)
{
    if (!platform::IsUtf8(sign))
        throw platform::EConvertError(BadSign);
    std::string normal = birthdayOrThrow(birthday);
    auto sameDay = [&](const CuspAnswer& c) { return sameBirthday(c.birthday, normal); };
    Person* person = nullptr;
    for (Person& p : people.people)
        if (p.name == name && sameBirthday(p.birthday, normal))
            person = &p;
    if (sign.empty()) {
        // Both places signFor looks, or the question would not be asked again.
        if (person)
            person->sign.clear();
        std::erase_if(people.cusps, sameDay);
        return;
    }
    if (person) {
        person->sign = sign;
        return;
    }
    if (auto it = std::find_if(people.cusps.begin(), people.cusps.end(), sameDay);
        it != people.cusps.end())
        it->sign = sign;
    else
        people.cusps.push_back({std::move(normal), std::string(sign)});
}

void saveTakingCuspAnswer(People& people, std::string_view name, std::string_view birthday)
{
    const std::optional<std::string> sign = signFor(people, name, birthday);
    save(people, name, birthday);
    if (sign && find(people, name)->sign.empty())
        rememberSign(people, name, birthday, *sign);
}

std::optional<int> cuspAnswerFrom(std::string_view remembered, std::string_view first,
                                  std::string_view second)
{
    if (remembered.empty())
        return std::nullopt;
    if (remembered == first)
        return 0;
    if (remembered == second)
        return 1;
    return std::nullopt;
}

namespace {

Person* findToChange(People& people, std::string_view name)
{
    const auto found = std::find_if(people.people.begin(), people.people.end(),
                                    [&](const Person& p) { return p.name == name; });
    return found == people.people.end() ? nullptr : &*found;
}

} // namespace

bool rename(People& people, std::string_view name, std::string_view newName)
{
    Person* person = findToChange(people, name);
    if (!person || find(people, newName))
        return false;
    person->name = newName;
    return true;
}

bool redate(People& people, std::string_view name, std::string_view birthday)
{
    if (!find(people, name))
        return false;
    save(people, name, birthday);
    return true;
}

bool swap(People& people, std::string_view name, std::string_view other)
{
    Person* a = findToChange(people, name);
    Person* b = findToChange(people, other);
    if (!a || !b || a == b)
        return false;
    std::swap(*a, *b);
    return true;
}

bool remove(People& people, std::string_view name)
{
    return std::erase_if(people.people, [&](const Person& p) { return p.name == name; }) != 0;
}

bool insert(People& people, Person person, std::size_t at)
{
    if (find(people, person.name))
        return false;
    at = std::min(at, people.people.size());
    people.people.insert(people.people.begin() + std::ptrdiff_t(at), std::move(person));
    return true;
}

// ---------------------------------------------------------------------------------------------

namespace {

// Every reader and writer of People.json holds an exclusive flock on its folder. The folder,
// not a lock file beside it, because it always exists where the file is, needs no write
// permission to lock (a read-only folder still reads safely) and leaves nothing behind in the
// user's content folder.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
    {
        m_fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_fd < 0)
            return;
        // A file system without flock (some network mounts) is used unlocked: the replacement
        // is still atomic, only two writers at the same moment could then lose one change.
        while (::flock(m_fd, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool opened() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

enum class Found { Missing, Text, Unreadable };

Found load(const fs::path& path, std::string& text, platform::FileError& error)
{
    error = platform::ReadWholeFile(path, text);
    if (!error)
        return Found::Text;
    return error.code == ENOENT ? Found::Missing : Found::Unreadable;
}

// Moves the damaged file to the first free People.json.bak, People.json.2.bak, ...; an
// earlier one is never replaced.
std::optional<fs::path> moveAside(const fs::path& path)
{
    for (int n = 1; n < 10000; ++n) {
        fs::path kept = path;
        kept += n == 1 ? std::string(".bak") : "." + std::to_string(n) + ".bak";
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0)
            return kept;
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS)
            return std::nullopt;
        // No RENAME_NOREPLACE on this file system; the folder lock keeps the test honest.
        struct stat st;
        if (::lstat(kept.c_str(), &st) == 0)
            continue;
        if (errno == ENOENT && ::rename(path.c_str(), kept.c_str()) == 0)
            return kept;
        return std::nullopt;
    }
    return std::nullopt;
}

// A file with records that cannot be read is kept aside whole and the people read from it are
// written back, so that the file holds what the program shows. Returns false, as readLocked,
// when it could not be kept aside: the file is then left as it was.
bool keepAsideInPart(const fs::path& path, const People& people, const std::string& setAside,
                     std::optional<PeopleFile::Damage>* damage)
{
    std::optional<fs::path> kept = moveAside(path);
    if (kept && platform::ReplaceFile(path, format(people))) {
        ::rename(kept->c_str(), path.c_str());
        kept.reset();
    }
    std::string message = "The people file " + path.string() + " was read in part. " + setAside;
    message += kept ? " The file as it was is kept as " + kept->string() + "."
                    : std::string(" It could not be kept aside and was left as it is.");
    if (damage)
        *damage = PeopleFile::Damage{std::move(message), kept.value_or(fs::path())};
    return kept.has_value();
}

// Reads the file; the caller holds the lock. Returns false when a damaged file could not be
// moved aside, so that nothing may be written over it.
bool readLocked(const fs::path& path, People& people, std::optional<PeopleFile::Damage>* damage,
                const std::string& knownText = {}, const People* known = nullptr)
{
    people = {};
    std::string text;
    platform::FileError error;
    const Found found = load(path, text, error);
    if (found == Found::Missing)
        return true;
    if (known && found == Found::Text && text == knownText) {
        people = *known;
        return true;
    }
    std::string reason = error ? error.text() : std::string();
    if (found == Found::Text) {
        try {
            Judged judged = judge(text);
            people = std::move(judged.people);
            if (judged.whole())
                return true;
            return keepAsideInPart(path, people, judged.setAside(), damage);
        } catch (const DamagedFile& e) {
            reason = e.what();
        }
    }
    const std::optional<fs::path> kept = moveAside(path);
    // The message says why, in the system's words or the reader's.
    std::string message = "The people file " + path.string() + " could not be read (" + reason +
                          "), so the list of people starts empty. ";
    message += kept ? "It was kept as " + kept->string() + "."
                    : std::string("It could not be kept aside and was left as it is.");
    if (damage)
        *damage = PeopleFile::Damage{std::move(message), kept.value_or(fs::path())};
    return kept.has_value();
}

} // namespace

PeopleFile::PeopleFile(std::filesystem::path folder) : m_path(std::move(folder) / FileName) {}

People PeopleFile::read(std::optional<Damage>* damage) const
{
    if (damage)
        damage->reset();
    FolderLock lock(m_path.parent_path());
    People people;
    // A file that still holds what this object wrote is not parsed again.
    readLocked(m_path, people, damage, m_writtenText, m_written ? &*m_written : nullptr);
    return people;
}

People PeopleFile::change(const std::function<void(People&)>& edit,
                          std::optional<Damage>* damage) const
{
    if (damage)
        damage->reset();
    const std::string failed = "Unable to write to " + m_path.string();
    FolderLock lock(m_path.parent_path());
    if (!lock.opened())
        throw platform::EInOutError(failed);
    People people;
    if (!readLocked(m_path, people, damage, m_writtenText, m_written ? &*m_written : nullptr))
        throw platform::EInOutError(failed);
    edit(people);
    if (auto problem = problemWith(people))
        throw std::invalid_argument(*problem);
    std::string text = format(people);
    m_written.reset();
    if (platform::ReplaceFile(m_path, text))
        throw platform::EInOutError(failed);
    m_writtenText = std::move(text);
    m_written = people;
    return people;
}

std::string oneLine(std::string_view name)
{
    // U+2028 and U+2029 in UTF-8; a name is never cut inside a character.
    constexpr std::string_view LineSeparator = "\xE2\x80\xA8";
    constexpr std::string_view ParagraphSeparator = "\xE2\x80\xA9";
    std::string line;
    line.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const std::string_view rest = name.substr(i);
        if (rest.starts_with(LineSeparator) || rest.starts_with(ParagraphSeparator)) {
            line += ' ';
            i += 2;
        } else if (name[i] == '\n' || name[i] == '\r' || name[i] == '\t') {
            line += ' ';
        } else {
            line += name[i];
        }
    }
    return line;
}

} // namespace people
