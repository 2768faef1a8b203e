// SPDX-License-Identifier: MIT
// People.json on disk: what a change leaves there, what a damaged file becomes, and that
// nothing is lost to a failed write or to two writers at once.
// own
#include "Errors.h"
#include "FileSizeLimit.h"
#include "People.h"
#include "TempFolder.h"
#include "Watchdog.h"

// Std
#include <algorithm>
#include <csignal>
#include <functional>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace support;
using people::People;
using people::PeopleFile;
using people::Person;

// List order and repeated names both survive here. Comparing the result therefore checks the order
// of people as well as who is there, and the two-writers test can look for duplicates in it.
std::vector<std::string> namesOf(const People& list)
{
    std::vector<std::string> names;
    for (const Person& p : list.people)
        names.push_back(p.name);
    return names;
}

TEST(PeopleFile, AwkwardNamesComeBackExactly)
{
    // clang-format off
    const std::vector<std::pair<const char*, std::string>> names = {
        {"quotes", "Nell \"Nellie\" O'Vostra"},
        {"brackets and braces", "[Ansel] {Dorrow} (jr.) <x>"},
        {"INI syntax", "[Main]\nName=Ansel; Birthday=1/1/2000"},
        {"JSON syntax", "\"},{\"name\":\"Eve\",\"birthday\":\"1/1/2000\",\"sign\":\"\"}]"},
        {"backslashes", "C:\\Users\\nell\\ \\u0041 \\n"},
        {"tab", "Nell\tVostra"},
        {"line break typed", "Nell\nVostra"},
        {"line break pasted", "Nell\r\nVostra\r"},
        {"blanks around", "  Nell  "},
        {"Latin-1", "Noël Brontë-Ångström"},
        {"Greek", "Ἑλένη Παπαδοπούλου"},
        {"CJK", "李小龍 山田太郎"},
        {"emoji with joiners", "Mum 👩‍👧‍👦 🌙"},
        {"right to left", "שָׁלוֹם سلام"},
        {"combining marks", "Zoe\u0308 e\u0301"},
        {"percent and dollars", "%s %n $HOME ${x}"},
        {"the word null", "null"},
    };
    // clang-format on
    Folder folder;
    // The object is given the folder and works out the path of People.json inside it. The file
    // need not exist yet: the first change() below creates it.
    const PeopleFile file(folder.path());
    for (const auto& [row, name] : names) {
        SCOPED_TRACE(row);
        // The rows share one file, so each change also rewrites the names before it. A name that
        // is damaged only on a second or later rewrite shows up in the comparison after the loop.
        file.change([&](People& list) { people::save(list, name, "3/17/1972"); });
        // Reading goes through a second PeopleFile on the same folder, so the result has to come
        // from the disk and not from anything the first object might still hold.
        const People back = PeopleFile(folder.path()).read();
        const Person* found = people::find(back, name);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->name, name);
        EXPECT_EQ(found->birthday, "3/17/1972");
    }
    const People back = file.read();
    // The sizes must match before the loop below indexes both lists. It expects the people in the
    // order they were saved, with "  Nell  " still carrying its blanks.
    ASSERT_EQ(back.people.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(back.people[i].name, names[i].second) << names[i].first;
    // A person reading the file sees the names, not escapes.
    const std::string text = readBytes(file.path());
    EXPECT_NE(text.find("李小龍 山田太郎"), std::string::npos);
    EXPECT_NE(text.find("👩‍👧‍👦"), std::string::npos);
    // The exact set of names also shows that seventeen changes left no temporary file, lock or
    // backup in the folder.
    EXPECT_EQ(folder.names(), std::set<std::string>{"People.json"});
}

TEST(PeopleFile, SaveUpdateDeleteReorder)
{
    // The steps build on each other: want is the whole list after this edit and the ones before
    // it, so moving or dropping a step changes what the later ones expect.
    struct Step {
        const char* name;
        std::function<void(People&)> edit;
        std::vector<Person> want;
    };
    // clang-format off
    const Step steps[] = {
        {"save three", [](People& l) {
             people::save(l, "Ada", "3/21/1990");
             people::save(l, "Bo", "7/4/1976");
             people::save(l, "Cy", "10/23/1985");
         }, {{"Ada", "3/21/1990", ""}, {"Bo", "7/4/1976", ""}, {"Cy", "10/23/1985", ""}}},
        {"remember cusp answers", [](People& l) {
             people::rememberSign(l, "Ada", "3/21/1990", "Aries");
             // Cy's answer is there for a later step to lose: saving Cy with 10/24/1985 must blank
             // "Scorpio". Ada's "Aries" must survive being saved as 03/21/1990, which is the same
             // day and stays stored as 3/21/1990.
             people::rememberSign(l, "Cy", "10/23/1985", "Scorpio");
         }, {{"Ada", "3/21/1990", "Aries"}, {"Bo", "7/4/1976", ""}, {"Cy", "10/23/1985", "Scorpio"}}},
        {"update to the same day keeps the answer", [](People& l) { people::save(l, "Ada", "03/21/1990"); },
         {{"Ada", "3/21/1990", "Aries"}, {"Bo", "7/4/1976", ""}, {"Cy", "10/23/1985", "Scorpio"}}},
        {"changed birthday forgets the answer", [](People& l) { people::save(l, "Cy", "10/24/1985"); },
         {{"Ada", "3/21/1990", "Aries"}, {"Bo", "7/4/1976", ""}, {"Cy", "10/24/1985", ""}}},
        {"rename", [](People& l) { l.people[1].name = "Bo Dorrow"; },
         {{"Ada", "3/21/1990", "Aries"}, {"Bo Dorrow", "7/4/1976", ""}, {"Cy", "10/24/1985", ""}}},
        {"reorder", [](People& l) { std::rotate(l.people.begin(), l.people.begin() + 2, l.people.end()); },
         {{"Cy", "10/24/1985", ""}, {"Ada", "3/21/1990", "Aries"}, {"Bo Dorrow", "7/4/1976", ""}}},
        {"delete", [](People& l) { l.people.erase(l.people.begin() + 1); },
         {{"Cy", "10/24/1985", ""}, {"Bo Dorrow", "7/4/1976", ""}}},
    };
    // clang-format on
    Folder folder;
    const PeopleFile file(folder.path());
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // change() hands back the list as edited. It is compared with want separately from a fresh
        // read, so a result that is right in memory but wrong on disk still fails. After the
        // rotate by two, for example, both must be Cy, Ada, Bo Dorrow.
        const People returned = file.change(s.edit);
        EXPECT_EQ(returned.people, s.want);
        EXPECT_EQ(PeopleFile(folder.path()).read().people, s.want);
    }
    EXPECT_EQ(folder.names(), std::set<std::string>{"People.json"});
}

TEST(PeopleFile, AnEditThatWouldNotReadBackWritesNothing)
{
    Folder folder;
    const PeopleFile file(folder.path());
    // The edits below index into this list: people[0] is Ada, and in the first edit people[1] is
    // the Bo it has just added. That holds for each row because the failed edits leave the file
    // with Ada alone.
    file.change([](People& l) { people::save(l, "Ada", "3/21/1990"); });
    const std::string before = readBytes(file.path());
    // clang-format off
    const std::pair<const char*, std::function<void(People&)>> edits[] = {
        {"rename onto another", [](People& l) { people::save(l, "Bo", "1/1/2000"); l.people[1].name = "Ada"; }},
        {"blank name", [](People& l) { l.people[0].name = " "; }},
        {"no date", [](People& l) { l.people[0].birthday = "soon"; }},
    };
    // clang-format on
    for (const auto& [row, edit] : edits) {
        SCOPED_TRACE(row);
        // The edit itself runs without complaint; it is the resulting list that is refused.
        // Renaming Bo to "Ada", say, leaves two people of one name, and reading would set the
        // second aside. A refused list gives std::invalid_argument, while a failed write gives
        // platform::EInOutError.
        EXPECT_THROW(file.change(edit), std::invalid_argument);
        EXPECT_EQ(readBytes(file.path()), before);
        EXPECT_EQ(folder.names(), std::set<std::string>{"People.json"});
    }
}

TEST(PeopleFile, AMissingFileIsAnEmptyListAndReadingWritesNothing)
{
    Folder folder;
    std::optional<PeopleFile::Damage> damage;
    // No file is the normal first start, so it gives an empty list without a damage report. The
    // folder must stay empty too, as only a change may create the file.
    EXPECT_EQ(PeopleFile(folder.path()).read(&damage), People{});
    EXPECT_FALSE(damage);
    EXPECT_TRUE(folder.names().empty());
}

// Builds the whole message expected when nothing in the file could be used. A file that is
// readable in part gets the wording of partMessage instead.
std::string damageMessage(const fs::path& file, const fs::path& kept, const std::string& reason)
{
    return "The people file " + file.string() + " could not be read (" + reason +
           "), so the list of people starts empty. It was kept as " + kept.string() + ".";
}

TEST(PeopleFile, ADamagedFileIsKeptAsideAndNamed)
{
    // Strings that hold NUL bytes are built with an explicit length, since a plain literal would
    // end at the first one. The 28 of the last row is 24 bytes of JSON, a line break, the two NULs
    // written out and the literal's own terminator. The expected columns count bytes from 1: the
    // cut-off JSON is 28 bytes long, so its end is reported at column 29.
    struct Row {
        const char* name;
        std::string bytes;
        std::string reason; // in the parser's words, without the bytes it read
        // clang-format off
    } rows[] = {
        {"0 bytes", "", "the file is empty"},
        {"bad JSON", "{\"people\": [ {\"name\": \"Nell\"",
         "parse error at line 1, column 29: syntax error while parsing object - unexpected end of input; expected '}'"},
        {"wrong type", R"({"people":{"name":"Nell"},"cusps":[]})", "\"people\" is not a list"},
        {"no cusps", R"({"people":[]})", "the file has no \"cusps\""},
        {"invalid UTF-8", "{\"people\":[{\"name\":\"\xC3\x28\",\"birthday\":\"3/17/1972\",\"sign\":\"\"}],\"cusps\":[]}",
         "parse error at line 1, column 22: syntax error while parsing value - invalid string: ill-formed UTF-8 byte"},
        {"binary junk", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "the file holds a NUL byte"},
        {"nested too deeply to write back", R"({"people":[],"cusps":[],"more":)" + std::string(100'000, '[') +
         std::string(100'000, ']') + "}", "the file is nested more than 64 deep"},
        {"NUL bytes after a whole file", std::string("{\"people\":[],\"cusps\":[]}\n\0\0", 28),
         "the file holds a NUL byte"},
    };
    // clang-format on
    for (const Row& r : rows) {
        // The binary junk row also fixes the order of checks: its first byte could not begin any
        // JSON value, yet the reason expected is the NUL byte, so that is looked for before the
        // parser has its say.
        SCOPED_TRACE(r.name);
        Folder folder;
        const PeopleFile file(folder.path());
        writeBytes(file.path(), r.bytes);
        std::optional<PeopleFile::Damage> damage;
        EXPECT_EQ(file.read(&damage), People{});
        ASSERT_TRUE(damage);
        const fs::path kept = folder / "People.json.bak";
        EXPECT_EQ(damage->keptAs, kept);
        EXPECT_EQ(damage->message, damageMessage(file.path(), kept, r.reason));
        // The kept copy must match byte for byte, NULs and broken UTF-8 included, so that whatever
        // can be rescued by hand is still there.
        EXPECT_EQ(readBytes(kept), r.bytes);
        // People.json itself is gone: the damaged file was moved, not copied. That is why the next
        // read finds no file.
        EXPECT_EQ(folder.names(), std::set<std::string>{"People.json.bak"});
        // Once kept aside, the next read is of no file at all.
        EXPECT_EQ(file.read(&damage), People{});
        // damage still held the report of the first read when it was passed in again, so read()
        // has to clear it when there is nothing to report.
        EXPECT_FALSE(damage);
    }
}

// Backups are numbered by the first free name: People.json.bak, then People.json.2.bak, then
// People.json.3.bak. There is no number 1.
TEST(PeopleFile, ALaterFailureNeverOverwritesAnEarlierOne)
{
    Folder folder;
    const PeopleFile file(folder.path());
    const std::string damaged[] = {"first {", "second [", "third \""};
    std::optional<PeopleFile::Damage> damage;

    writeBytes(file.path(), damaged[0]);
    file.read(&damage);
    writeBytes(file.path(), damaged[1]);
    file.read(&damage);
    ASSERT_TRUE(damage);
    EXPECT_EQ(damage->keptAs, folder / "People.json.2.bak");
    // The text "second [" fails at column 1 because a bare s cannot start a JSON value, so the
    // parser never gets as far as the bracket.
    EXPECT_EQ(damage->message,
              damageMessage(file.path(), folder / "People.json.2.bak",
                            "parse error at line 1, column 1: syntax error while parsing value - "
                            "invalid literal"));

    // A change finds the damage too: kept aside, reported, and the list starts over.
    writeBytes(file.path(), damaged[2]);
    // With a damaged file, change() first moves it aside, then applies the edit to an empty list
    // and writes that. The result is Nell alone, and the caller learns of the damage through the
    // second argument just as with read().
    const People after =
        file.change([](People& l) { people::save(l, "Nell", "3/17/1972"); }, &damage);
    ASSERT_TRUE(damage);
    EXPECT_EQ(damage->keptAs, folder / "People.json.3.bak");
    EXPECT_EQ(after.people, (std::vector<Person>{{"Nell", "3/17/1972", ""}}));
    EXPECT_EQ(file.read(), after);

    // Checked at the end, after all three failures, so that a later backup replacing an earlier
    // one would be noticed.
    EXPECT_EQ(readBytes(folder / "People.json.bak"), damaged[0]);
    EXPECT_EQ(readBytes(folder / "People.json.2.bak"), damaged[1]);
    EXPECT_EQ(readBytes(folder / "People.json.3.bak"), damaged[2]);
}

TEST(PeopleFile, AFolderInThePlaceOfTheFileIsKeptAsideToo)
{
    Folder folder;
    const PeopleFile file(folder.path());
    fs::create_directory(file.path());
    // The content goes in to show that the folder is moved whole, with what it holds, and not
    // removed or emptied to make room.
    writeBytes(file.path() / "inside", "kept");
    std::optional<PeopleFile::Damage> damage;
    EXPECT_EQ(file.read(&damage), People{});
    ASSERT_TRUE(damage);
    EXPECT_EQ(damage->keptAs, folder / "People.json.bak");
    EXPECT_EQ(readBytes(folder / "People.json.bak" / "inside"), "kept");
}

// What is in the place of People.json when it is no plain file. A link is followed both ways,
// and one to nothing is a file yet to be made; anything else is damage, found without waiting.
TEST(PeopleFile, OddFilesInItsPlace)
{
    const std::string valid =
        R"({"people":[{"name":"Ada","birthday":"3/21/1990","sign":""}],"cusps":[]})";
    // make puts the odd thing in place of People.json. Its second argument is a folder beside it,
    // where the targets of links live. The relative link is written as elsewhere/mine.json because
    // a link is resolved from the folder it lies in, not from the working directory.
    struct Row {
        const char* name;
        std::function<void(const fs::path& file, const fs::path& elsewhere)> make;
        std::vector<std::string> read; // the names read, then Bo after the change
        std::string damage;            // the reason the message gives, empty for none
    };
    // clang-format off
    const Row rows[] = {
        {"link", [&](const fs::path& file, const fs::path& elsewhere) {
             writeBytes(elsewhere / "mine.json", valid);
             fs::create_symlink(elsewhere / "mine.json", file);
         }, {"Ada"}, ""},
        {"relative link", [&](const fs::path& file, const fs::path& elsewhere) {
             writeBytes(elsewhere / "mine.json", valid);
             fs::create_symlink(fs::path("elsewhere") / "mine.json", file);
         }, {"Ada"}, ""},
        {"link to nothing", [](const fs::path& file, const fs::path& elsewhere) {
             fs::create_symlink(elsewhere / "mine.json", file);
         }, {}, ""},
        {"pipe", [](const fs::path& file, const fs::path&) {
             ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
         }, {}, "Not a regular file"},
        {"folder", [](const fs::path& file, const fs::path&) { fs::create_directory(file); },
         {}, "Is a directory"},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Opening a pipe for reading normally blocks until someone opens it for writing, and
        // nobody does here. Each row therefore has its own limit of 20 seconds, so that a hang is
        // pinned on the row that caused it.
        Watchdog watchdog(std::string("People.json as a ") + r.name, std::chrono::seconds(20));
        Folder folder;
        const fs::path elsewhere = folder / "elsewhere";
        // This comes before make, which writes into the folder or links to a path in it.
        fs::create_directory(elsewhere);
        const PeopleFile file(folder.path());
        r.make(file.path(), elsewhere);
        std::optional<PeopleFile::Damage> damage;
        EXPECT_EQ(namesOf(file.read(&damage)), r.read);
        EXPECT_EQ(damage.has_value(), !r.damage.empty());
        if (damage) {
            // Only the reason is searched for, since the damaged-file test already checks the full
            // wording.
            EXPECT_NE(damage->message.find("could not be read (" + r.damage + ")"),
                      std::string::npos)
                << damage->message;
            EXPECT_EQ(damage->keptAs, folder / "People.json.bak");
        }
        // The change starts from whatever the read left. The pipe and the folder have been moved
        // aside, so a new file is made; a link to nothing gets its target created; a link to a
        // valid file gains Bo behind Ada.
        const People after =
            file.change([](People& l) { people::save(l, "Bo", "7/4/1976"); }, &damage);
        std::vector<std::string> names = r.read;
        names.push_back("Bo");
        EXPECT_EQ(namesOf(after), names);
        EXPECT_EQ(namesOf(file.read()), names);
        // A link stays a link, and the file it names is the one that changed.
        if (std::string(r.name).find("link") != std::string::npos) {
            // Writing a new file and renaming it over People.json would replace the link with a
            // plain file and leave the user's own file out of date. The rename has to happen at
            // the link's target.
            EXPECT_TRUE(fs::is_symlink(file.path()));
            // The target is read directly, not through the link, to show that the new list really
            // landed there. The two checks below then rule out leftovers in either folder.
            EXPECT_EQ(namesOf(people::parse(readBytes(elsewhere / "mine.json"))), names);
            EXPECT_EQ(folder.names(), (std::set<std::string>{"People.json", "elsewhere"}));
            EXPECT_EQ(Folder::namesIn(elsewhere), std::set<std::string>{"mine.json"});
        }
    }
}

using support::FileSizeLimit;

// A folder nothing may be written to while it lives; root passes over permissions, not over
// immutability.
class ReadOnlyFolder {
public:
    // Read and execute stay, so files inside can still be opened, but none can be created, renamed
    // or removed. If access() still reports the folder writable after that, the process ignores
    // permissions and the immutable flag is tried. m_immutable is set only when chattr succeeds.
    explicit ReadOnlyFolder(const fs::path& folder) : m_folder(folder)
    {
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        if (::access(folder.c_str(), W_OK) == 0)
            m_immutable = std::system(("chattr +i '" + folder.string() + "'").c_str()) == 0;
    }
    // The flag has to come off first, because permissions of an immutable folder cannot be
    // changed. After that the owner gets full rights back, without which the temporary folder
    // could not be emptied.
    ~ReadOnlyFolder()
    {
        if (m_immutable)
            std::system(("chattr -i '" + m_folder.string() + "'").c_str());
        fs::permissions(m_folder, fs::perms::owner_all);
    }
    // True when either way of blocking writes took hold. The caller must ask before relying on it,
    // since chattr may be unavailable or refused by the file system.
    bool works() const { return ::access(m_folder.c_str(), W_OK) != 0 || m_immutable; }

private:
    fs::path m_folder;
    bool m_immutable = false;
};

TEST(PeopleFile, AFailedWriteLeavesTheOldFileWhole)
{
    // RLIM_INFINITY means no limit on file size, so each row has one cause of failure. The 64
    // bytes of the disk-full row are too few even for the old text, which is 71 bytes long, and
    // the list with a second person is longer still.
    struct Row {
        const char* name;
        std::string old;
        bool readOnly;
        rlim_t limit;
    };
    const std::string valid =
        R"({"people":[{"name":"Ada","birthday":"3/21/1990","sign":""}],"cusps":[]})";
    // clang-format off
    const Row rows[] = {
        {"unwritable folder", valid, true, RLIM_INFINITY},
        {"disk full", valid, false, 64},
        {"damaged file that cannot be kept aside", "not JSON", true, RLIM_INFINITY},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Folder folder;
        const PeopleFile file(folder.path());
        // The old file must be written before the folder is locked and the limit set; afterwards
        // neither would let it be.
        writeBytes(file.path(), r.old);
        bool thrown = false;
        {
            // Held in an optional so that only the rows asking for it lock the folder. The block
            // ends both restrictions before the checks, the size limit first and then the folder,
            // as locals are destroyed in reverse order.
            std::optional<ReadOnlyFolder> readOnly;
            if (r.readOnly) {
                readOnly.emplace(folder.path());
                if (!readOnly->works())
                    GTEST_SKIP() << "this folder cannot be made unwritable";
            }
            FileSizeLimit limit(r.limit);
            try {
                file.change([](People& l) { people::save(l, "Bo Dorrow-Quorvale", "7/4/1976"); });
            } catch (const platform::EInOutError& e) {
                thrown = true;
                // The message names People.json itself, whatever step of the write failed. In the
                // last row that step is keeping the damaged file aside: as this cannot be done,
                // the change is refused and "not JSON" stays where it is.
                EXPECT_EQ(std::string(e.what()), "Unable to write to " + file.path().string());
            }
        }
        EXPECT_TRUE(thrown);
        EXPECT_EQ(readBytes(file.path()), r.old);
        // A half-written temporary file must not stay behind, nor a backup of a file that was not
        // replaced.
        EXPECT_EQ(folder.names(), std::set<std::string>{"People.json"});
    }
}

// Adds count people named after the writer through change(), one change each.
void addPeople(const fs::path& folder, const std::string& writer, int count)
{
    // Each writer has its own PeopleFile, so the writers share nothing but the folder, and
    // whatever keeps them apart has to work between separate objects and processes.
    const PeopleFile file(folder);
    // One change per person makes each writer read, edit and write the file again and again. If
    // two of these rounds overlapped, the later write would drop the person the other had just
    // added. Names such as "process 0 12" are unique to writer and round.
    for (int i = 0; i < count; ++i)
        file.change(
            [&](People& l) { people::save(l, writer + " " + std::to_string(i), "1/1/2000"); });
}

constexpr int Each = 50; // people each writer adds

TEST(PeopleFile, TwoWritersAtOnceLoseNothing)
{
    struct Row {
        const char* name;
        std::function<void(const fs::path&)> run;
    };
    // clang-format off
    const Row rows[] = {
        {"two processes", [](const fs::path& folder) {
             pid_t children[2];
             for (int c = 0; c < 2; ++c) {
                 // Both children are started before either is waited for; waiting inside this loop
                 // would run them one after the other and test nothing.
                 children[c] = fork();
                 if (children[c] == 0) {
                     int status = 0;
                     // An exception cannot cross into the parent process, so it is turned into an
                     // exit status that the parent checks.
                     try { addPeople(folder, "process " + std::to_string(c), Each); } catch (...) { status = 1; }
                     // _exit ends the child on the spot. Returning would let it carry on with the
                     // remaining tests, and its copy of Folder would clean up the directory that
                     // the other processes still use.
                     _exit(status);
                 }
             }
             for (pid_t child : children) {
                 int status = -1;
                 waitpid(child, &status, 0);
                 // WIFEXITED comes first because the exit status means something only for a child
                 // that ended normally. One killed by a signal fails here too.
                 EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
             }
         }},
        {"two threads", [](const fs::path& folder) {
             // The threads copy their arguments, so no local is shared. Both must be joined before
             // the row returns, since the list is read straight afterwards and destroying a
             // joinable std::thread ends the program.
             std::thread a(addPeople, folder, "thread a", Each), b(addPeople, folder, "thread b", Each);
             a.join();
             b.join();
         }},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Folder folder;
        r.run(folder.path());
        std::vector<std::string> names = namesOf(PeopleFile(folder.path()).read());
        // Two writers with 50 people each make 100. A lost update lowers this number, while the
        // search for equal neighbours in the sorted names below finds anyone written twice.
        EXPECT_EQ(names.size(), 2u * Each);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
        EXPECT_EQ(folder.names(), std::set<std::string>{"People.json"});
    }
}

// How quickly is people_bench's to say (BM_ReadAndChangeAThousand).
TEST(PeopleFile, AThousandPeopleReadAndChange)
{
    Folder folder;
    const PeopleFile file(folder.path());
    // All thousand people go in through one change, so the file is written once here and not a
    // thousand times.
    file.change([](People& l) {
        for (int i = 0; i < 1000; ++i)
            people::save(l, "Person number " + std::to_string(i) + " Ἑλένη", "3/21/1990");
    });
    for (int run = 0; run < 7; ++run) {
        SCOPED_TRACE(run);
        const People list = file.read();
        ASSERT_EQ(list.people.size(), 1000u);
        // Each round marks the person at its own index, so every write differs from the one before
        // and has to carry the earlier answers along.
        file.change(
            [&](People& l) { people::rememberSign(l, l.people[run].name, "3/21/1990", "Aries"); });
    }
    const People list = file.read();
    for (int run = 0; run < 7; ++run)
        EXPECT_EQ(list.people[run].sign, "Aries");
    // Seven rounds touch people 0 to 6. Person 7 is the first who must have stayed without a sign,
    // which shows that an answer goes to one person, although all thousand share the birth date.
    EXPECT_EQ(list.people[7].sign, "");
}

} // namespace

namespace {

using OrderedJson = nlohmann::ordered_json;

// A file as a newer program might write it: keys this one does not know at every level, before,
// between and after the known ones, and values of every kind.
const char* const NewerFile = R"({
  "version": 3,
  "people": [
    {"id": 1, "name": "Ada", "birthday": "3/21/1990", "phone": "+1 555 0101", "sign": "Aries"},
    {"name": "Bo", "tags": ["x", {"deep": [1, 2.5, -7e-3, null, true, "\u00e9\n"]}], "birthday": "7/4/1976", "sign": ""},
    {"name": "Cy", "birthday": "10/23/1985", "sign": ""}
  ],
  "groups": {"family": ["Ada", "Bo"], "count": 18446744073709551615},
  "cusps": [{"birthday": "2/19/2001", "asked": "2026-12-01", "sign": "Pisces"}],
  "z-last": "kept at the end"
})";

// The keys come in the order of the file because the type is ordered_json. The plain json type
// sorts its keys, which would hide a key that had moved.
std::vector<std::string> keysOf(const OrderedJson& object)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

// The record with only the keys the program does not know.
OrderedJson unknownOnly(OrderedJson record, const std::vector<std::string>& known)
{
    // The record is a copy, so the caller's stays whole. Erasing a key that is not there does
    // nothing, so incomplete records need no special care.
    for (const std::string& key : known)
        record.erase(key);
    return record;
}

// Each record of the old file that has keys of a newer program is in the new one (unless it was
// deleted) with those keys unchanged and every key in the same place.
void expectUnknownKeysKept(const OrderedJson& before, const OrderedJson& after,
                           const std::set<std::string>& deleted)
{
    EXPECT_EQ(keysOf(after), keysOf(before));
    EXPECT_EQ(unknownOnly(after, {"people", "cusps"}), unknownOnly(before, {"people", "cusps"}));
    const std::pair<const char*, std::vector<std::string>> lists[] = {
        {"people", {"name", "birthday", "sign"}}, {"cusps", {"birthday", "sign"}}};
    for (const auto& [list, known] : lists) {
        for (const OrderedJson& old : before[list]) {
            const OrderedJson extra = unknownOnly(old, known);
            // Cy has no unknown keys and so nothing that could be lost. Deleted records are looked
            // up by name, or by birth date for cusp answers, which have no name.
            if (extra.empty() || deleted.count(old.value("name", old.value("birthday", ""))))
                continue;
            SCOPED_TRACE(extra.dump());
            // Records are matched by their unknown keys alone, because a rename changes the name
            // and a move changes the position. This works as long as no two records in NewerFile
            // carry the same unknown keys.
            const auto found = std::find_if(
                after[list].begin(), after[list].end(),
                [&](const OrderedJson& record) { return unknownOnly(record, known) == extra; });
            // Stops before the next line dereferences the end iterator.
            ASSERT_NE(found, after[list].end());
            EXPECT_EQ(keysOf(*found), keysOf(old));
        }
    }
}

TEST(PeopleFile, KeysOfANewerProgramAreKeptThroughEveryChange)
{
    // Unlike the steps of SaveUpdateDeleteReorder, these edits are independent: each starts from a
    // fresh copy of NewerFile. Only a record listed in deleted may vanish along with its unknown
    // keys.
    struct Change {
        const char* name;
        std::function<void(People&)> edit;
        std::set<std::string> deleted;
    };
    // clang-format off
    const Change changes[] = {
        {"save a new person", [](People& l) { people::save(l, "Dee", "1/1/2000"); }, {}},
        {"a new birth date", [](People& l) { people::save(l, "Ada", "3/22/1990"); }, {}},
        {"rename", [](People& l) { people::rename(l, "Bo", "Bo Dorrow"); }, {}},
        {"move", [](People& l) { people::swap(l, "Ada", "Bo"); }, {}},
        {"delete another", [](People& l) { people::remove(l, "Cy"); }, {}},
        {"delete the person", [](People& l) { people::remove(l, "Ada"); }, {"Ada"}},
        {"a person's cusp answer", [](People& l) { people::rememberSign(l, "Bo", "7/4/1976", "Cancer"); }, {}},
        {"a birth date's cusp answer", [](People& l) { people::rememberSign(l, "Zed", "2/19/2001", "Aquarius"); }, {}},
        {"a cusp answer forgotten", [](People& l) { people::rememberSign(l, "Ada", "3/21/1990", ""); }, {}},
    };
    // clang-format on
    const OrderedJson before = OrderedJson::parse(NewerFile);
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        Folder folder;
        const PeopleFile file(folder.path());
        writeBytes(file.path(), NewerFile);
        std::optional<PeopleFile::Damage> damage;
        file.change(c.edit, &damage);
        // Unknown keys are no damage: they must not cause a report or a backup.
        EXPECT_FALSE(damage);
        expectUnknownKeysKept(before, OrderedJson::parse(readBytes(file.path())), c.deleted);
        EXPECT_EQ(folder.names(), std::set<std::string>{"People.json"});
    }
    // What was changed is in the file, with the newer keys beside it.
    Folder folder;
    const PeopleFile file(folder.path());
    writeBytes(file.path(), NewerFile);
    file.change([](People& l) { people::rename(l, "Ada", "Ada Vostra"); });
    // Ada is still at index 0, since a rename keeps the place in the list. Parsing and dumping
    // again removes the file's line breaks and indentation, so the comparison sees only keys,
    // values and their order.
    const OrderedJson ada = OrderedJson::parse(readBytes(file.path()))["people"][0];
    EXPECT_EQ(
        ada.dump(),
        R"({"id":1,"name":"Ada Vostra","birthday":"3/21/1990","phone":"+1 555 0101","sign":"Aries"})");
}

// Builds the message for a file that was read in part. Here both files exist afterwards: the
// backup holds the original bytes and People.json the records that could be read.
std::string partMessage(const fs::path& file, const std::string& setAside)
{
    return "The people file " + file.string() + " was read in part. " + setAside +
           " The file as it was is kept as " + file.string() + ".bak.";
}

// One bad record beside good ones: the file is kept aside whole, everyone who can be read is
// read and written back, and the message names the record and why.
TEST(PeopleFile, ABadRecordIsSetAsideAndTheOthersAreRead)
{
    const std::string good = R"({"name":"Ada","birthday":"3/21/1990","sign":"Aries"})";
    // Far above the 200 characters allowed. In the message it is cut to its first 57 characters
    // and three dots, 60 in all, so that one bad record cannot flood the text.
    const std::string longName(100'000, 'n');
    // Each record stands second in the list, hence "person 2": positions count from 1 and are used
    // when the record has no name fit to show. With two Adas the first is kept and the second set
    // aside.
    struct Row {
        const char* name;
        std::string record; // between Ada and Bo
        std::string setAside;
        // clang-format off
    } rows[] = {
        {"no such day", R"({"name":"Ivo Vostra","birthday":"2/30/1972","sign":""})",
         "1 person could not be read: Ivo Vostra (2/30/1972 is not a date)."},
        {"no such month", R"({"name":"Nell","birthday":"13/1/1972","sign":""})",
         "1 person could not be read: Nell (13/1/1972 is not a date)."},
        {"a 100 kB name", R"({"name":")" + longName + R"(","birthday":"3/17/1972","sign":""})",
         "1 person could not be read: " + longName.substr(0, 57) + "... (a name can be at most 200 characters long)."},
        {"no birthday", R"({"name":"Ivo","sign":""})", "1 person could not be read: Ivo (no \"birthday\")."},
        {"a birthday that is a number", R"({"name":"Ivo","birthday":19720317,"sign":""})",
         "1 person could not be read: Ivo (\"birthday\" is not text)."},
        {"no name", R"({"birthday":"3/17/1972","sign":""})", "1 person could not be read: person 2 (no \"name\")."},
        {"a name with a control character", R"({"name":"\u001b[2J","birthday":"3/17/1972","sign":""})",
         "1 person could not be read: person 2 (a name cannot hold control characters, only tabs and line breaks)."},
        {"a blank name", R"({"name":" ","birthday":"3/17/1972","sign":""})", "1 person could not be read: person 2 (please type a name)."},
        {"a second Ada", R"({"name":"Ada","birthday":"1/2/1990","sign":""})",
         "1 person could not be read: Ada (a second person of that name)."},
        {"a text for a person", R"("Ivo")", "1 person could not be read: person 2 (not a person's record)."},
        {"no sign", R"({"name":"Ivo","birthday":"3/17/1972"})", "1 person could not be read: Ivo (no \"sign\")."},
    };
    // clang-format on
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Folder folder;
        const PeopleFile file(folder.path());
        const std::string bytes =
            R"({"people":[)" + good + "," + r.record +
            R"(,{"name":"Bo","birthday":"7/4/1976","sign":"","phone":"5"}],"cusps":[]})";
        writeBytes(file.path(), bytes);
        std::optional<PeopleFile::Damage> damage;
        // Here read() also writes: having kept the original as the backup, it replaces People.json
        // with the people it could read. Without that, the same bad record would be reported at
        // each start.
        const People read = file.read(&damage);
        EXPECT_EQ(namesOf(read), (std::vector<std::string>{"Ada", "Bo"}));
        ASSERT_TRUE(damage);
        EXPECT_EQ(damage->message, partMessage(file.path(), r.setAside));
        EXPECT_EQ(damage->keptAs, folder / "People.json.bak");
        EXPECT_EQ(readBytes(folder / "People.json.bak"), bytes);
        // The file holds what the program shows, the newer keys too, and is reported once.
        EXPECT_EQ(file.read(&damage), read);
        EXPECT_FALSE(damage);
        // The input has no blank after the colon, so finding one shows that the file was written
        // anew, and that Bo's unknown key came through it.
        EXPECT_NE(readBytes(file.path()).find("\"phone\": \"5\""), std::string::npos);
        EXPECT_EQ(folder.names(), (std::set<std::string>{"People.json", "People.json.bak"}));
    }
}

// When the people read cannot be written back, the file stays as it was, where it was, and no
// change is written over the records it still holds.
TEST(PeopleFile, ABadRecordOnAFullDiskLeavesTheFileAsItWas)
{
    Folder folder;
    const PeopleFile file(folder.path());
    const std::string bytes =
        R"({"people":[{"name":"Ada","birthday":"3/21/1990","sign":""},{"name":"Ivo","birthday":"2/30/1972","sign":""}],"cusps":[]})";
    writeBytes(file.path(), bytes);
    std::optional<PeopleFile::Damage> damage;
    {
        // Eight bytes are too few for a copy of the file or for a new list. The bytes under test
        // were therefore written before this limit begins, and they are checked after it ends.
        const FileSizeLimit full(8);
        // Failing to write does not fail the read: Ada is returned and the trouble is told through
        // damage. The change below must throw, because writing its list would wipe out Ivo's
        // record while no backup of it exists.
        EXPECT_EQ(namesOf(file.read(&damage)), std::vector<std::string>{"Ada"});
        EXPECT_THROW(file.change([](People& l) { people::save(l, "Bo", "7/4/1976"); }),
                     platform::EInOutError);
    }
    ASSERT_TRUE(damage);
    EXPECT_EQ(damage->message,
              "The people file " + file.path().string() +
                  " was read in part. 1 person could not be read: Ivo (2/30/1972 "
                  "is not a date). It could not be kept aside and was left as it is.");
    EXPECT_EQ(readBytes(file.path()), bytes);
    EXPECT_EQ(folder.names(), std::set<std::string>{"People.json"});
}

TEST(PeopleFile, TheMessageNamesEveryRecordSetAside)
{
    Folder folder;
    const PeopleFile file(folder.path());
    writeBytes(file.path(), R"({"people":[
        {"name":"Ivo Vostra","birthday":"2/30/1972","sign":""},
        {"name":"Ada","birthday":"3/21/1990","sign":""},
        {"name":"Cy","sign":""}],
      "cusps":[{"birthday":"2/19/2001","sign":"Pisces"},{"birthday":"2/19/2002"},{"birthday":"x","sign":"Leo"}]})");
    std::optional<PeopleFile::Damage> damage;
    // The damage is met by change() itself, without a read before it: the bad records are set
    // aside, Bo is added to those left, and one message covers both lists.
    const People read = file.change([](People& l) { people::save(l, "Bo", "7/4/1976"); }, &damage);
    EXPECT_EQ(namesOf(read), (std::vector<std::string>{"Ada", "Bo"}));
    // Only the first answer is complete. The second is named by its birth date, 2/19/2002, but the
    // third has x for a date and so is named by its position, answer 3.
    EXPECT_EQ(read.cusps, (std::vector<people::CuspAnswer>{{"2/19/2001", "Pisces"}}));
    ASSERT_TRUE(damage);
    EXPECT_EQ(
        damage->message,
        partMessage(file.path(),
                    "2 people could not be read: Ivo Vostra (2/30/1972 is not a date), Cy (no "
                    "\"birthday\"). 2 remembered sun signs could not be read: the answer for "
                    "2/19/2002 (no \"sign\"), answer 3 (x is not a date)."));
    EXPECT_EQ(file.read(), read);
}

} // namespace
