// SPDX-License-Identifier: MIT
#pragma once

// Std
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The people a user reads for, kept in People.json beside Pellora.ini, and the sun sign each
// cusp birth date was given. Standard library only: the reading tool reads it too.
namespace people {

// The keys of a record that a newer program wrote and this one does not know, kept with the
// places of the known ones so that they are written back where and as they were. They make no
// difference to this program, so never one between two records.
struct UnknownKeys {
    std::string json; // the record's object with the known keys' values blanked; empty for none
    bool operator==(const UnknownKeys&) const { return true; }
};

struct Person {
    std::string name;     // free text, UTF-8, kept exactly as typed
    std::string birthday; // "m/d/yyyy", as the settings file stores it
    std::string sign;     // the sun sign chosen for a cusp birth date; empty until asked
    UnknownKeys unknown{};
    bool operator==(const Person&) const = default;
};

// A cusp answer for a birth date that belongs to no saved person.
struct CuspAnswer {
    std::string birthday;
    std::string sign;
    UnknownKeys unknown{};
    bool operator==(const CuspAnswer&) const = default;
};

struct People {
    std::vector<Person> people; // in the user's order
    std::vector<CuspAnswer> cusps;
    UnknownKeys unknown{}; // the file's own
    bool operator==(const People&) const = default;
};

// A people file that cannot be read as one: its text, not its place, is at fault.
class DamagedFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a file's text holds that can be read, and each record set aside, as "who (why)".
struct Judged {
    People people;
    std::vector<std::string> peopleSetAside; // "Ivo Vostra (2/30/1972 is not a date)"
    std::vector<std::string> cuspsSetAside;  // "the answer for 3/1/1990 (no \"sign\")"
    bool whole() const { return peopleSetAside.empty() && cuspsSetAside.empty(); }
    // "2 people could not be read: Ivo Vostra (2/30/1972 is not a date), person 3 (no
    // "birthday")." and the same for the sun signs; empty for a whole file.
    std::string setAside() const;
};

// The one judge of a people file's text, for the program and the reading tool alike: every
// record that can be read is, the others are set aside with the reason. Throws DamagedFile
// with the reason when the text is no people file at all (no JSON object, no lists, NUL bytes).
Judged judge(std::string_view text);

// The file's text and back. parse throws DamagedFile for anything but a whole, valid file.
People parse(std::string_view text);
std::string format(const People& people);

// Birth dates compare as days, so "03/07/1990" and "3/7/1990" are the same person's.
bool sameBirthday(std::string_view a, std::string_view b);

// The person of that name, if saved.
const Person* find(const People& people, std::string_view name);
// Adds the person at the end, or gives a saved one of that name the birth date; a changed
// birth date forgets the old cusp answer. A refused name or a text that is no date throws
// platform::EConvertError with the reason; birth dates are kept as "m/d/yyyy".
void save(People& people, std::string_view name, std::string_view birthday);
// The sign remembered for this name and birth date: the saved person's when both match one,
// otherwise the one kept for the birth date alone.
std::optional<std::string> signFor(const People& people, std::string_view name,
                                   std::string_view birthday);
// Remembers the answer where signFor looks first; an empty sign forgets it, so that the
// question is asked again.
void rememberSign(People& people, std::string_view name, std::string_view birthday,
                  std::string_view sign);

// Saves as save does; a cusp answer given for the birth date alone, before the person was
// saved, becomes the person's own unless they have one.
void saveTakingCuspAnswer(People& people, std::string_view name, std::string_view birthday);
// The answer a remembered sign gives to the cusp question between two signs: 0 for the first,
// 1 for the second, nothing when it names neither, so that the question is asked as without one.
std::optional<int> cuspAnswerFrom(std::string_view remembered, std::string_view first,
                                  std::string_view second);

// The edits of the people list, each applied to the list as the file holds it at the time: a
// person named here whom another program has renamed or removed meanwhile is left alone, and
// a new name another program has given someone meanwhile is not given twice. Each returns
// whether it changed the list. redate throws as save does.
bool rename(People& people, std::string_view name, std::string_view newName);
bool redate(People& people, std::string_view name, std::string_view birthday);
bool swap(People& people, std::string_view name, std::string_view other);
bool remove(People& people, std::string_view name);
// Puts a person back at the place given (the end when the list is shorter), unless the name is
// saved already.
bool insert(People& people, Person person, std::size_t at);

// Why a name cannot be saved, or nothing when it can.
std::optional<std::string> refusedName(std::string_view name);
// A name on one line, as every list, menu and question shows it: each line break, tab and line
// or paragraph separator a blank, the rest as typed.
std::string oneLine(std::string_view name);

// People.json in a folder. Every change re-reads the file under a lock, applies itself and
// replaces the file atomically, so that two running programs never lose each other's work.
class PeopleFile {
public:
    static constexpr std::string_view FileName = "People.json";

    explicit PeopleFile(std::filesystem::path folder);
    const std::filesystem::path& path() const { return m_path; }

    // What the last read found wrong: the message to show once, naming the file, and where
    // the damaged file was kept.
    struct Damage {
        std::string message;
        std::filesystem::path keptAs;
    };

    // A missing file is an empty list. A damaged one is moved aside as People.json.bak (an
    // existing .bak is never overwritten) and read as an empty list; one with records that
    // cannot be read is moved aside too, and the records that can be read are read and written
    // back as People.json.
    People read(std::optional<Damage>* damage = nullptr) const;
    // Throws platform::EInOutError "Unable to write to <path>" when the file cannot be
    // written; the old file then stays whole. An edit that leaves the list unfit to read back
    // (two people of one name, a refused name) throws std::invalid_argument with the reason
    // and writes nothing.
    People change(const std::function<void(People&)>& edit,
                  std::optional<Damage>* damage = nullptr) const;

private:
    std::filesystem::path m_path;
    // The list as this program last wrote it, with the bytes it wrote: a file that still holds
    // them is not parsed again, which with thousands of people costs more than the change.
    mutable std::string m_writtenText;
    mutable std::optional<People> m_written;
};

} // namespace people
