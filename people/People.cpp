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

namespace people {

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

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

const Json& member(const Json& object, const char* key, Json::value_t type, const char* where)
{
    if (!object.is_object())
        throw DamagedFile(std::string(where) + " is not an object");
    const auto it = object.find(key);
    if (it == object.end())
        throw DamagedFile(std::string(where) + " has no \"" + key + "\"");
    if (it->type() != type)
        throw DamagedFile(std::string(where) + ": \"" + key + "\" has the wrong type");
    return *it;
}

std::string text(const Json& object, const char* key, const char* where)
{
    return member(object, key, Json::value_t::string, where).get<std::string>();
}

std::string date(const Json& object, const char* where)
{
    const std::string birthday = text(object, "birthday", where);
    if (auto normal = normalDate(birthday))
        return *normal;
    throw DamagedFile(std::string(where) + ": '" + birthday + "' is not a date");
}

} // namespace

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
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        throw DamagedFile(e.what());
    }
    People result;
    // Keys this program does not know are passed over: a newer one may have added them.
    for (const Json& p : member(root, "people", Json::value_t::array, "the file")) {
        Person person{::people::text(p, "name", "a person"), date(p, "a person"),
                      ::people::text(p, "sign", "a person")};
        result.people.push_back(std::move(person));
    }
    for (const Json& c : member(root, "cusps", Json::value_t::array, "the file"))
        result.cusps.push_back(
            {date(c, "a cusp answer"), ::people::text(c, "sign", "a cusp answer")});
    if (auto problem = problemWith(result))
        throw DamagedFile(*problem);
    return result;
}

std::string format(const People& people)
{
    nlohmann::ordered_json root;
    root["people"] = nlohmann::ordered_json::array();
    for (const Person& p : people.people)
        root["people"].push_back({{"name", p.name}, {"birthday", p.birthday}, {"sign", p.sign}});
    root["cusps"] = nlohmann::ordered_json::array();
    for (const CuspAnswer& c : people.cusps)
        root["cusps"].push_back({{"birthday", c.birthday}, {"sign", c.sign}});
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

// Reads the file; the caller holds the lock. Returns false when a damaged file could not be
// moved aside, so that nothing may be written over it.
bool readLocked(const fs::path& path, People& people, std::optional<PeopleFile::Damage>* damage)
{
    people = {};
    std::string text;
    platform::FileError error;
    const Found found = load(path, text, error);
    if (found == Found::Missing)
        return true;
    if (found == Found::Text) {
        try {
            people = parse(text);
            return true;
        } catch (const DamagedFile&) {
        }
    }
    const std::optional<fs::path> kept = moveAside(path);
    // A file that is there but could not be opened or read says why, in the system's words.
    std::string message = "The people file " + path.string() + " could not be read" +
                          (error ? " (" + error.text() + ")" : std::string()) +
                          ", so the list of people starts empty. ";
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
    readLocked(m_path, people, damage);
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
    if (!readLocked(m_path, people, damage))
        throw platform::EInOutError(failed);
    edit(people);
    if (auto problem = problemWith(people))
        throw std::invalid_argument(*problem);
    if (platform::ReplaceFile(m_path, format(people)))
        throw platform::EInOutError(failed);
    return people;
}

} // namespace people
